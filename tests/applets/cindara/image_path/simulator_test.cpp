// The camera simulator of both ports: 12 pixels per 8 ns clock, 1.5e9 pixels per second.
#include <cstdint>
#include <string>
#include <vector>

#include "image_path_fixture.h"

namespace cindara_image_path_test {
namespace {

class SimulatorTest : public ImagePathTest {
  protected:
    static std::string sim(const std::string& rest) { return "CameraSimulator_" + rest; }
    std::uint32_t simReg(const std::string& rest) { return reg(sim(rest)); }
    void selectMode(std::int32_t mode) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        board().clearTrace();
    }
};

// Catches start values of Brelmont's simulator (8 pixels per clock) or a port left out of start-up: the
// width 1024 in use is 1032 (whole clocks of 12), the rates follow from it and the frame-rate default.
TEST_P(SimulatorTest, StartUpState) {
    EXPECT_EQ(simReg("Size_ImageWidth"), 86u);
    EXPECT_EQ(simReg("LineGap_Number"), 86u);
    EXPECT_EQ(simReg("PixelFrequency_SequenceLength_ImageWidth"), 12207u);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1032);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 2);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 1500.0);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 1453488.3720930233);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(node(FG_CAMERASIMULATOR_PIXEL_FREQUENCY).value.doubleValue.max, 1500.0);
}

// Catches a pattern or roll row of the wrong values, or written to the other port.
TEST_P(SimulatorTest, PatternWrites) {
    struct Case {
        std::int32_t id, value;
        std::vector<std::pair<std::string, std::uint32_t>> writes;
    } const cases[] = {
        {FG_CAMERASIMULATOR_PATTERN, 3, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 256}}},
        {FG_CAMERASIMULATOR_PATTERN, 2, {{"EnableX_Enable_Value", 0}, {"Y_Divisor", 256}}},
        {FG_CAMERASIMULATOR_PATTERN, 1, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 1}}},
        {FG_CAMERASIMULATOR_PATTERN, 4, {}},
        {FG_CAMERASIMULATOR_ROLL, 0, {{"Frame_Divisor", 1}}},
        {FG_CAMERASIMULATOR_ROLL, 1, {{"Frame_Divisor", 256}}},
        {FG_CAMERASIMULATOR_ENABLE, 1, {{"Enable_SelectSource", 1}}},
        {FG_CAMERASIMULATOR_PATTERN_OFFSET, 255, {{"Offset_Value", 255}}},
        {FG_CAMERASIMULATOR_PATTERN_OFFSET, 256, {}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE,
         8,
         {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " = " << c.value);
        board().clearTrace();
        EXPECT_EQ(setInt(c.id, c.value), c.writes.empty() ? -6000 : 0);
        std::vector<Write> expected;
        for (const auto& [rest, value] : c.writes) expected.push_back(w(sim(rest), value));
        EXPECT_EQ(accepted(), expected);
    }
}

// Catches slot counts of 8 pixels per clock, a divisor of the wrong operands, a read-back not taken from
// the hardware, and a frequency without an active slot reaching the board.
TEST_P(SimulatorTest, PixelFrequencyInPixelFrequencyMode) {
    selectMode(0);
    struct Case {
        double megahertz;
        std::int32_t code;
        std::uint32_t slots, divisor;
        double readBack;
    } const cases[] = {
        {40.0, 0, 53, 37, 39.75},
        {1500.0, 0, 2000, 1, 1500.0},
        {0.375, 0, 1, 2000, 0.75},
        {0.3749, -6000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megahertz);
        board().clearTrace();
        EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), c.code);
        if (c.code != 0) {
            EXPECT_TRUE(accepted().empty());
            continue;
        }
        EXPECT_EQ(accepted(), (std::vector<Write>{w(sim("PixelFrequency_ActivePixel_Number"), c.slots),
                                                  w(sim("PixelFrequency_RepeatPat_Divisor"), c.divisor),
                                                  w(sim("PixelFrequency_SequenceLength_ImageWidth"), 2000)}));
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.readBack);
    }
}

// Catches a line gap or width rounded to 8 pixels, the registers swapped, a geometry beyond 65536 pixels
// accepted, and the line-rate maximum of another clock width.
TEST_P(SimulatorTest, GeometryInWholeClocks) {
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 5), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 12);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);
    EXPECT_EQ(accepted(), (std::vector<Write>{w(sim("Size_ImageWidth"), 85), w(sim("LineGap_Number"), 84)}));

    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 8), 0);
    board().clearTrace();
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65532), -6000);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);

    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    EXPECT_EQ(node(FG_CAMERASIMULATOR_LINERATE).value.doubleValue.max, 1436781.6091954024);  // 1.5e9 / 1044
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 1436781.61), -6000);
}

// Catches readings of the pixel-frequency mode outside it: the pixel frequency is the full rate and the
// line gap is not in use in line-rate mode.
TEST_P(SimulatorTest, LineRateModeReadings) {
    selectMode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 24), 0);
    selectMode(1);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 1500.0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 0);
    selectMode(0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 24);
}

INSTANTIATE_TEST_SUITE_P(Ports, SimulatorTest, testing::Range(0, kPorts));

}  // namespace
}  // namespace cindara_image_path_test
