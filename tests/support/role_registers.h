// A register list made from roles (ports in reverse order, so that a slot taken for the wrong port
// shows) and a recording double over it that keeps every write by role, port and instance.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fake_register_io.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/tables.h"
#include "thrown_code.h"

namespace tarv::test {

struct RoleWrite {
    kit::RegisterRole role;
    int port;
    int instance;
    std::uint32_t value;
    bool operator==(const RoleWrite& o) const {
        return role == o.role && port == o.port && instance == o.instance && value == o.value;
    }
};

// A double written to a register (value type 5).
struct RoleDoubleWrite {
    kit::RegisterRole role;
    int port;
    int instance;
    double value;
    bool operator==(const RoleDoubleWrite& o) const {
        return role == o.role && port == o.port && instance == o.instance && value == o.value;
    }
};

inline std::ostream& operator<<(std::ostream& os, const RoleDoubleWrite& w) {
    return os << "{role " << static_cast<int>(w.role) << ", port " << w.port << ", instance " << w.instance
              << ", " << w.value << "}";
}

inline std::ostream& operator<<(std::ostream& os, const RoleWrite& w) {
    return os << "{role " << static_cast<int>(w.role) << ", port " << w.port << ", instance " << w.instance
              << ", " << w.value << "}";
}

// The image trigger's line window of a port: first line 0, the lines, the first line, the image height.
inline std::vector<RoleWrite> lineWindowWrites(int port, std::uint32_t lines, std::uint32_t yOffset,
                                               std::uint32_t height) {
    return {{kit::RegisterRole::TriggerWindowYOffset, port, 0, 0},
            {kit::RegisterRole::TriggerWindowYLength, port, 0, lines},
            {kit::RegisterRole::TriggerWindowYOffset, port, 0, yOffset},
            {kit::RegisterRole::TriggerWindowImageHeight, port, 0, height}};
}

// Rows for each role (instances 0 .. instances - 1) of every port.
class RoleRegisterList {
  public:
    void add(kit::RegisterRole role, int ports, int instances = 1) {
        for (int instance = 0; instance < instances; ++instance) {
            for (int port = ports - 1; port >= 0; --port) {
                names_.push_back(std::to_string(static_cast<int>(role)) + "_" + std::to_string(port) + "_" +
                                 std::to_string(instance));
                rows_.push_back({nullptr, role, static_cast<std::int8_t>(port),
                                 static_cast<std::int8_t>(instance), kit::RegisterUse::Written});
            }
        }
    }
    // The rows, with their names in place (call once all roles are added).
    kit::Table<kit::RegisterRow> table() {
        for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].name = names_[i].c_str();
        return {rows_.data(), rows_.size()};
    }
    const kit::RegisterRow& row(std::size_t slot) const { return rows_.at(slot); }

  private:
    std::vector<std::string> names_;
    std::vector<kit::RegisterRow> rows_;
};

// Records 32-bit writes and doubles; the nth write from now can fail with a code. Design parameters
// reached by name answer the texts given (a name without one fails its read), take 32-bit writes (a name
// in failingWrites fails them) and leave every access in designAccesses, in order: "id <name>",
// "read <name>", "write <name> <value>".
class RoleRecordingRegisters final : public FakeRegisterIo {
  public:
    explicit RoleRecordingRegisters(const RoleRegisterList& list) : list_(list) {}

    static constexpr std::int32_t kDesignIdBase = 5000000;
    static constexpr std::int32_t kUnreadable = -2070;  // the SDK's answer to a failed read or write

