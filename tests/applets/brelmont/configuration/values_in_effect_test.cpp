// Values that must stay the ones in effect through a configuration file, a refused table write and a
// select-mode switch: the requested pixel frequency through a save in another mode, the table the
// hardware holds after a refused write or a refused file, and simulator rates inside the limits their
// nodes advertise.
#include <cmath>
#include <string>
#include <vector>

#include "complete_fixture.h"

namespace brelmont_complete_test {
namespace {

constexpr std::int32_t kSimSelectMode = 200328, kSimPixelFrequency = 30106, kSimLineRate = 200329,
                       kSimFrameRate = 200352, kSimWidth = 30102, kSimHeight = 200322, kGain = 300002,
                       kLutType = 110017, kCustomFile = 300000, kSaveFile = 110021;
constexpr std::int32_t kRateNodes[] = {kSimPixelFrequency, kSimLineRate, kSimFrameRate};
constexpr std::int32_t kInjected = -4711;

std::string lutRegister(std::int32_t port) {
    return "Device1_Process" + std::to_string(port) + "_LookupTable_LookupTable_LUTcontent";
}

class ValuesInEffect : public BrelmontComplete {
  protected:
    std::string save(const std::string& name) {
        const std::string path = dir_.file(name);
        EXPECT_EQ(applet->saveConfig(path.c_str()), 0);
        return path;
    }
    // Every rate node of the port reads a value inside the limits its node advertises.
    void expectRatesWithinLimits(std::int32_t port, const std::string& when) {
        for (std::int32_t id : kRateNodes) {
            const ParameterNode* n = node(port, id);
            ASSERT_NE(n, nullptr) << id;
            const double value = getDouble(id, port);
            EXPECT_LE(value, n->value.doubleValue.max) << when << ": node " << id << " port " << port;
            EXPECT_GE(value, n->value.doubleValue.min) << when << ": node " << id << " port " << port;
        }
    }
    brelmont_test::ScratchDir dir_;
};

// Catches a save that writes the placeholder reading of the pixel frequency (the applet maximum) in the
// line-rate and frame-rate modes: the load then takes it for the requested frequency, and the user's 40 MHz
// is lost on the next switch to pixel-frequency mode.
TEST_F(ValuesInEffect, RequestedPixelFrequencySurvivesASaveInAnotherMode) {
    for (std::int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(applet->set(kSimSelectMode, 0, 1), 0);
        ASSERT_EQ(applet->set(kSimPixelFrequency, 40.0, 1), 0);
        ASSERT_EQ(applet->set(kSimSelectMode, mode, 1), 0);
        EXPECT_EQ(getDouble(kSimPixelFrequency, 1), 999.9999999999999);  // the reading outside mode 0
        const std::string file = save("mode" + std::to_string(mode) + ".kxp");

        applet.reset();
        applet = brelmont_test::start();
        ASSERT_NE(applet, nullptr);
        ASSERT_EQ(applet->loadConfig(file.c_str()), 0);
        ASSERT_EQ(applet->set(kSimSelectMode, 0, 1), 0);
        EXPECT_EQ(getDouble(kSimPixelFrequency, 1), 40.0);
    }
    // In pixel-frequency mode the reading is saved, as before.
    ASSERT_EQ(applet->set(kSimPixelFrequency, 40.25, 1), 0);
    EXPECT_NE(readFile(save("mode0.kxp")).find("FG_CAMERASIMULATOR_PIXEL_FREQUENCY=40.5;"),
              std::string::npos);
}

// Catches rate nodes whose advertised maximum lies below their reading (a GenApi client sees value > max)
// after the applet's own file is loaded or the select mode is switched, in every mode and geometry.
TEST_F(ValuesInEffect, SimulatorRatesStayWithinTheirLimits) {
    const std::int32_t port = 2;
    expectRatesWithinLimits(port, "start-up");
    ASSERT_EQ(applet->set(kSimWidth, 1024, port), 0);  // updates the rate maxima
    ASSERT_EQ(applet->set(kSimHeight, 1024, port), 0);
    expectRatesWithinLimits(port, "geometry set");
    const std::string file = save("own.kxp");
    for (std::int32_t mode : {0, 1, 2, 0, 2, 1, 0}) {
        ASSERT_EQ(applet->set(kSimSelectMode, mode, port), 0);
        expectRatesWithinLimits(port, "switched to mode " + std::to_string(mode));
    }
    ASSERT_EQ(applet->set(kSimSelectMode, 0, port), 0);
    ASSERT_EQ(applet->set(kSimPixelFrequency, 4000.0, port), 0);  // above the applet's maximum
    expectRatesWithinLimits(port, "pixel frequency 4000");

    ASSERT_EQ(applet->loadConfig(file.c_str()), 0);
    expectRatesWithinLimits(port, "own file loaded");
    applet.reset();
    applet = brelmont_test::start();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(applet->loadConfig(file.c_str()), 0);
    expectRatesWithinLimits(port, "own file loaded after start-up");
}

// Catches a refused whole-table write that leaves the new table in the cache although the hardware never
// got it: reads then report a table that is not in effect. Processing value and file load alike.
TEST_F(ValuesInEffect, RefusedTableWriteKeepsTheTableInEffect) {
    const std::int32_t port = 1;
    ASSERT_EQ(applet->set(kGain, 2.0, port), 0);
    const std::vector<std::uint32_t> inEffect = hardwareTable(port);
    ASSERT_NE(inEffect, identity());

    board().failSet(lutRegister(port), 1, kInjected);
    EXPECT_EQ(applet->set(kGain, 0.5, port), kInjected);
    EXPECT_EQ(getDouble(kGain, port), 2.0);
    EXPECT_EQ(hardwareTable(port), inEffect);
    EXPECT_EQ(table(port), inEffect);

    // A LUT file the register refuses: type and table stay as they were.
    const std::string path = dir_.file("identity.lut");
    ASSERT_EQ(applet->set(kGain, 1.0, 3), 0);
    ASSERT_EQ(applet->setText(kSaveFile, path.c_str(), 3), 0);
    ASSERT_EQ(applet->setText(kCustomFile, path.c_str(), port), 0);
    board().failSet(lutRegister(port), 1, kInjected);
    EXPECT_EQ(applet->set(kLutType, 0, port), kInjected);
    EXPECT_EQ(getInt(kLutType, port), 3);
    EXPECT_EQ(hardwareTable(port), inEffect);
    EXPECT_EQ(table(port), inEffect);
}

}  // namespace
}  // namespace brelmont_complete_test
