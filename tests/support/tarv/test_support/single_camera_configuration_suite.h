// End-to-end suites of the single-camera gray area-scan applets with shading (one camera on port 0), run
// through the exports of the applet of the test program (TARV_APPLET_PATH) on the simulated board: the
// shading parameters without reference images, and configuration files (what a load applies, keeps and
// puts back). They take what differs between the applets as a record.
//
// Include this header in one source file of a test program and instantiate the suite there:
//   INSTANTIATE_TEST_SUITE_P(Helmsary, SingleCameraConfigurationTest,
//   testing::Values(SingleCameraConfiguration{...}));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "applet_session.h"
#include "config_text.h"
#include "gatrix_sim.h"
#include "host_session.h"
#include "parameter_nodes.h"
#include "scratch_dir.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test_support {

// What the suite knows of an applet: its name, the full scale of its shading normalisation (and the
// largest dead-pixel threshold), and the largest width plus x offset of its region.
struct SingleCameraConfiguration {
    const char* name;
    double fullScale;
    std::int32_t xExtent;
};

inline std::ostream& operator<<(std::ostream& os, const SingleCameraConfiguration& a) {
    return os << a.name;
}

class SingleCameraConfigurationTest : public SimulatedBoardTest,
                                      public ::testing::WithParamInterface<SingleCameraConfiguration> {
  protected:
    static constexpr std::int32_t kMaxRange = 2, kCustomValue = 3;  // FG_SHADING_GAIN_CORRECTION_MODE

    void SetUp() override {
        SimulatedBoardTest::SetUp();
        gatrix_sim_reset();
        restart();
    }
    void TearDown() override {
        applet.reset();
        EXPECT_EQ(gatrix_sim_live_buffers(), 0) << "a gatrix buffer was not released";
    }
    // A freshly started applet with a clean trace.
    void restart() {
        applet.reset();
        applet = startApplet(0, nullptr, appletUnderTest());
        ASSERT_NE(applet, nullptr);
        simulatedBoard().clearTrace();
    }
    template <class T>
    T get(std::int32_t id) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, 0), 0) << id;
        return value;
    }
    std::int32_t normalisationAccess() {
        const ParameterNode* node =
            findNode(applet->parameterInfo(0), kit::fg::FG_SHADING_GAIN_NORMALIZATION_VALUE);
        return node != nullptr ? node->access : -1;
    }
    // Accepted writes as "name=value".
    std::vector<std::string> written() {
        std::vector<std::string> names;
        for (const auto& w : simulatedBoard().writes())
            names.push_back(w.name + "=" + std::to_string(w.intValue));
        return names;
    }
    std::string save(const std::string& name) { return savedConfiguration(*applet, dir.file(name)); }
    std::int32_t load(const std::string& name, const std::string& text) {
        return applet->loadConfig(dir.write(name, text).c_str());
    }

    std::unique_ptr<host::Applet> applet;
    ScratchDir dir;
};

namespace single_camera_configuration_suite {

using namespace kit::fg;

inline const std::string kEnable = "Device1_Process0_Shading_EnableShading_SelectSource";
inline const std::string kTrash = "Device1_Process0_Shading_VirtualTrash_Enable_Value";
inline const std::string kDeadPixel = "Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value";

// Catches the apply command reading or uploading without names, an enable that keeps a failed value or
// writes its registers after a failed computation (a missing black or gray image), the normalisation
// node's access not following the mode, and an access record handed out for a port the applet lacks.
TEST_P(SingleCameraConfigurationTest, ShadingParametersWithoutReferenceImages) {
    EXPECT_EQ(applet->set(FG_SHADING_APPLY_SETTINGS, 1, 0), 0);
    EXPECT_TRUE(simulatedBoard().writes().empty());
    EXPECT_EQ(gatrix_sim_log_size(), 0) << "nothing read or written through gatrix";

    for (const std::int32_t reference : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME}) {
        SCOPED_TRACE(reference);
        ASSERT_EQ(applet->setText(reference, dir.file("missing.tiff").c_str(), 0), 0);
        EXPECT_EQ(applet->set(FG_SHADING_ENABLE, 1, 0), FG_ERR_FILE_NOT_FOUND);
        EXPECT_EQ(get<std::int32_t>(FG_SHADING_ENABLE), 0);
        EXPECT_TRUE(simulatedBoard().writes().empty()) << "neither switch written";
        ASSERT_EQ(applet->setText(reference, "", 0), 0);
    }
    ASSERT_EQ(applet->set(FG_SHADING_ENABLE, 1, 0), 0);
    EXPECT_EQ(written(), (std::vector<std::string>{kEnable + "=1", kTrash + "=0"}));

    const double fullScale = GetParam().fullScale;
    EXPECT_EQ(normalisationAccess(), 1) << "read-only after start-up";
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kMaxRange, 0), 0);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE), fullScale);
    EXPECT_EQ(normalisationAccess(), 1);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kCustomValue, 0), 0);
    EXPECT_EQ(normalisationAccess(), 7);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE), fullScale);
    EXPECT_EQ(applet->set(FG_SHADING_GAIN_NORMALIZATION_VALUE, fullScale + 0.5, 0),
              FG_ERR_VALUE_OUT_OF_RANGE);
    const auto thresholdMax = static_cast<std::int32_t>(fullScale);
    EXPECT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, thresholdMax + 1, 0),
              FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, thresholdMax, 0), 0);

    EXPECT_EQ(applet->allocShading(0, 1, 0), nullptr);
    EXPECT_EQ(applet->lastErrorNumber(), -1);
}