    std::int32_t designParameterId(const char* name) override {
        designAccesses.push_back(std::string("id ") + name);
        const auto it = std::find(designNames_.begin(), designNames_.end(), name);
        if (it != designNames_.end())
            return kDesignIdBase + static_cast<std::int32_t>(it - designNames_.begin());
        designNames_.push_back(name);
        return kDesignIdBase + static_cast<std::int32_t>(designNames_.size() - 1);
    }
    std::int32_t readSdkParameter(std::int32_t id, void* value, int port, std::int32_t valueType) override {
        if (id < kDesignIdBase) return FakeRegisterIo::readSdkParameter(id, value, port, valueType);
        const std::string& name = designNames_.at(static_cast<std::size_t>(id - kDesignIdBase));
        designAccesses.push_back("read " + name);
        EXPECT_EQ(valueType, FG_PARAM_TYPE_CHAR_PTR) << name;
        const auto text = texts.find(name);
        if (text == texts.end()) return kUnreadable;
        std::memcpy(value, text->second.c_str(), text->second.size() + 1);
        return 0;
    }
    std::int32_t writeSdkParameter(std::int32_t id, const void* value, int port,
                                   std::int32_t valueType) override {
        if (id < kDesignIdBase) return FakeRegisterIo::writeSdkParameter(id, value, port, valueType);
        const std::string& name = designNames_.at(static_cast<std::size_t>(id - kDesignIdBase));
        EXPECT_EQ(valueType, FG_PARAM_TYPE_UINT32_T) << name;
        if (failingWrites.count(name) > 0) return kUnreadable;
        std::uint32_t word = 0;
        std::memcpy(&word, value, sizeof word);
        designAccesses.push_back("write " + name + " " + std::to_string(word));
        return 0;
    }

    void writeRegister(std::size_t slot, const void* value, int port, std::int32_t valueType) override {
        if (count_++ == failAt_) throw static_cast<int>(failCode_);
        const kit::RegisterRow& row = list_.row(slot);
        EXPECT_EQ(row.port, port) << "register of another port written";
        if (valueType == FG_PARAM_TYPE_DOUBLE) {
            double real = 0.0;
            std::memcpy(&real, value, sizeof real);
            doubleWrites.push_back({row.role, port, row.instance, real});
            return;
        }
        EXPECT_EQ(valueType, FG_PARAM_TYPE_UINT32_T);
        std::uint32_t word = 0;
        std::memcpy(&word, value, sizeof word);
        writes.push_back({row.role, port, row.instance, word});
    }
    // Only a scripted double is read (value type 5); any other read fails the test.
    void readRegister(std::size_t slot, void* value, int port, std::int32_t valueType) override {
        const kit::RegisterRow& row = list_.row(slot);
        EXPECT_EQ(row.port, port) << "register of another port read";
        if (valueType != FG_PARAM_TYPE_DOUBLE || !doubleRead_) {
            ADD_FAILURE() << "nothing but a scripted double is read";
            return;
        }
        doubleReads.push_back({row.role, port, row.instance, *doubleRead_});
        std::memcpy(value, &*doubleRead_, sizeof(double));
    }
    void scriptDoubleRead(double value) { doubleRead_ = value; }

    void failWrite(int nth, std::int32_t code) { failAt_ = count_ + nth, failCode_ = code; }

    std::vector<RoleWrite> writes;
    std::vector<RoleDoubleWrite> doubleWrites;
    std::vector<RoleDoubleWrite> doubleReads;  // the registers read and the value each answered
    std::map<std::string, std::string> texts;
    std::set<std::string> failingWrites;
    std::vector<std::string> designAccesses;

  private:
    const RoleRegisterList& list_;
    std::vector<std::string> designNames_;
    int count_ = 0, failAt_ = -1;
    std::int32_t failCode_ = 0;
    std::optional<double> doubleRead_;
};

// What a bench of components is made over: the roles the bench adds, the cache, the recording double, the
// dispatch rows and the components' links; context() once every role is added.
class RoleComponentBench {
  protected:
    RoleComponentBench(kit::Table<kit::CacheRow> cache, int ports, std::vector<kit::DispatchRow> dispatch)
        : cache_(cache, ports), registers_(list_), dispatch_(std::move(dispatch)) {}

    kit::ComponentContext context(int ports) {
        kit::ComponentContext c{
            list_.table(), registers_, cache_, ports, {dispatch_.data(), dispatch_.size()}, {}};
        c.links = &links_;
        return c;
    }

    RoleRegisterList list_;
    kit::ParameterCache cache_;
    RoleRecordingRegisters registers_;
    std::vector<kit::DispatchRow> dispatch_;
    kit::ComponentLinks links_;
};

}  // namespace tarv::test
