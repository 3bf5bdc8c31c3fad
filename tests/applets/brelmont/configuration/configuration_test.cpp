#include <string>
#include <vector>

#include "complete_fixture.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/config_text.h"

namespace brelmont_complete_test {
namespace {

constexpr std::int32_t kWidth = 100, kTimeout = 600, kSimWidth = 30102, kSimFrameRate = 200352,
                       kSimSelectMode = 200328, kSimPixelFrequency = 30106, kGain = 300002, kLutType = 110017,
                       kTriggerOut1 = 300233, kCxpPacketMode = 200369, kRate = 90;

using tarv::test_support::replaceInPort;

class BrelmontConfiguration : public BrelmontComplete {
  protected:
    std::string save(const std::string& name) {
        return tarv::test_support::savedConfiguration(*applet, dir_.file(name));
    }
    std::int32_t load(const std::string& name, const std::string& text) {
        return applet->loadConfig(dir_.write(name, text).c_str());
    }
    brelmont_test::ScratchDir dir_;
};

// Catches the simulator's geometry and rates, the processing curve and the trigger values of a changed
// configuration not coming back through a load into a freshly started applet (the lookup table in the
// hardware included).
TEST_F(BrelmontConfiguration, SaveLoadSaveIsIdentical) {
    ASSERT_EQ(applet->set(kWidth, 512, 1), 0);
    ASSERT_EQ(applet->set(kSimWidth, 512, 1), 0);
    ASSERT_EQ(applet->set(kSimFrameRate, 20.0, 1), 0);
    ASSERT_EQ(applet->set(kSimSelectMode, 0, 2), 0);
    ASSERT_EQ(applet->set(kSimPixelFrequency, 40.25, 2), 0);
    ASSERT_EQ(applet->set(kGain, 1.5, 3), 0);
    ASSERT_EQ(applet->set(kRate, 100.0, 0), 0);
    ASSERT_EQ(applet->set(kTriggerOut1, 1, 3), 0);
    const std::string first = save("first.kxp");

    applet.reset();
    applet = brelmont_test::start();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(getInt(kWidth, 1), 512);
    EXPECT_EQ(getInt(kSimWidth, 1), 512);
    EXPECT_EQ(getInt(kSimSelectMode, 2), 0);
    EXPECT_EQ(getDouble(kGain, 3), 1.5);
    EXPECT_EQ(hardwareTable(3), table(3));
    EXPECT_EQ(save("second.kxp"), first);
}

// Catches a missing key that is not reported, and file values left in the cache that never reached the
// hardware: port D lacks FG_AREATRIGGERMODE, read only by the second pass.
TEST_F(BrelmontConfiguration, MissingKeyFailsAndLeavesNoUnappliedValue) {
    std::string text = save("base.kxp");
    text = replaceInPort(text, 3, "FG_WIDTH=1024;", "FG_WIDTH=512;");
    text = replaceInPort(text, 3, "FG_TRIGGEROUT_SELECT1=7;", "FG_TRIGGEROUT_SELECT1=6;");
    text = replaceInPort(text, 3, "FG_PROCESSING_GAIN=1;", "FG_PROCESSING_GAIN=2;");
    text = replaceInPort(text, 3, "FG_AREATRIGGERMODE=", "FG_NOT_A_KEY=");
    EXPECT_EQ(load("missing.kxp", text), -5000);
    EXPECT_EQ(applet->lastErrorNumber(), -5000);
    EXPECT_EQ(getInt(kWidth, 3), 512);  // its handler ran before the missing key
    EXPECT_EQ(board().read<std::uint32_t>("Device1_Process3_Buffer_0_DRAM_A_0_XLength", 3).value_or(0), 512u);
    EXPECT_EQ(getInt(kTriggerOut1, 3), 7);  // stored by the first pass, never applied: put back
    EXPECT_EQ(getDouble(kGain, 3), 2.0);    // applied by FG_LUT_TYPE's handler, which ran
    EXPECT_EQ(hardwareTable(3)[100], 200u);
}

// Catches a refused or failed value that stays in the cache as the file gave it: the get and the
// hardware keep the old value, and the load still succeeds.
TEST_F(BrelmontConfiguration, RefusedValueKeepsTheOldValue) {
    std::string text = save("base.kxp");
    text = replaceInPort(text, 1, "FG_TIMEOUT=1000000;", "FG_TIMEOUT=1;");
    text = replaceInPort(text, 2, "FG_CXP_TRIGGER_PACKET_MODE=0;", "FG_CXP_TRIGGER_PACKET_MODE=1;");
    board().failSet("Device1_Process2_Camera_Camera_TxTriggerPacketMode", 1, -4711);
    EXPECT_EQ(load("refused.kxp", text), 0);
    EXPECT_EQ(getInt(kTimeout, 1), 1000000);
    EXPECT_EQ(getInt(kCxpPacketMode, 2), 0);
    EXPECT_EQ(
        board().read<std::uint32_t>("Device1_Process2_Camera_Camera_TxTriggerPacketMode", 2).value_or(9), 0u);
    EXPECT_EQ(getInt(kLutType, 2), 3);
}

// The simulator registers of a port, as the hardware holds them.
struct SimulatorRegisters {
    std::uint32_t lineGap, imageHeight, frameGap;
    bool operator==(const SimulatorRegisters& o) const {
        return lineGap == o.lineGap && imageHeight == o.imageHeight && frameGap == o.frameGap;
    }
};
SimulatorRegisters simulatorRegisters(int port) {
    const std::string prefix = "Device1_Process" + std::to_string(port) + "_CameraSimulator_";
    const auto read = [&](const char* name) {
        return board().read<std::uint32_t>(prefix + name, port).value_or(0xDEADBEEF);
    };
    return {read("LineGap_Number"), read("Size_ImageHeight"), read("FrameGap_Number")};
}

// Catches a file value stored for another handler that does not take effect (its partner makes it
// impossible) staying in the cache while the hardware keeps the old value: the line gap cannot fit beside
// the width, so the select mode (pixel frequency, the mode that uses the gap) refuses, and the line gap
// and the height it would have applied with it read back as before, as the hardware holds them.
TEST_F(BrelmontConfiguration, OutOfRangePartnerValueLeavesTheValuesInEffect) {
    std::string text = save("base.kxp");
    const SimulatorRegisters before = simulatorRegisters(1);
    text = replaceInPort(text, 1, "FG_CAMERASIMULATOR_LINE_GAP=0;", "FG_CAMERASIMULATOR_LINE_GAP=65536;");
    text = replaceInPort(text, 1, "FG_CAMERASIMULATOR_HEIGHT=1024;", "FG_CAMERASIMULATOR_HEIGHT=2048;");
    text = replaceInPort(text, 1, "FG_CAMERASIMULATOR_SELECT_MODE=2;", "FG_CAMERASIMULATOR_SELECT_MODE=0;");
    EXPECT_EQ(load("partner.kxp", text), 0);
    EXPECT_EQ(getInt(tarv::kit::fg::FG_CAMERASIMULATOR_LINE_GAP, 1), 0);
    EXPECT_EQ(getInt(tarv::kit::fg::FG_CAMERASIMULATOR_HEIGHT, 1), 1024);
    EXPECT_EQ(getInt(kSimSelectMode, 1), 2);
    EXPECT_EQ(simulatorRegisters(1), before);
}

// Catches a stored value its own handler refuses (inside the tree's limits, but no clock makes it) that
// waits in the cache: the pixel frequency of the file is not taken, so the later switch to the
// pixel-frequency mode applies the value in effect instead of failing on the file's.
TEST_F(BrelmontConfiguration, StoredValueItsOwnHandlerRefusesIsNotTaken) {
    std::string text = save("base.kxp");
    text = replaceInPort(text, 3, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=40;",
                         "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=0.001;");
    EXPECT_EQ(load("frequency.kxp", text), 0);
    EXPECT_EQ(applet->set(kSimSelectMode, 0, 3), 0);
    EXPECT_EQ(getInt(kSimSelectMode, 3), 0);
    EXPECT_GT(getDouble(kSimPixelFrequency, 3), 0.001);
}

// Catches an unknown enumeration value that reaches the cache, or the values stored for its handler that
// stay when the handler refuses: the select mode and the invert flag of the file are not values of their
// enumerations; the frame gap goes back with the select mode, the gain takes effect through the table
// type, whose table the hardware holds.
TEST_F(BrelmontConfiguration, UnknownEnumerationValueLeavesTheValuesInEffect) {
    std::string text = save("base.kxp");
    const SimulatorRegisters before = simulatorRegisters(2);
    text = replaceInPort(text, 2, "FG_CAMERASIMULATOR_SELECT_MODE=2;", "FG_CAMERASIMULATOR_SELECT_MODE=7;");
    text = replaceInPort(text, 2, "FG_CAMERASIMULATOR_FRAME_GAP=0;", "FG_CAMERASIMULATOR_FRAME_GAP=16;");
    text = replaceInPort(text, 2, "FG_PROCESSING_INVERT=0;", "FG_PROCESSING_INVERT=5;");
    text = replaceInPort(text, 2, "FG_PROCESSING_GAIN=1;", "FG_PROCESSING_GAIN=2;");
    EXPECT_EQ(load("enumeration.kxp", text), 0);
    EXPECT_EQ(getInt(kSimSelectMode, 2), 2);
    EXPECT_EQ(getInt(tarv::kit::fg::FG_CAMERASIMULATOR_FRAME_GAP, 2), 0);
    EXPECT_EQ(simulatorRegisters(2), before);
    EXPECT_EQ(getInt(tarv::kit::fg::FG_PROCESSING_INVERT, 2), 0);
    EXPECT_EQ(getDouble(kGain, 2), 2.0);
    EXPECT_EQ(table(2)[100], 200u);
    EXPECT_EQ(hardwareTable(2), table(2));
}

// Catches a save that drops a key whose live reading fails (the file would no longer load): the
// cached value is written in its place and the file loads again.
TEST_F(BrelmontConfiguration, FailedReadingSavesTheCachedValue) {
    board().failGet("Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period", 2, -4711);
    const std::string text = save("failed_read.kxp");
    const std::size_t portB = text.find("[Port B]");
    EXPECT_NE(text.find("FG_TRIGGERIN_DEBOUNCE=1.008;"), std::string::npos);
    EXPECT_EQ(text.find("FG_TRIGGERIN_DEBOUNCE=1;", portB), text.find("FG_TRIGGERIN_DEBOUNCE=", portB))
        << text;
    EXPECT_EQ(load("failed_read_copy.kxp", text), 0);
}

}  // namespace
}  // namespace brelmont_complete_test
