// Cindara's configuration files through the exports on the simulated board: a saved file comes back
// whole, a missing key changes nothing, refused values keep the values in effect, the dead-pixel switch
// reaches its register, a failed live reading saves the cached value, and each section's load ends with
// the shading coefficients computed and uploaded from the loaded file names.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gatrix_sim.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/config_text.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tarv/test_support/scratch_dir.h"

namespace {

using namespace tarv::kit::fg;
using tarv::host::Applet;
using tarv::test_support::simulatedBoard;

constexpr std::int32_t kCustomValue = 3;  // FG_SHADING_GAIN_CORRECTION_MODE's FG_CUSTOM_VALUE

std::string process(int port, const std::string& leaf) {
    return "Device1_Process" + std::to_string(port) + "_" + leaf;
}

using tarv::test_support::replaceInPort;

class CindaraConfiguration : public ::testing::Test {
  protected:
    void SetUp() override {
        simulatedBoard().reset();
        applet = start();
        ASSERT_NE(applet, nullptr);
    }
    void TearDown() override {
        applet.reset();
        simulatedBoard().reset();
    }

    static std::unique_ptr<Applet> start() {
        return Applet::start(tarv::test_support::appletLibrary(TARV_APPLET_PATH));
    }
    std::string save(const std::string& name) {
        return tarv::test_support::savedConfiguration(*applet, dir.file(name));
    }
    std::int32_t load(const std::string& name, const std::string& text) {
        return applet->loadConfig(dir.write(name, text).c_str());
    }
    template <class T>
    T get(std::int32_t id, int port) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, port), 0) << id << " port " << port;
        return value;
    }
    std::int32_t normalisationAccess(int port) {
        ParameterNode* node =
            tarv::test_support::findNode(applet->parameterInfo(port), FG_SHADING_GAIN_NORMALIZATION_VALUE);
        return node != nullptr ? node->access : -1;
    }
    // An 8-bit reference image of one level.
    std::string flatImage(const std::string& name, std::uint8_t level) {
        const std::vector<std::uint8_t> samples(64 * 32, level);
        const std::string path = dir.file(name);
        EXPECT_EQ(gatrix_write_image(path.c_str(), samples.data(), 64, 32, 8, 1), 0);
        return path;
    }

    std::unique_ptr<Applet> applet;
    tarv::test_support::ScratchDir dir;
};

// Catches values of either port that do not come back through a load into a freshly started applet: the
// noise filter, the dead-pixel switch, the stored shading values, a third generator and output, the
// synchronized mode of port 1 and the simulator in pixel-frequency mode; and a normalisation node whose
// access does not follow the loaded gain correction mode.
TEST_F(CindaraConfiguration, SaveLoadSaveIsIdentical) {
    ASSERT_EQ(applet->set(FG_WIDTH, 512, 1), 0);
    ASSERT_EQ(applet->set(FG_NOISEFILTER, 1, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 1), 0);
    ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 12, 1), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kCustomValue, 1), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_NORMALIZATION_VALUE, 127.5, 1), 0);
    ASSERT_EQ(applet->set(FG_TRIGGER_PULSEFORMGEN3_WIDTH, 10.0, 0), 0);
    ASSERT_EQ(applet->set(FG_TRIGGEROUT_SELECT3, 2, 1), 0);
    ASSERT_EQ(applet->set(FG_AREATRIGGERMODE, 3, 1), 0);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_SELECT_MODE, 0, 0), 0);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0, 0), 0);
    const std::string first = save("first.kxp");

    applet.reset();
    applet = start();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH, 1), 512);
    EXPECT_EQ(get<std::int32_t>(FG_NOISEFILTER, 0), 1);
    EXPECT_EQ(simulatedBoard().read<std::uint32_t>(process(0, "NoiseFilter_Select_Value"), 0).value_or(9),
              1u);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE, 1), 127.5);
    EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, 1), 3);
    EXPECT_EQ(normalisationAccess(1), 7);
    EXPECT_EQ(normalisationAccess(0), 1);
    EXPECT_EQ(save("second.kxp"), first);
}

// Catches a missing key that is not reported or that leaves file values behind: FG_TRIGGERIN_DEBOUNCE,
// read by the first pass, is missing from both sections, so no handler has run and both ports stay as they
// were. Missing from port A only, it is read from port B's section, as the file parser searches on.
TEST_F(CindaraConfiguration, MissingKeyChangesNothing) {
    const std::string before = save("before.kxp");
    std::string text = replaceInPort(before, 0, "FG_WIDTH=1024;", "FG_WIDTH=512;");
    text = replaceInPort(text, 1, "FG_HEIGHT=1024;", "FG_HEIGHT=512;");
    text = replaceInPort(text, 0, "FG_TRIGGERIN_DEBOUNCE=", "FG_NOT_A_KEY=");
    const std::string portAOnly =
        replaceInPort(text, 1, "FG_TRIGGERIN_DEBOUNCE=1.008;", "FG_TRIGGERIN_DEBOUNCE=0.504;");
    text = replaceInPort(text, 1, "FG_TRIGGERIN_DEBOUNCE=", "FG_NOT_A_KEY=");
    simulatedBoard().clearTrace();
    EXPECT_EQ(load("missing.kxp", text), -5000);
    EXPECT_TRUE(simulatedBoard().writes().empty());
    EXPECT_EQ(save("after.kxp"), before);

    EXPECT_EQ(load("port_a_only.kxp", portAOnly), 0);
    EXPECT_EQ(get<double>(FG_TRIGGERIN_DEBOUNCE, 0), 0.504);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH, 0), 512);
}

