#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dovrakel/definition.h"
#include "four_generator_channel.h"
#include "transition_cells.h"

namespace dovrakel_trigger_test {
namespace {

using namespace four_generator_channel;
using namespace transition_cells;

class DovrakelTransitions : public TriggerTest {
  protected:
    static trigger_end_to_end::AppletTrigger dovrakel() {
        return channel(tarv::dovrakel::constants().trigger->accessNodes);
    }
};

// Catches any cell of either transition table writing other registers, values or DMA indices than its
// documented blocks under Dovrakel's register names, on port 0 and on port 1 (the synchronized mode's
// cells on port 1 only), or leaving other access codes than the new mode's.
TEST_F(DovrakelTransitions, EveryCellThroughTheExports) {
    everyCellThroughTheExports(dovrakel());
}

// Catches a transition that goes on after a refused write, keeps the new mode or state, or updates the
// access codes: the board refuses each write of a cell in turn.
TEST_F(DovrakelTransitions, RefusedWriteAtEachStep) {
    refusedWriteAtEachStep(dovrakel());
}

// Catches port 0 taking the synchronized mode (it has no slave selection), and port 1 entering it from the
// stopped generator with another register than its own slave select and pulse-form enable, a generator
// step, or nodes left read-only.
TEST_F(DovrakelTransitions, SynchronizedModeOnPortOneOnly) {
    EXPECT_EQ(setInt(FG_AREATRIGGERMODE, SYN, 0), -6000);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, 0), GEN);

    ASSERT_EQ(get<std::int32_t>(FG_TRIGGERSTATE, 1), SST);
    ASSERT_EQ(setInt(FG_AREATRIGGERMODE, SYN, 1), 0);
    std::vector<Write> want = parkedOutputs(1);
    want.push_back({"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", 1, 1});
    want.push_back({"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select", 1, 0});
    EXPECT_EQ(accepted(), want);
    for (const std::int32_t id : tarv::dovrakel::constants().trigger->accessNodes) {
        EXPECT_EQ(node(1, id)->access, 7) << id;
    }
}

}  // namespace
}  // namespace dovrakel_trigger_test
