// The camera simulator of both ports: 4 pixels per 8 ns clock, a pixel rate just below 5e8 per second.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "simulator_lut_fixture.h"

namespace elvanor_simulator_lut_test {
namespace {

constexpr double kReportedMegahertz = 499.99999999999994;  // the largest double below 500

class SimulatorTest : public ElvanorPortTest {
  protected:
    static std::string sim(const std::string& rest) { return "CameraSimulator_" + rest; }
    Write ws(const std::string& rest, std::uint64_t value) const { return w(sim(rest), value); }
    void selectMode(std::int32_t mode) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        board().clearTrace();
    }
    // Access of pixel frequency, line rate, frame rate, line gap and frame gap.
    std::vector<std::int32_t> timingAccess() {
        return {access(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), access(FG_CAMERASIMULATOR_LINERATE),
                access(FG_CAMERASIMULATOR_FRAMERATE), access(FG_CAMERASIMULATOR_LINE_GAP),
                access(FG_CAMERASIMULATOR_FRAME_GAP)};
    }
    std::int32_t intMax(std::int32_t id) { return node(id).value.int32Value.max; }
    double realMax(std::int32_t id) { return node(id).value.doubleValue.max; }
};

// Catches a start-up that leaves the simulator of a port unwritten, or writes another geometry or timing:
// after start-up each port is in line-rate mode at 10240 Hz with the start geometry, a diagonal rolling
// pattern and free run.
TEST_P(SimulatorTest, StartUpState) {
    const std::pair<std::string, std::uint32_t> registers[] = {
        {"Size_ImageWidth", 256},
        {"LineGap_Number", 256},
        {"Size_ImageHeight", 1024},
        {"FrameGap_Number", 1024},
        {"PixelFrequency_SequenceLength_ImageWidth", 12207},
        {"PixelFrequency_ActivePixel_Number", 1},
        {"ControlPixelClock_Mode", 1},
        {"Enable_SelectSource", 0},
        {"EnableX_Enable_Value", 1},
        {"Y_Divisor", 256},
        {"Offset_Value", 0},
        {"Frame_Divisor", 256},
        {"TriggerValve_FreeRun_Select", 1},
        {"TriggerValve_TriggerValve_Mode", 2},
    };
    for (const auto& [rest, value] : registers) {
        EXPECT_EQ(board().read<std::uint32_t>(process(port(), sim(rest)), port()), value) << rest;
    }
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 1);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 10240.026214467109);
}

// Catches the line-rate mode of another clock width or rate limit, a geometry not written in whole clocks
// of 4, the other port written, and maxima or readings that do not follow: the switch into line-rate mode
// from the start values (what start-up's defaults do) writes the start geometry and 10240 Hz.
TEST_P(SimulatorTest, LineRateModeFromTheStartValues) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{
                              ws("ControlPixelClock_Mode", 1),
                              ws("Size_ImageWidth", 256),
                              ws("LineGap_Number", 256),
                              ws("Size_ImageHeight", 1024),
                              ws("FrameGap_Number", 1024),
                              ws("PixelFrequency_SequenceLength_ImageWidth", 12207),
                              ws("PixelFrequency_ActivePixel_Number", 1),
                              ws("Size_ImageWidth", 256),
                              ws("LineGap_Number", 256),
                          }));
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 10240.026214467109);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReportedMegahertz);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1024);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 0);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_WIDTH), 48823);  // one below 4 x 12207 - 4: R is below 5e8
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_LINE_GAP), 47799);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_HEIGHT), 65536);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_FRAME_GAP), 65536 - 1024);  // the frame gap is in use here
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReportedMegahertz);
    EXPECT_EQ(timingAccess(), (std::vector<std::int32_t>{1, 7, 1, 1, 7}));
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 48824), -6000);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 48823), 0);
}

