// Values Elvanor accepted through the exports come back through a configuration file: a simulator width
// whose rounding would pass its maximum, and an exposure a shorter ExSync period leaves behind.
#include <cstdint>
#include <string>

#include "elvanor_session.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/parameter_nodes.h"

namespace elvanor_complete_test {
namespace {

using namespace tarv::kit::fg;

class ElvanorAcceptedValues : public ElvanorSession {
  protected:
    // Saves, loads the file into a freshly started applet, and gives the file.
    std::string saveAndLoadIntoAFreshApplet() {
        const std::string file = files.save("accepted.kxp");
        applet.reset();
        applet = tarv::test_support::startApplet();
        EXPECT_NE(applet, nullptr);
        if (applet != nullptr) {
            EXPECT_EQ(files.load("accepted_copy.kxp", file), 0);
        }
        return file;
    }
    std::int32_t widthMaximum(std::int32_t port) {
        const ParameterNode* node =
            tarv::test_support::findNode(applet->parameterInfo(port), FG_CAMERASIMULATOR_WIDTH);
        return node != nullptr ? node->value.int32Value.max : -1;
    }

    tarv::test_support::ConfigurationFiles files{applet};
};

// Catches a width at the line-rate mode's maximum (48823) rounded up to 48824, above the maximum, which
// the load then refused (1024 after the load): the width in use stays within the maximum.
TEST_F(ElvanorAcceptedValues, SimulatorWidthAtItsMaximumLoadsBack) {
    ASSERT_EQ(widthMaximum(1), 48823);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_WIDTH, std::int32_t{48823}, 1), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH, 1), 48820);
    EXPECT_EQ(word(process(1, "CameraSimulator_LineGap_Number"), 1), 48820u / 4);
    const std::string file = saveAndLoadIntoAFreshApplet();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH, 1), 48820);
    EXPECT_EQ(files.save("again.kxp"), file);
}

// Catches an exposure left above a new, shorter period (39.128 over 0.512), which the load then refused
// (19 after the load): the exposure follows the period down, in its register too.
TEST_F(ElvanorAcceptedValues, ExposureFollowsAShorterPeriodAndLoadsBack) {
    ASSERT_EQ(applet->set(FG_LINEEXPOSURE, 39.128, 0), 0);
    ASSERT_EQ(applet->set(FG_LINEPERIODE, 0.512, 0), 0);
    EXPECT_EQ(get<double>(FG_LINEEXPOSURE, 0), 0.512);
    EXPECT_EQ(real(process(0, "Trigger_Trigger_ExsyncExposure"), 0), 0.512);
    const std::string file = saveAndLoadIntoAFreshApplet();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(get<double>(FG_LINEPERIODE, 0), 0.512);
    EXPECT_EQ(get<double>(FG_LINEEXPOSURE, 0), 0.512);
    EXPECT_EQ(files.save("again.kxp"), file);
}

}  // namespace
}  // namespace elvanor_complete_test
