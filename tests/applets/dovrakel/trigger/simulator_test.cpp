#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "four_generator_channel.h"

namespace dovrakel_trigger_test {
namespace {

using namespace four_generator_channel;

// The camera simulator of each port, through the exports: 12 pixels per 8 ns clock, 1.5e9 pixels per
// second, the process of the port ("Device1_Process<port>_CameraSimulator_...") written with its index.
class DovrakelSimulator : public TriggerTest {
  protected:
    static std::string sim(int port, const std::string& rest) {
        return "Device1_Process" + std::to_string(port) + "_CameraSimulator_" + rest;
    }
    static Write w(int port, const std::string& rest, std::uint64_t value) {
        return {sim(port, rest), port, value};
    }
    void selectMode(int port, std::int32_t mode) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode, port), 0);
        board().clearTrace();
    }
};

// Catches width and line gap not raised to whole clocks of 12 pixels, the two size registers swapped or
// given pixels instead of clocks, a width inside the maximum refused (or kept above it) after rounding,
// and the width and gap read back as requested instead of as in use.
TEST_F(DovrakelSimulator, LineGeometryInWholeClocks) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        selectMode(port, 0);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000, port), 0);
        EXPECT_EQ(accepted(),
                  (std::vector<Write>{w(port, "Size_ImageWidth", 84), w(port, "LineGap_Number", 84)}));
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000, port), 0);
        board().clearTrace();
        // 65544 once rounded up, past the maximum 65536: rounded down to the last whole clock instead.
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65535, port), 0);
        EXPECT_EQ(accepted(),
                  (std::vector<Write>{w(port, "Size_ImageWidth", 5461), w(port, "LineGap_Number", 5461)}));
        EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH, port), 65532);

        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1008, port), 0);
        board().clearTrace();
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 13, port), 0);
        EXPECT_EQ(accepted(),
                  (std::vector<Write>{w(port, "Size_ImageWidth", 86), w(port, "LineGap_Number", 84)}));
        EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH, port), 1008);
        EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP, port), 24);
    }
}

// Catches a frame geometry rounded like the line, or one whose lines exceed 65536 accepted; and the
// line-rate maximum of another clock width.
TEST_F(DovrakelSimulator, FrameGeometryAndLineRateMaximum) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        selectMode(port, 0);
        ASSERT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_HEIGHT, port), 1024);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 64512, port), 0);
        EXPECT_EQ(accepted(),
                  (std::vector<Write>{w(port, "Size_ImageHeight", 65536), w(port, "FrameGap_Number", 1024)}));
        board().clearTrace();
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 64513, port), -6000);
        EXPECT_TRUE(accepted().empty());

        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024, port), 0);
        EXPECT_EQ(node(port, FG_CAMERASIMULATOR_LINERATE)->value.doubleValue.max, 1436781.6091954024);
    }
}

// Catches active slots of another clock width or rounding, a divisor of other operands, a frequency read
// back from the cache instead of the hardware, and frequencies without an active slot (or not a number)
// reaching the board.
TEST_F(DovrakelSimulator, PixelFrequency) {
    const struct {
        double megahertz;
        std::int32_t code;
        std::uint64_t slots, divisor;
        double readBack;
    } cases[] = {
        {1500.0, 0, 2000, 1, 1500.0}, {0.375, 0, 1, 2000, 0.75},
        {40.5, 0, 54, 37, 40.5},      {40.0, 0, 53, 37, 39.75},
        {0.374, -6000, 0, 0, 0},      {std::numeric_limits<double>::quiet_NaN(), -6000, 0, 0, 0},
    };
    for (int port = 0; port < kPorts; ++port) {
        selectMode(port, 0);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(port) + " " + std::to_string(c.megahertz));
            board().clearTrace();
            EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz, port), c.code);
            if (c.code != 0) {
                EXPECT_TRUE(accepted().empty());
                continue;
            }
            EXPECT_EQ(accepted(),
                      (std::vector<Write>{w(port, "PixelFrequency_ActivePixel_Number", c.slots),
                                          w(port, "PixelFrequency_RepeatPat_Divisor", c.divisor),
                                          w(port, "PixelFrequency_SequenceLength_ImageWidth", 2000)}));
            EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, port), c.readBack);
        }
    }
}

// Catches a frame-rate sequence length not taken per line of the height, readings of the pixel-frequency
// mode outside it, and a line rate taken from the width in use plus a gap.
TEST_F(DovrakelSimulator, FrameRateMode) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        ASSERT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE, port), 2);
        ASSERT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, 10.0, port), 0);
        EXPECT_EQ(board().read<std::uint32_t>(sim(port, "PixelFrequency_SequenceLength_ImageWidth"), port),
                  12207u);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE, port), 10.000025600065536);
        EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH, port), 1032);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE, port), 1453488.3720930233);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, port), 1500.0);
    }
}

// Catches timing nodes left writable outside their select mode (or gaps writable where they are not in
// use), and the pixel clock control of another mode.
TEST_F(DovrakelSimulator, AccessAndClockControlPerSelectMode) {
    const std::int32_t ids[] = {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, FG_CAMERASIMULATOR_LINERATE,
                                FG_CAMERASIMULATOR_FRAMERATE, FG_CAMERASIMULATOR_LINE_GAP,
                                FG_CAMERASIMULATOR_FRAME_GAP};
    const struct {
        std::int32_t mode;
        std::uint64_t clock;
        std::int32_t access[5];
    } cases[] = {{0, 0, {7, 1, 1, 7, 7}}, {1, 1, {1, 7, 1, 1, 7}}, {2, 1, {1, 1, 7, 1, 1}}};
    for (int port = 0; port < kPorts; ++port) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(port) + " mode " + std::to_string(c.mode));
            board().clearTrace();
            ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, c.mode, port), 0);
            ASSERT_FALSE(accepted().empty());
            EXPECT_EQ(accepted().front(), w(port, "ControlPixelClock_Mode", c.clock));
            for (int k = 0; k < 5; ++k) EXPECT_EQ(node(port, ids[k])->access, c.access[k]) << ids[k];
        }
    }
}

// Catches the line-rate mode re-applying a cached line rate that the width in use no longer allows: the
// maximum, 1.5e9 / (1032 + 12), is programmed instead.
TEST_F(DovrakelSimulator, LineRateModeClampsTheCachedRate) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        selectMode(port, 1);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 12, port), 0);
        ASSERT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 50e6, port), 0);
        selectMode(port, 0);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024, port), 0);
        board().clearTrace();
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1, port), 0);
        EXPECT_EQ(lastWriteOf(sim(port, "PixelFrequency_SequenceLength_ImageWidth"), port), 87u);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE, port), 1436781.6091954021);  // 1 / (87 x 8 ns)
    }
}

}  // namespace
}  // namespace dovrakel_trigger_test