// Catches start values missing when start-up skips the defaults (the simulator's start-up step sets them
// without writing): the width in use, the pixel frequency reported outside pixel-frequency mode and its
// node maximum.
TEST_P(SimulatorTest, StartValuesWithoutDefaults) {
    applet.reset();
    board().reset();
    applet = tarv::test_support::startApplet(tarv::test_support::kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    EXPECT_TRUE(board().writes().empty());
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1024);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 1);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReportedMegahertz);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReportedMegahertz);
    EXPECT_EQ(node(FG_CAMERASIMULATOR_PIXEL_FREQUENCY).value.doubleValue.min, 0.0);
}

// Catches rate bounds of another clock width or of 5e8 pixels per second (one ulp apart), and the
// sequence length rounded the wrong way.
TEST_P(SimulatorTest, LineAndFrameRateBounds) {
    selectMode(1);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 486381.32295719837);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_FRAMERATE), 474.98176070038903);
    const struct {
        std::int32_t id;
        double value;
        std::int32_t code;
        std::uint32_t sequenceLength;
    } cases[] = {
        {FG_CAMERASIMULATOR_LINERATE, 486381.33, -6000, 0},
        {FG_CAMERASIMULATOR_LINERATE, 486381.32295719837, 0, 257},
        {FG_CAMERASIMULATOR_LINERATE, 0.09, -6000, 0},
        {FG_CAMERASIMULATOR_LINERATE, std::nan(""), -6000, 0},
        // The 1024-line frame keeps its rate at 0.1 down to 102.4 lines/s (125 MHz / 102.4 = 1220703.125).
        {FG_CAMERASIMULATOR_LINERATE, 0.1, -6000, 0},
        {FG_CAMERASIMULATOR_LINERATE, 102.3, -6000, 0},
        {FG_CAMERASIMULATOR_LINERATE, 102.4, 0, 1220703},
        {FG_CAMERASIMULATOR_FRAMERATE, 474.9817608, -6000, 0},
        {FG_CAMERASIMULATOR_FRAMERATE, 474.98176070038903, 0, 257},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " = " << c.value);
        const double before = get<double>(c.id);
        board().clearTrace();
        EXPECT_EQ(setReal(c.id, c.value), c.code);
        if (c.code != 0) {
            EXPECT_TRUE(accepted().empty());
            EXPECT_EQ(get<double>(c.id), before);
            continue;
        }
        std::vector<Write> expected{ws("PixelFrequency_SequenceLength_ImageWidth", c.sequenceLength),
                                    ws("PixelFrequency_ActivePixel_Number", 1), ws("Size_ImageWidth", 256),
                                    ws("LineGap_Number", 256)};
        if (c.id == FG_CAMERASIMULATOR_FRAMERATE) {
            expected.push_back(ws("Size_ImageHeight", 1024));
            expected.push_back(ws("FrameGap_Number", 1024));
        }
        EXPECT_EQ(accepted(), expected);
    }
}

// Catches slot counts of another clock width, a divisor of other operands, a read-back taken from the
// request instead of the hardware, and a frequency without an active slot (or not a number) reaching the
// board or the cache; more active slots than the sequence holds stay accepted (divisor 0, passive -400).
TEST_P(SimulatorTest, PixelFrequencyMode) {
    selectMode(0);
    const struct {
        double megahertz;
        std::int32_t code;
        std::uint32_t slots, divisor;
        double readBack;
    } cases[] = {
        {40.0, 0, 160, 12, 40.0},           {100.1, 0, 400, 5, 100.0}, {0.1, -6000, 0, 0, 100.0},
        {std::nan(""), -6000, 0, 0, 100.0}, {0.125, 0, 1, 2000, 0.25}, {600.0, 0, 2400, 0, 600.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.megahertz);
        board().clearTrace();
        EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), c.code);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.readBack);
        if (c.code != 0) {
            EXPECT_TRUE(accepted().empty());
            continue;
        }
        EXPECT_EQ(accepted(), (std::vector<Write>{ws("PixelFrequency_ActivePixel_Number", c.slots),
                                                  ws("PixelFrequency_RepeatPat_Divisor", c.divisor),
                                                  ws("PixelFrequency_SequenceLength_ImageWidth", 2000)}));
        EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_ACTIVE), static_cast<std::int32_t>(c.slots));
        EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PASSIVE), 2000 - static_cast<std::int32_t>(c.slots));
    }
    EXPECT_EQ(node(FG_CAMERASIMULATOR_PIXEL_FREQUENCY).value.doubleValue.min, 0.0);
}