// Catches a saved file that does not come back whole through a load (the stored shading values, the
// dead-pixel switch reaching its register, the node's access following the loaded mode), and a file
// without FG_WIDTH that is not refused or leaves values of the file applied.
TEST_P(SingleCameraConfigurationTest, ConfigurationComesBackWholeAndAMissingKeyChangesNothing) {
    const std::string before = save("before.kxp");
    const double custom = GetParam().fullScale / 2;
    ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 12, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kCustomValue, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_NORMALIZATION_VALUE, custom, 0), 0);
    ASSERT_EQ(applet->set(FG_NOISEFILTER, 1, 0), 0);
    const std::string first = save("first.kxp");

    restart();
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE), custom);
    EXPECT_EQ(get<std::int32_t>(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), 12);
    EXPECT_EQ(normalisationAccess(), 7);
    EXPECT_EQ(simulatedBoard().read<std::uint32_t>(kDeadPixel, 0).value_or(9), 1u);
    EXPECT_EQ(save("second.kxp"), first);

    restart();
    const std::string text = replaceInPort(first, 0, "FG_WIDTH=", "FG_NOT_A_KEY=");
    EXPECT_EQ(load("missing.kxp", text), -5000);
    EXPECT_TRUE(simulatedBoard().writes().empty());
    EXPECT_EQ(save("after.kxp"), before);
    EXPECT_EQ(normalisationAccess(), 1);
}

// Catches a load without FG_AREATRIGGERMODE that reports success, or that leaves trigger values of the
// file in the cache although no trigger handler applied them, while the steps before it stay applied.
TEST_P(SingleCameraConfigurationTest, LoadWithoutTheTriggerModeAppliesTheImagePathOnly) {
    ASSERT_EQ(applet->set(FG_NOISEFILTER, 1, 0), 0);
    ASSERT_EQ(applet->set(FG_TRIGGERIN_DOWNSCALE, 3, 0), 0);
    ASSERT_EQ(applet->set(FG_TRIGGER_MULTIPLY_PULSES, 5, 0), 0);
    const std::string file = removeKeyInPort(save("changed.kxp"), 0, "FG_AREATRIGGERMODE");

    restart();
    EXPECT_EQ(load("no_mode.kxp", file), -5000);
    EXPECT_EQ(applet->lastErrorNumber(), -5000);
    EXPECT_EQ(get<std::int32_t>(FG_NOISEFILTER), 1) << "pass-2 steps before the trigger were applied";
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGERIN_DOWNSCALE), 1) << "stored, never applied: put back";
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_MULTIPLY_PULSES), 1);
}

// Catches pass 2 checking a value against a partner still in effect instead of the file's: a width and
// x offset that fit together but not with the width in use, a downscale phase over the downscale in use.
TEST_P(SingleCameraConfigurationTest, LoadChecksPartnersAgainstTheFilesValues) {
    const std::int32_t xOffset = GetParam().xExtent - 2048;
    ASSERT_EQ(applet->set(FG_WIDTH, 2048, 0), 0);
    ASSERT_EQ(applet->set(FG_XOFFSET, xOffset, 0), 0);
    ASSERT_EQ(applet->set(FG_TRIGGERIN_DOWNSCALE, 4, 0), 0);
    ASSERT_EQ(applet->set(FG_TRIGGERIN_DOWNSCALE_PHASE, 3, 0), 0);
    const std::string file = save("fits.kxp");

    restart();
    ASSERT_EQ(applet->set(FG_WIDTH, 4096, 0), 0);
    ASSERT_EQ(applet->set(FG_TRIGGERIN_DOWNSCALE, 2, 0), 0);
    ASSERT_EQ(load("fits_copy.kxp", file), 0);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), 2048);
    EXPECT_EQ(get<std::int32_t>(FG_XOFFSET), xOffset);
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGERIN_DOWNSCALE), 4);
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGERIN_DOWNSCALE_PHASE), 3);
    EXPECT_EQ(save("fits_again.kxp"), file);
}

// Catches a double saved with another precision than 12 significant digits, or not loaded back as the
// saved value.
TEST_P(SingleCameraConfigurationTest, DoublesAreSavedWithTwelveDigits) {
    ASSERT_EQ(applet->set(FG_PROCESSING_GAMMA, 1.23456789012345, 0), 0);
    const std::string file = save("gamma.kxp");
    EXPECT_NE(file.find("\nFG_PROCESSING_GAMMA=1.23456789012;\n"), std::string::npos);
    restart();
    ASSERT_EQ(load("gamma_copy.kxp", file), 0);
    EXPECT_EQ(get<double>(FG_PROCESSING_GAMMA), 1.23456789012);
}

}  // namespace single_camera_configuration_suite

}  // namespace tarv::test_support
