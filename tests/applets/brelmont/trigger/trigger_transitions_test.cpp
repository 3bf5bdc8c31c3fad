#include <gtest/gtest.h>

#include <string>

#include "definition.h"
#include "transition_cells.h"
#include "trigger_support.h"

namespace brelmont_trigger_test {
namespace {

using namespace transition_cells;

constexpr int kSlavePort = 1;  // ports 1 to 3 have a slave mode; port 0 has none

// Brelmont's channel at its start-up values: 8 Hz, two generators, the outputs of trigger_support.h.
trigger_end_to_end::AppletTrigger brelmontTrigger() {
    return {"Device1_Process4_Trigger_",
            2 /* generators */,
            parkedOutputs,
            reappliedOutputs,
            15624990,
            tarv::brelmont::constants().trigger->accessNodes,
            kSlavePort};
}

using BrelmontTransitions = TriggerTest;

// Catches any cell of either transition table writing other registers, values or DMA indices than its
// documented blocks, on port 0 and on a port with a slave mode, or leaving the wrong access codes.
TEST_F(BrelmontTransitions, EveryCellThroughTheExports) {
    everyCellThroughTheExports(brelmontTrigger());
}

// Catches a transition that goes on after a refused write or keeps the new mode or state: the board
// refuses each write of a cell in turn.
TEST_F(BrelmontTransitions, RefusedWriteAtEachStep) {
    refusedWriteAtEachStep(brelmontTrigger());
}

// Catches port 0 taking the synchronized mode, which it cannot follow.
TEST_F(BrelmontTransitions, PortZeroRefusesTheSynchronizedMode) {
    EXPECT_EQ(setInt(FG_AREATRIGGERMODE, SYN, 0), -6000);
    for (int port = 1; port < 4; ++port) EXPECT_EQ(setInt(FG_AREATRIGGERMODE, SYN, port), 0) << port;
    EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, 0), GEN);
}

}  // namespace
}  // namespace brelmont_trigger_test