// Catches a width or line gap kept unrounded or rounded to another clock, and the two line registers
// swapped or given pixels.
TEST_P(SimulatorTest, LineGeometryInWholeClocks) {
    selectMode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1021), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{ws("Size_ImageWidth", 256), ws("LineGap_Number", 256)}));
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1024);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 1), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{ws("Size_ImageWidth", 257), ws("LineGap_Number", 256)}));
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 4);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 0), -6000);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, -4), -6000);  // compared unsigned
}

// Catches the products of the largest geometry formed in 32 bits: H x (W + 4) wraps to 0 at 65536 x 65532,
// which would make the frame-rate bound infinite instead of 0.116 Hz. At 40 MHz the frame rate of that
// geometry (0.0093 Hz) lies below its minimum, so the width is refused there; at 7000 lines/s it is 0.107 Hz.
TEST_P(SimulatorTest, LargestGeometryKeepsItsRates) {
    selectMode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 65536), 0);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65532), -6000);
    selectMode(1);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 7000.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65532), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_FRAMERATE), 0.1164153218269348);
    EXPECT_DOUBLE_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE),
                     125e6 / 17857.0 / 65536.0);  // 125e6 / 7000 = 17857.1
}

// Catches a failed switch that keeps the new mode or its access codes, or writes the mode register of the
// mode it refused: a requested line gap of 100 no longer fits beside a width of 65536.
TEST_P(SimulatorTest, FailedSwitchToPixelFrequencyMode) {
    selectMode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 100), 0);
    selectMode(1);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 1000.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65536), 0);
    board().clearTrace();
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 0), -6000);
    EXPECT_EQ(accepted(), std::vector<Write>{});
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 1);
    EXPECT_EQ(timingAccess(), (std::vector<std::int32_t>{1, 7, 1, 1, 7}));
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 65536);
}

// Catches a source, pattern, roll or trigger-mode row of the wrong register values, a value between the
// rows accepted, or a refused value that writes or changes the reading.
TEST_P(SimulatorTest, SourcePatternAndTriggerWrites) {
    const struct {
        std::int32_t id, value;
        std::vector<std::pair<std::string, std::uint32_t>> writes;  // empty: refused with -6000
    } cases[] = {
        {FG_CAMERASIMULATOR_ENABLE, 1, {{"Enable_SelectSource", 1}}},
        {FG_CAMERASIMULATOR_ENABLE, 2, {}},
        {FG_CAMERASIMULATOR_PATTERN, 1, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 1}}},
        {FG_CAMERASIMULATOR_PATTERN, 2, {{"EnableX_Enable_Value", 0}, {"Y_Divisor", 256}}},
        {FG_CAMERASIMULATOR_PATTERN, 3, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 256}}},
        {FG_CAMERASIMULATOR_PATTERN, 4, {}},
        {FG_CAMERASIMULATOR_PATTERN_OFFSET, 255, {{"Offset_Value", 255}}},
        {FG_CAMERASIMULATOR_PATTERN_OFFSET, 256, {}},
        {FG_CAMERASIMULATOR_ROLL, 0, {{"Frame_Divisor", 1}}},
        {FG_CAMERASIMULATOR_ROLL, 1, {{"Frame_Divisor", 256}}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE,
         8,
         {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 1}}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE,
         9,
         {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE,
         0,
         {{"TriggerValve_FreeRun_Select", 1}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE, 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " = " << c.value);
        const auto before = get<std::int32_t>(c.id);
        board().clearTrace();
        EXPECT_EQ(setInt(c.id, c.value), c.writes.empty() ? -6000 : 0);
        std::vector<Write> expected;
        for (const auto& [rest, value] : c.writes) expected.push_back(ws(rest, value));
        EXPECT_EQ(accepted(), expected);
        EXPECT_EQ(get<std::int32_t>(c.id), c.writes.empty() ? before : c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Ports, SimulatorTest, testing::Range(0, kPorts));

}  // namespace
}  // namespace elvanor_simulator_lut_test
