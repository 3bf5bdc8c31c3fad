// A register list made from roles (ports in reverse order, so that a slot taken for the wrong port
// shows) and a recording double over it that keeps every write by role, port and instance.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fake_register_io.h"
#include "tarv/abi/value_types.h"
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

// Records 32-bit writes and doubles; the nth write from now can fail with a code.
class RoleRecordingRegisters final : public FakeRegisterIo {
  public:
    explicit RoleRecordingRegisters(const RoleRegisterList& list) : list_(list) {}

    void write(std::size_t slot, const void* value, int port, std::int32_t valueType) override {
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
    void read(std::size_t slot, void* value, int port, std::int32_t valueType) override {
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

  private:
    const RoleRegisterList& list_;
    int count_ = 0, failAt_ = -1;
    std::int32_t failCode_ = 0;
    std::optional<double> doubleRead_;
};

}  // namespace tarv::test
