// Pixel format, Bayer phase and white balance of both ports.
#include <cstdint>
#include <string>
#include <vector>

#include "image_path_fixture.h"
#include "tarv/test_support/white_balance_checks.h"

namespace dovrakel_image_path_test {
namespace {

using WhiteBalanceTest = ImagePathTest;

constexpr std::int32_t kGR8 = 785, kRG8 = 801, kGB8 = 817, kBG8 = 833;

class PhaseTest : public ImagePathTest {
  protected:
    // The phase written to both stages of the port, the white-balance stage's register first.
    std::vector<Write> phaseWrites(std::uint64_t value) const {
        return {w("Bayer_White_BayerInit", value), w("Bayer_Bayer_BayerInit", value)};
    }
    // The offset's register, then the phase.
    std::vector<Write> offsetWrites(const std::string& offset, std::uint64_t value,
                                    std::uint64_t phase) const {
        std::vector<Write> writes{w("Buffer_0_DRAM_A_0_" + offset, value)};
        for (const Write& p : phaseWrites(phase)) writes.push_back(p);
        return writes;
    }
};

// Catches a phase not written to both stages (white balance first) on the port's own process and DMA
// index, a Y offset that does not move it, or an offset change that forgets the format's pattern.
TEST_P(PhaseTest, FormatThenOffsetWritesThePhase) {
    ASSERT_EQ(setInt(FG_PIXELFORMAT, kRG8), 0);
    EXPECT_EQ(accepted(), phaseWrites(2));
    board().clearTrace();
    ASSERT_EQ(setInt(FG_YOFFSET, 1), 0);
    EXPECT_EQ(accepted(), offsetWrites("YOffset", 1, 0));

    ASSERT_EQ(setInt(FG_YOFFSET, 0), 0);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_PIXELFORMAT, kGR8), 0);
    EXPECT_EQ(accepted(), phaseWrites(3));
    board().clearTrace();
    ASSERT_EQ(setInt(FG_YOFFSET, 1), 0);
    EXPECT_EQ(accepted(), offsetWrites("YOffset", 1, 1));
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), kGR8);

    // X offsets are multiples of 16: they never move the phase.
    board().clearTrace();
    ASSERT_EQ(setInt(FG_XOFFSET, 16), 0);
    EXPECT_EQ(accepted(), offsetWrites("XOffset", 16, 1));
}

// Catches a pixel format outside the four 8-bit Bayer orders accepted, or a refusal that writes.
TEST_P(PhaseTest, OnlyTheFourBayerFormats) {
    ASSERT_EQ(setInt(FG_PIXELFORMAT, kGB8), 0);
    board().clearTrace();
    for (std::int32_t refused : {786, 257, 0, 834}) {
        EXPECT_EQ(setInt(FG_PIXELFORMAT, refused), -6000) << refused;
    }
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), kGB8);
    ASSERT_EQ(setInt(FG_PIXELFORMAT, kBG8), 0);
    EXPECT_EQ(accepted(), phaseWrites(1));
}

// Catches a failed Bayer-stage write that keeps the new format or its pattern (a later offset change
// would write the phase of a format not in effect), and an offset kept although its phase failed.
TEST_P(PhaseTest, FailedPhaseWritesPutValuesBack) {
    ASSERT_EQ(setInt(FG_PIXELFORMAT, kGR8), 0);
    board().clearTrace();
    board().failSet(process(port(), "Bayer_Bayer_BayerInit"), 1, kInjected);
    EXPECT_EQ(setInt(FG_PIXELFORMAT, kRG8), kInjected);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("Bayer_White_BayerInit", 2)}));
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), kGR8);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_YOFFSET, 1), 0);
    EXPECT_EQ(accepted(), offsetWrites("YOffset", 1, 1));  // BayerGR8's phase

    board().clearTrace();
    board().failSet(process(port(), "Bayer_Bayer_BayerInit"), 1, kInjected);
    EXPECT_EQ(setInt(FG_YOFFSET, 2), kInjected);
    EXPECT_EQ(get<std::int32_t>(FG_YOFFSET), 1);
    EXPECT_EQ(accepted(),
              (std::vector<Write>{w("Buffer_0_DRAM_A_0_YOffset", 2), w("Bayer_White_BayerInit", 3)}));
}

// Catches gains outside 0 .. 4095/1024 (or NaN) accepted, a gain written to another colour's, port's or
// stage's register, or not as the double given, and a failed write that keeps the new gain.
TEST_P(WhiteBalanceTest, GainsOfEachColour) {
    tarv::test_support::expectWhiteBalanceGains(*applet, port(), "Bayer_White_");
    board().failSet(process(port(), "Bayer_White_RedCoefficient"), 1, kInjected);
    EXPECT_EQ(setReal(FG_SCALINGFACTOR_RED, 2.0), kInjected);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_RED), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Ports, PhaseTest, testing::Range(0, kPorts));
INSTANTIATE_TEST_SUITE_P(Ports, WhiteBalanceTest, testing::Range(0, kPorts));

}  // namespace
}  // namespace dovrakel_image_path_test
