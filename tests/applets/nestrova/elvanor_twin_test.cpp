// Nestrova is Elvanor's RGB line-scan set on one port with lines from 32 pixels in steps of 16: after
// start-ups that skip nothing, both libraries hold the same registry with the same descriptions and build
// the same port-0 tree but for the width's minimum and step and the X offset's maximum and step; Nestrova
// has no other port.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/parameter_nodes.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::findNode;
using tarv::test_support::startApplet;
using NestrovaAsElvanor = tarv::test_support::SimulatedBoardTest;

std::unique_ptr<tarv::host::Applet> startElvanor() {
    return startApplet(0, nullptr, tarv::test_support::appletLibrary(ELVANOR_LIBRARY_PATH));
}

// The registry's names, ids and port-0 descriptions in index order.
std::vector<std::string> registry(tarv::host::Applet& applet) {
    std::vector<std::string> rows;
    for (std::int32_t i = 0; i < applet.nrOfParameter(); ++i) {
        char description[881] = {};
        std::strncpy(description, applet.parameterName(i), sizeof description - 1);
        EXPECT_EQ(applet.getParameterWithType(kDescriptionQueryId, description, 0, FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK)
            << applet.parameterName(i);
        rows.push_back(std::string(applet.parameterName(i)) + " " + std::to_string(applet.parameterId(i)) +
                       " " + description);
    }
    return rows;
}

// Catches a registry that is not Elvanor's 104 parameters with their texts (a row moved, an id or a
// description changed, the seven empty texts filled).
TEST_F(NestrovaAsElvanor, RegistryAndDescriptionsAreElvanors) {
    const auto nestrova = startApplet();
    const auto elvanor = startElvanor();
    ASSERT_NE(nestrova, nullptr);
    ASSERT_NE(elvanor, nullptr);
    EXPECT_EQ(nestrova->nrOfParameter(), 104);
    EXPECT_EQ(registry(*nestrova), registry(*elvanor));
}

// Catches a tree that differs from Elvanor's port 0 anywhere but in the width grid and the simulator's
// maxima after start-up (a node missing, reordered, or with another limit, entry or access), those limits
// left at Elvanor's (a simulator of 4 pixels per clock in particular), and a root on a port Nestrova does
// not have. Both start-ups leave the X offset's maximum at 16384 - 1024.
TEST_F(NestrovaAsElvanor, TreeDiffersOnlyInTheWidthGrid) {
    const auto nestrova = startApplet();
    const auto elvanor = startElvanor();
    ASSERT_NE(nestrova, nullptr);
    ASSERT_NE(elvanor, nullptr);
    EXPECT_EQ(tarv::test_support::treeDifferences(elvanor->parameterInfo(0), nestrova->parameterInfo(0)),
              (std::vector<std::string>{
                  "/Camera Simulator/Width FG_CAMERASIMULATOR_WIDTH max: 48823 / 65536",
                  "/Camera Simulator/Line Gap FG_CAMERASIMULATOR_LINE_GAP max: 47799 / 64512",
                  "/Camera Simulator/Pixel Frequency FG_CAMERASIMULATOR_PIXEL_FREQUENCY max: 500 / 2000",
                  "/Camera Simulator/Line Rate FG_CAMERASIMULATOR_LINERATE max: 486381 / 1.92308e+06",
                  "/Camera Simulator/Framerate FG_CAMERASIMULATOR_FRAMERATE max: 474.982 / 1878",
                  "/ROI/Width FG_WIDTH min: 8 / 32", "/ROI/Width FG_WIDTH inc: 4 / 16",
                  "/ROI/XOffset FG_XOFFSET inc: 4 / 16"}));
    const ParameterNode* width = findNode(nestrova->parameterInfo(0), FG_WIDTH);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->value.int32Value.max, 16384);
    const ParameterNode* frequency = findNode(nestrova->parameterInfo(0), FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    ASSERT_NE(frequency, nullptr);
    EXPECT_EQ(frequency->value.doubleValue.max, 1999.9999999999998);
    for (std::int32_t port : {1, 2, 3}) EXPECT_EQ(nestrova->parameterInfo(port), nullptr) << port;
}

}  // namespace
