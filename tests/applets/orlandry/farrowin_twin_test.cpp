// Orlandry is the gray line-scan set on one port with lines from 64 pixels in steps of 32, one 8-bit table
// and a simulator of 20 pixels per clock: after start-ups that skip nothing, its port-0 tree is Farrowin's
// but for the formats it offers, the width grid, the table and the simulator's maxima; it has no other
// port.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/parameter_nodes.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::startApplet;
using OrlandryAsFarrowin = tarv::test_support::SimulatedBoardTest;

// Catches a tree that differs from Farrowin's port 0 anywhere but in Orlandry's own rows (a node missing,
// reordered, or with another limit, entry or access; Nestrova's white balance or colour tables; Farrowin's
// 12-bit formats, 4096-entry table or 12-pixel simulator kept), a category count other than 21, and a root
// on a port Orlandry does not have (its node count and one-entry formats are the conformance instance's
// rows).
TEST_F(OrlandryAsFarrowin, TreeDiffersOnlyInItsOwnRows) {
    // Farrowin starts first: a board held by an applet keeps the registers of the first design loaded on it.
    // Orlandry's defaults on Farrowin's registers leave every node of its tree as on its own; Farrowin's on
    // Orlandry's 256-entry table would fail the table type's write and leave the custom file writable.
    const auto farrowin = startApplet(0, nullptr, tarv::test_support::appletLibrary(FARROWIN_LIBRARY_PATH));
    const auto orlandry = startApplet();
    ASSERT_NE(orlandry, nullptr);
    ASSERT_NE(farrowin, nullptr);
    const ParameterNode* root = orlandry->parameterInfo(0);
    EXPECT_EQ(tarv::test_support::categoryPaths(root).size(), 21u);
    EXPECT_EQ(tarv::test_support::treeDifferences(farrowin->parameterInfo(0), root),
              (std::vector<std::string>{
                  "/Camera Simulator/Line Gap FG_CAMERASIMULATOR_LINE_GAP max: 64504 / 64496",
                  "/Camera Simulator/Pixel Frequency FG_CAMERASIMULATOR_PIXEL_FREQUENCY max: 1500 / 2500",
                  "/Camera Simulator/Line Rate FG_CAMERASIMULATOR_LINERATE max: 1.43678e+06 / 2.35849e+06",
                  "/Camera Simulator/Framerate FG_CAMERASIMULATOR_FRAMERATE max: 1403.11 / 2303.21",
                  "/Output Format/Output Format FG_FORMAT entryCount: 4 / 1",
                  "/Processing/Gain FG_PROCESSING_GAIN max: 4096 / 256",
                  "/Lookup Table/LUT Values FG_LUT_VALUE max: 4095 / 255",
                  "/Lookup Table/LUT Values FG_LUT_VALUE count: 4096 / 256",
                  "/ROI/Width FG_WIDTH min: 32 / 64",
                  "/ROI/Width FG_WIDTH inc: 16 / 32",
                  "/ROI/XOffset FG_XOFFSET inc: 16 / 32",
                  "/CoaXPress/Pixel Format FG_PIXELFORMAT entryCount: 3 / 1",
              }));
    for (std::int32_t port : {1, 2, 3}) EXPECT_EQ(orlandry->parameterInfo(port), nullptr) << port;
}

}  // namespace
