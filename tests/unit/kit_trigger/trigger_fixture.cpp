/*
 * Implements the recording register double and the fixture the trigger handler suites share.
 * RecordingRegisters keeps one 32-bit cell per register and port key, records every accepted
 * write, and can throw a chosen code on the nth write or read counted from the failWrite or
 * failRead call. triggerSetups lists three applets' trigger rows. Each TriggerFixture builds a
 * cache, the double, a node per access id and port, and an AreaTrigger attached to those nodes.
 * The codeOf helpers turn the int a failing call throws into a returned code.
 */
#include "trigger_fixture.h"

#include <cstring>
#include <ostream>

#include "brelmont/definition.h"
#include "brelmont/tables/tables.h"
#include "cindara/definition.h"
#include "cindara/tables/tables.h"
#include "dovrakel/definition.h"
#include "dovrakel/tables/tables.h"
#include "tarv/abi/value_types.h"

namespace tarv::kit::test {

std::ostream& operator<<(std::ostream& os, const Write& w) {
    return os << "{slot " << w.slot << ", port " << w.port << ", " << w.value << "}";
}

std::ostream& operator<<(std::ostream& os, const TriggerSetup& s) {
    return os << s.name;
}

// Rows marked kAllPorts collapse every port onto one key, so a write through port 1 is read back
// on port 3: key(s, 1) and key(s, 3) are both {s, kAllPorts}.
std::pair<std::size_t, int> RecordingRegisters::key(std::size_t slot, int port) const {
    return {slot, list_[slot].port == kAllPorts ? kAllPorts : port};
}

std::uint32_t RecordingRegisters::cell(std::size_t slot, int port) const {
    const auto found = cells_.find(key(slot, port));
    // A cell never written or set reads as 0.
    return found == cells_.end() ? 0 : found->second;
}

void RecordingRegisters::writeRegister(std::size_t slot, const void* data, int port, std::int32_t valueType) {
    EXPECT_EQ(valueType, FG_PARAM_TYPE_UINT32_T);
    std::uint32_t value;
    std::memcpy(&value, data, sizeof value);
    // The count advances before the test, so failWrite(2, c) from a count of 0 throws on the
    // second write; that write is neither cached nor recorded, while the first stays in writes.
    if (++writeCount_ == failWriteAt_) throw static_cast<int>(failCode_);
    cells_[key(slot, port)] = value;
    writes.push_back({slot, port, value});
}

void RecordingRegisters::readRegister(std::size_t slot, void* value, int port, std::int32_t valueType) {
    EXPECT_EQ(valueType, FG_PARAM_TYPE_UINT32_T);
    // reads counts every read, including the one that is made to fail.
    ++reads;
    if (++readCount_ == failReadAt_) throw static_cast<int>(failCode_);
    const std::uint32_t v = cell(slot, port);
    std::memcpy(value, &v, sizeof v);  // value type 2 moves 32 bits
}

std::vector<TriggerSetup> triggerSetups() {
    return {
        {"Brelmont", brelmont::constants().trigger, brelmont::registerList, brelmont::cacheStartValues,
         brelmont::dispatchRows, brelmont::treeRows, brelmont::kPortCount},
        {"Cindara", cindara::constants().trigger, cindara::registerList, cindara::cacheStartValues,
         cindara::dispatchRows, cindara::treeRows, cindara::kPortCount},
        {"Dovrakel", dovrakel::constants().trigger, dovrakel::registerList, dovrakel::cacheStartValues,
         dovrakel::dispatchRows, dovrakel::treeRows, dovrakel::kPortCount},
    };
}

// Static because countWait is passed as a plain function pointer; the constructor resets it for
// each test.
int TriggerFixture::waits = 0;

std::int32_t TriggerFixture::countWait(tarv::framework::WaitDuration duration) {
    EXPECT_EQ(duration.seconds, 0);
    EXPECT_EQ(duration.nanoseconds, 80);
    ++waits;
    return 0;
}

TriggerFixture::TriggerFixture()
    : cache(GetParam().cache, GetParam().portCount), registers(GetParam().registers) {
    waits = 0;
    const TriggerConfig& c = config();
    std::vector<std::int32_t> ids(c.accessNodes.begin(), c.accessNodes.end());
    for (int port = 0; port < GetParam().portCount; ++port) {
        for (const std::int32_t id : ids) {
            // A deque keeps earlier elements in place on push_back, so the pointers stored in
            // nodes stay valid.
            nodeStore.push_back(ParameterNode{});
            nodeStore.back().id = id;
            nodeStore.back().access = 7;
            nodes[port][id] = &nodeStore.back();
        }
    }
    const ComponentContext context{GetParam().registers, registers, cache,     GetParam().portCount,
                                   GetParam().dispatch,  {},        &countWait};
    trigger = std::make_unique<AreaTrigger>(context, c);
    // Attached after construction so the trigger's handlers can move the nodes' limits.
    trigger->attachTree(nodes);
}

std::int32_t TriggerFixture::codeOfInt(Operation op, int port, std::int32_t v, int instance) {
    try {
        setInt(op, port, v, instance);
    } catch (int code) {
        // Only int codes are caught; any other exception still reaches the test.
        return code;
    }
    return 0;
}

std::int32_t TriggerFixture::codeOfReal(Operation op, int port, double v, int instance) {
    try {
        setReal(op, port, v, instance);
    } catch (int code) {
        return code;
    }
    return 0;
}

std::int32_t TriggerFixture::codeOfGet(Operation op, int port, void* value, int instance) {
    try {
        trigger->get(op, {port, instance, value, false});
    } catch (int code) {
        return code;
    }
    return 0;
}

}  // namespace tarv::kit::test
