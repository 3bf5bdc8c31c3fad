#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config.h"
#include "transition_cells.h"
#include "trigger_support.h"

namespace brelmont_trigger_test {
namespace {

using namespace transition_cells;

constexpr int kSlavePort = 1;  // ports 1 to 3 have a slave mode; port 0 has none

class BrelmontTransitions : public TriggerTest {
  protected:
    // Brings the port to (mode, state) through the exports, from wherever it is.
    void enter(int port, std::int32_t mode, std::int32_t state) {
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, SST, port), 0);
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, mode, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, state, port), 0);
        board().clearTrace();
    }

    std::int32_t run(int port, const Cell& c) {
        if (c.fromMode != c.toMode) return setInt(FG_AREATRIGGERMODE, c.toMode, port);
        return setInt(FG_TRIGGERSTATE, c.toState, port);
    }

    // The writes of a cell's blocks at the start-up values (8 Hz; camera trigger on generator 0, GPOs on
    // GND, trigger outputs on the inverted generators).
    std::vector<Write> expected(int port, const Cell& c) {
        std::vector<Write> w;
        const auto add = [&](const std::string& rest, std::uint64_t v) {
            w.push_back({cam(port, rest), port, v});
        };
        const auto start = [&](std::uint64_t queue) {
            add("Generators_ClearQueuePulse_Mode", 1);
            add("Generators_EnableQueue_Select", queue);
            add("Generators_Generator_MinimumPeriod_Number", 15624990);
            add("PulseFormGenerators_Enable_Select", 1);
            add("Generators_ClearQueuePulse_Mode", 0);
        };
        std::function<void(const std::string&)> block = [&](const std::string& b) {
            const auto append = [&](const std::vector<Write>& more) {
                w.insert(w.end(), more.begin(), more.end());
            };
            if (b == "off") {
                append(parkedOutputs(port));
            } else if (b == "on") {
                append(reappliedOutputs(port, c.toState != ASY));
            } else if (b == "stop") {
                add("Generators_ClearQueuePulse_Mode", 1);
            } else if (b == "start") {
                start(0);
            } else if (b == "clears") {
                w.push_back({"Device1_Process4_Trigger_Monitoring_CheckForMissingFrame_Cam" +
                                 std::to_string(port) + "_ResetMissing_Mode",
                             port, 2});
                add("PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", 2);
                add("PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", 2);
            } else if (b == "restartQ") {
                add("Downscale_Clear_Mode", 2);
                start(1);
                add("Generators_ClearDownscale_Mode", 2);
                block("clears");
                block("on");
            } else if (b == "extOn" || b == "extOff") {
                add("TriggerMode_SelectExternal_Select", b == "extOn" ? 1 : 0);
            } else if (b == "slaveOn" || b == "slaveOff") {
                add("Synchronize_SlaveMode_Select", b == "slaveOn" ? 1 : 0);
            } else if (b == "pfOn" || b == "pfOff") {
                add("PulseFormGenerators_Enable_Select", b == "pfOn" ? 1 : 0);
            } else {
                ADD_FAILURE() << "unknown block " << b;
            }
        };
        std::istringstream words(c.blocks);
        for (std::string b; words >> b;) block(b);
        return w;
    }

    void expectAccess(int port, std::int32_t mode) {
        for (const std::int32_t id : tarv::brelmont::triggerConfig().accessNodes) {
            ParameterNode* n = node(port, id);
            ASSERT_NE(n, nullptr) << id;
            EXPECT_EQ(n->access, id == FG_SENDSOFTWARETRIGGER && mode == EXT ? 1 : 7) << "node " << id;
        }
    }
};

// Catches any cell of either transition table writing other registers, values or DMA indices than its
// documented blocks, on port 0 and on a port with a slave mode, or leaving the wrong access codes.
TEST_F(BrelmontTransitions, EveryCellThroughTheExports) {
    for (const Cell& c : kCells) {
        for (const int port : portsFor(c, 0, kSlavePort)) {
            SCOPED_TRACE(describe(c) + " port " + std::to_string(port));
            enter(port, c.fromMode, c.fromState);
            EXPECT_EQ(run(port, c), 0);
            EXPECT_EQ(accepted(), expected(port, c));
            EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, port), c.toMode);
            EXPECT_EQ(get<std::int32_t>(FG_TRIGGERSTATE, port), c.toState);
            expectAccess(port, c.toMode);
        }
    }
}

// Catches a transition that goes on after a refused write or keeps the new mode or state: the board
// refuses each write of a cell in turn.
TEST_F(BrelmontTransitions, RefusedWriteAtEachStep) {
    for (const Cell& c : kCells) {
        for (const int port : portsFor(c, 0, kSlavePort)) {
            enter(port, c.fromMode, c.fromState);
            const std::vector<Write> want = expected(port, c);
            for (std::size_t failing = 0; failing < want.size(); ++failing) {
                SCOPED_TRACE(describe(c) + " port " + std::to_string(port) + " refused write " +
                             std::to_string(failing));
                int nth = 1;  // the failing write's occurrence among the writes of its register
                for (std::size_t i = 0; i < failing; ++i) nth += want[i].name == want[failing].name ? 1 : 0;
                enter(port, c.fromMode, c.fromState);
                board().failSet(want[failing].name, nth, -4242);
                EXPECT_EQ(run(port, c), -4242);
                EXPECT_EQ(accepted(), std::vector<Write>(want.begin(), want.begin() + failing));
                board().reset();
                EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, port), c.fromMode);
                EXPECT_EQ(get<std::int32_t>(FG_TRIGGERSTATE, port), c.fromState);
            }
        }
    }
}

// Catches port 0 taking the synchronized mode, which it cannot follow.
TEST_F(BrelmontTransitions, PortZeroRefusesTheSynchronizedMode) {
    EXPECT_EQ(setInt(FG_AREATRIGGERMODE, SYN, 0), -6000);
    for (int port = 1; port < 4; ++port) EXPECT_EQ(setInt(FG_AREATRIGGERMODE, SYN, port), 0) << port;
    EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, 0), GEN);
}

}  // namespace
}  // namespace brelmont_trigger_test
