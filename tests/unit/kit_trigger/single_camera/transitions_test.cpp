#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "single_camera_channel.h"
#include "tarv/kit/components/trigger_context.h"
#include "transition_cells.h"

namespace single_camera_trigger_test {
namespace {

using namespace transition_cells;

using SingleCameraTransitions = TriggerTest;

// Catches an access list of another length or order than the documented 46 nodes (a trigger output of
// the second id block missing, or listed after the missing-frame clear).
TEST(SingleCameraTriggerConfig, AccessNodesInTheirDocumentedOrder) {
    const tarv::kit::Table<std::int32_t> nodes = tarv::kit::eightOutputTrigger().accessNodes;
    ASSERT_EQ(accessNodes().size(), 46u);
    EXPECT_EQ(std::vector<std::int32_t>(nodes.begin(), nodes.end()), accessNodes());
}

// Catches any cell of the transition tables without the synchronized mode writing other registers or
// values than its documented blocks (seventeen lines parked, eight trigger outputs re-applied), another
// mode or state left cached, or other access codes than the new mode's on the 46 nodes; a set of the
// value already held writes nothing and still updates the access.
TEST_F(SingleCameraTransitions, EveryCellThroughTheExports) {
    everyCellThroughTheExports(singleCameraTrigger());
}

// Catches a transition that goes on after a refused write, keeps the new mode or state, or updates the
// access codes: the board refuses each write of a cell in turn.
TEST_F(SingleCameraTransitions, RefusedWriteAtEachStep) {
    refusedWriteAtEachStep(singleCameraTrigger());
}

// Catches the synchronized mode accepted on a port that has no slave selection.
TEST_F(SingleCameraTransitions, NoSynchronizedMode) {
    EXPECT_EQ(setInt(FG_AREATRIGGERMODE, SYN, 0), -6000);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, 0), GEN);
}

// Catches a set of the mode or state already held that writes a register or skips the access update: in
// each of the nine pairs the access codes are spoiled first and come back as the mode's.
TEST_F(SingleCameraTransitions, SameValueWritesNothingAndUpdatesAccess) {
    const trigger_end_to_end::AppletTrigger t = singleCameraTrigger();
    for (const std::int32_t mode : {GEN, EXT, SW}) {
        for (const std::int32_t state : {ACT, ASY, SST}) {
            for (const std::int32_t id : {FG_AREATRIGGERMODE, FG_TRIGGERSTATE}) {
                SCOPED_TRACE(std::to_string(mode) + "," + std::to_string(state) + " id " +
                             std::to_string(id));
                enter(0, mode, state);
                for (const std::int32_t n : accessNodes()) node(0, n)->access = 3;
                EXPECT_EQ(setInt(id, id == FG_AREATRIGGERMODE ? mode : state, 0), 0);
                EXPECT_TRUE(accepted().empty());
                expectAccess(t, 0, mode);
            }
        }
    }
}

}  // namespace
}  // namespace single_camera_trigger_test
