#include <gtest/gtest.h>

#include "cindara/definition.h"
#include "transition_cells.h"
#include "trigger_support.h"

namespace cindara_trigger_test {
namespace {

using namespace transition_cells;

using CindaraTransitions = TriggerTest;

// Catches any cell of either transition table writing other registers, values or DMA indices than its
// documented blocks, on port 0 and on port 1 (the synchronized mode's cells on port 1 only), or leaving
// other access codes than the new mode's.
TEST_F(CindaraTransitions, EveryCellThroughTheExports) {
    everyCellThroughTheExports(cindaraTrigger(tarv::cindara::constants().trigger->accessNodes));
}

// Catches a transition that goes on after a refused write, keeps the new mode or state, or updates the
// access codes: the board refuses each write of a cell in turn.
TEST_F(CindaraTransitions, RefusedWriteAtEachStep) {
    refusedWriteAtEachStep(cindaraTrigger(tarv::cindara::constants().trigger->accessNodes));
}

// Catches port 0 taking the synchronized mode, which it has no slave selection for.
TEST_F(CindaraTransitions, OnlyPortOneTakesTheSynchronizedMode) {
    EXPECT_EQ(setInt(FG_AREATRIGGERMODE, SYN, 0), -6000);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, 0), GEN);
    EXPECT_EQ(setInt(FG_AREATRIGGERMODE, SYN, 1), 0);
}

}  // namespace
}  // namespace cindara_trigger_test
