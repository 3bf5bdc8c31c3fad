// Galdrith is Farrowin's applet with another identity and widths from 16: after start-ups that skip the
// defaults, both libraries resolve the same register list, hold the same registry and build the same trees
// but for the width's minimum and the X offset's maximum.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/start_up_checks.h"

namespace {

using tarv::test_support::kSkipDefaults;
using tarv::test_support::simulatedBoard;
using tarv::test_support::startApplet;
using GaldrithAsFarrowin = tarv::test_support::SimulatedBoardTest;

std::unique_ptr<tarv::host::Applet> startFarrowin() {
    return startApplet(kSkipDefaults, nullptr, tarv::test_support::appletLibrary(FARROWIN_LIBRARY_PATH));
}

// The registry's names and ids in index order.
std::vector<std::pair<std::string, std::int32_t>> registry(tarv::host::Applet& applet) {
    std::vector<std::pair<std::string, std::int32_t>> rows;
    for (std::int32_t i = 0; i < applet.nrOfParameter(); ++i)
        rows.emplace_back(applet.parameterName(i), applet.parameterId(i));
    return rows;
}

// Catches a register list other than Farrowin's 154 names or resolved in another order, a design parameter
// written by a start-up asked to skip the defaults, and a registry that is not Farrowin's 99 parameters.
TEST_F(GaldrithAsFarrowin, StartUpResolvesFarrowinsRegistersAndWritesNothing) {
    const tarv::kit::Table<tarv::kit::RegisterRow> list = tarv::kit::gray_line_scan::registerList;
    tarv::test_support::expectStartUpLooksUpInOrder(list, 154, kSkipDefaults,
                                                    tarv::test_support::StartUpWrites::Nothing);
    const auto galdrith = startApplet(kSkipDefaults);
    ASSERT_NE(galdrith, nullptr);
    simulatedBoard().reset();
    const auto farrowin = startFarrowin();
    ASSERT_NE(farrowin, nullptr);
    EXPECT_EQ(simulatedBoard().namesLookedUp(), tarv::test_support::registerNames(list));
    EXPECT_EQ(galdrith->nrOfParameter(), 99);
    EXPECT_EQ(registry(*galdrith), registry(*farrowin));
}

// Catches a tree that differs from Farrowin's anywhere but in the two limits of the smallest width (a node
// missing, reordered, or with another limit, entry or access), and those limits left at Farrowin's.
TEST_F(GaldrithAsFarrowin, TreeDiffersOnlyInTheWidthMinimumAndTheXOffsetMaximum) {
    const auto galdrith = startApplet(kSkipDefaults);
    const auto farrowin = startFarrowin();
    ASSERT_NE(galdrith, nullptr);
    ASSERT_NE(farrowin, nullptr);
    for (const std::int32_t port : {0, 1}) {
        EXPECT_EQ(
            tarv::test_support::treeDifferences(farrowin->parameterInfo(port), galdrith->parameterInfo(port)),
            (std::vector<std::string>{"/ROI/Width FG_WIDTH min: 32 / 16",
                                      "/ROI/XOffset FG_XOFFSET max: 16352 / 16368"}))
            << "port " << port;
    }
}

}  // namespace