// Catches a refused width that stays cached as the file gave it: a get and the board keep 1024.
TEST_F(CindaraConfiguration, RefusedWidthKeepsTheWidthInEffect) {
    const std::string text = replaceInPort(save("base.kxp"), 0, "FG_WIDTH=1024;", "FG_WIDTH=1000;");
    EXPECT_EQ(load("width.kxp", text), 0);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH, 0), 1024);
    EXPECT_EQ(simulatedBoard().read<std::uint32_t>(process(0, "Buffer_0_DRAM_A_0_XLength"), 0).value_or(0),
              1024u);
}

// Catches the dead-pixel switch kept in the cache only: a read would report the file's value while the
// register keeps the old one.
TEST_F(CindaraConfiguration, DeadPixelSwitchReachesItsRegister) {
    const std::string text =
        replaceInPort(save("base.kxp"), 1, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE=0;",
                      "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE=1;");
    EXPECT_EQ(load("dead_pixel.kxp", text), 0);
    EXPECT_EQ(get<std::int32_t>(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1), 1);
    EXPECT_EQ(simulatedBoard()
                  .read<std::uint32_t>(process(1, "NoiseFilter_EnableDeadPixelReplacement_Value"), 1)
                  .value_or(9),
              1u);
    EXPECT_EQ(simulatedBoard()
                  .read<std::uint32_t>(process(0, "NoiseFilter_EnableDeadPixelReplacement_Value"), 0)
                  .value_or(9),
              0u);
}

// Catches a save that drops a key whose live reading fails: the cached delay is written in its place,
// between the generator's phase and width, and the file loads again.
TEST_F(CindaraConfiguration, FailedReadingSavesTheCachedValue) {
    ASSERT_EQ(applet->set(FG_TRIGGER_PULSEFORMGEN2_DELAY, 2.5, 0), 0);
    EXPECT_EQ(get<double>(FG_TRIGGER_PULSEFORMGEN2_DELAY, 0), 2.504);  // whole 8 ns ticks
    simulatedBoard().failGet(
        "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", 1, -4711);
    const std::string text = save("failed_read.kxp");
    EXPECT_NE(text.find("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE=0;\nFG_TRIGGER_PULSEFORMGEN2_DELAY=2.5;\n"
                        "FG_TRIGGER_PULSEFORMGEN2_WIDTH=4;\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(load("failed_read_copy.kxp", text), 0);
}

// Catches a load that does not close each section with the shading apply command (the loaded file names
// never reach the board), that closes a port with the other's names, or that drops stored names when the
// command fails.
TEST_F(CindaraConfiguration, EachSectionEndsWithTheShadingUpload) {
    std::string text = save("base.kxp");
    text = replaceInPort(text, 1, "FG_SHADING_BLACK_FILENAME='';",
                         "FG_SHADING_BLACK_FILENAME='" + flatImage("black.tiff", 10) + "';");
    text = replaceInPort(text, 1, "FG_SHADING_GRAY_FILENAME='';",
                         "FG_SHADING_GRAY_FILENAME='" + flatImage("gray.tiff", 200) + "';");
    const std::string missing = dir.file("missing.tiff");
    text =
        replaceInPort(text, 0, "FG_SHADING_GRAY_FILENAME='';", "FG_SHADING_GRAY_FILENAME='" + missing + "';");
    simulatedBoard().clearTrace();
    EXPECT_EQ(load("shading.kxp", text), 0);
    std::vector<std::int32_t> loads;
    for (const auto& w : simulatedBoard().writes()) {
        if (w.name.find("_Shading_ShadingBuffer_LoadCoefficients") != std::string::npos)
            loads.push_back(w.dma);
    }
    EXPECT_EQ(loads, std::vector<std::int32_t>{1}) << "port B uploads, port A's gray file is missing";
    EXPECT_TRUE(
        simulatedBoard().loadedCoefficients(process(1, "Shading_ShadingBuffer_CoefficientFile 0"), 1));
    std::vector<char> name(2048, '\0');
    EXPECT_EQ(applet->getText(FG_SHADING_GRAY_FILENAME, name.data(), 0), 0);
    EXPECT_EQ(std::string(name.data()), missing);
}

}  // namespace
