// A recording register double and the set-ups the trigger suites run over, made from the kit's trigger
// rows (trigger_tables.h): four ports with two generators, two outputs and eight sources over codes 0 to 3;
// two ports with the kit's four-generator trigger (the first generator rounding its width, four outputs,
// twelve sources over codes 0 to 5, the minimum and maximum input frequency); a slave mode on every port
// but port 0.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_register_io.h"
#include "tarv/kit/components/area_trigger.h"

namespace tarv::kit::test {

struct Write {
    std::size_t slot;
    int port;
    std::uint32_t value;
    bool operator==(const Write& o) const { return slot == o.slot && port == o.port && value == o.value; }
};
std::ostream& operator<<(std::ostream& os, const Write& w);

// Keeps one cell per register and port (one per register for board-wide rows); reads answer the cell,
// 32 bits. The nth write or read from now can be made to fail with a code.
class RecordingRegisters final : public tarv::test::FakeRegisterIo {
  public:
    explicit RecordingRegisters(Table<RegisterRow> list) : list_(list) {}
    // 32-bit words (value type 2) only.
    void writeRegister(std::size_t slot, const void* value, int port, std::int32_t valueType) override;
    void readRegister(std::size_t slot, void* value, int port, std::int32_t valueType) override;

    void set(std::size_t slot, int port, std::uint32_t value) { cells_[key(slot, port)] = value; }
    std::uint32_t cell(std::size_t slot, int port) const;
    void failWrite(int nth, std::int32_t code) { failWriteAt_ = writeCount_ + nth, failCode_ = code; }
    void failRead(int nth, std::int32_t code) { failReadAt_ = readCount_ + nth, failCode_ = code; }

    std::vector<Write> writes;
    int reads = 0;

  private:
    std::pair<std::size_t, int> key(std::size_t slot, int port) const;
    Table<RegisterRow> list_;
    std::map<std::pair<std::size_t, int>, std::uint32_t> cells_;
    int writeCount_ = 0, readCount_ = 0, failWriteAt_ = -1, failReadAt_ = -1;
    std::int32_t failCode_ = 0;
};

struct TriggerSetup {
    const char* name;
    const TriggerConfig* config;
    Table<RegisterRow> registers;
    Table<CacheRow> cache;
    Table<DispatchRow> dispatch;
    Table<TreeRow> tree;
    int portCount;
};
std::ostream& operator<<(std::ostream& os, const TriggerSetup& s);

std::vector<TriggerSetup> triggerSetups();

// One applet's trigger over the recording double, with a node per trigger parameter of every port.
class TriggerFixture : public testing::TestWithParam<TriggerSetup> {
  protected:
    TriggerFixture();

    const TriggerConfig& config() const { return *GetParam().config; }
    // The FG id the set-up's dispatch rows give an operation and instance.
    std::int32_t idOf(Operation op, int instance = 0) {
        return ComponentContext{{}, registers, cache, 0, GetParam().dispatch, {}}.idOf(op, instance);
    }
    TriggerContext& context() { return trigger->context(); }
    const TriggerPortSlots& slots(int port) { return context().slots(port); }
    ParameterNode& node(int port, std::int32_t id) { return *nodes.at(port).at(id); }
    // A port with a slave mode (the last port) and one without (port 0).
    int slavePort() const { return GetParam().portCount - 1; }
    std::int32_t cachedInt(int port, CacheKey key) { return context().int32(port, key); }
    double cachedReal(int port, CacheKey key) { return context().real(port, key); }
    // Sets through the operation interface, throwing.
    void setInt(Operation op, int port, std::int32_t v, int instance = 0) {
        trigger->set(op, {port, instance, ParameterValue::ofInt32(v), false, true});
    }
    void setReal(Operation op, int port, double v, int instance = 0) {
        trigger->set(op, {port, instance, ParameterValue::ofDouble(v), false, true});
    }
    template <class T>
    T get(Operation op, int port, int instance = 0) {
        T value{};
        trigger->get(op, {port, instance, &value, false});
        return value;
    }
    // The code a throwing set ends with, 0 for success.
    std::int32_t codeOfInt(Operation op, int port, std::int32_t v, int instance = 0);
    std::int32_t codeOfReal(Operation op, int port, double v, int instance = 0);
    // The code a get ends with, 0 for success.
    std::int32_t codeOfGet(Operation op, int port, void* value, int instance = 0);

    static int waits;
    static std::int32_t countWait(tarv::framework::WaitDuration);

    ParameterCache cache;
    FgQmWrapper::ParameterMap nodes;
    std::deque<ParameterNode> nodeStore;
    RecordingRegisters registers;
    std::unique_ptr<AreaTrigger> trigger;
};

}  // namespace tarv::kit::test
