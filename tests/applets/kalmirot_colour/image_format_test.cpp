// Pixel format and Bayer phase, the colour output paths and the bit alignment.
#include <cstdint>
#include <string>
#include <vector>

#include "colour_fixture.h"
#include "kalmirot/tables/tables.h"
#include "tarv/kit/components/bayer_phase.h"
#include "tarv/kit/components/output_format.h"

namespace kalmirot_colour_test {
namespace {

constexpr std::int32_t kGR8 = 785, kGR10 = 786, kRG10 = 802, kGB8 = 817, kBG10 = 834;

using ImageFormatTest = ColourTest;

// Catches a pattern taken from the wrong bits of the format (GR 3, RG 2, GB 0, BG 1), the 10-bit switch
// not following the phase or set for an 8-bit format, and a format outside the eight accepted.
TEST_P(ImageFormatTest, PixelFormatWritesPhaseThenDepthWord) {
    const struct {
        std::int32_t format;
        std::uint32_t phase, tenBit;
    } formats[] = {{kGR10, 3, 1}, {kGB8, 0, 0}, {kRG10, 2, 1}, {kBG10, 1, 1}, {833, 1, 0}, {kGR8, 3, 0}};
    for (const auto& f : formats) {
        simulatedBoard().clearTrace();
        ASSERT_EQ(setInt(FG_PIXELFORMAT, f.format), 0) << f.format;
        EXPECT_EQ(accepted(),
                  expected(join(phase(f.phase), {{"To10Bit_Enable10Bit_SelectSource", f.tenBit}})))
            << f.format;
        EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), f.format);
    }
    simulatedBoard().clearTrace();
    for (std::int32_t refused : {787, 257, 0, 835, -785}) EXPECT_EQ(setInt(FG_PIXELFORMAT, refused), -6000);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), kGR8);
}

// Catches a y offset that keeps the old phase or forgets the format's pattern, and an x offset (always a
// multiple of 16) that moves it.
TEST_P(ImageFormatTest, OffsetsMoveThePhaseOfTheFormat) {
    ASSERT_EQ(setInt(FG_YOFFSET, 1), 0);
    EXPECT_EQ(accepted(), expected(join({{kYOffset0, 1}, {kYOffset1, 1}}, phase(1))));
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_PIXELFORMAT, kRG10), 0);
    EXPECT_EQ(accepted(), expected(join(phase(0), {{"To10Bit_Enable10Bit_SelectSource", 1}})));
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_XOFFSET, 16), 0);
    const std::vector<Write> writes = accepted();
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(std::vector<Write>(writes.end() - 2, writes.end()), expected(phase(0)));
}

// Catches a failed BayerInit write that keeps the new format or its pattern: the next y change would
// write the phase of a format not in effect. The 10-bit switch is not reached.
TEST_P(ImageFormatTest, FailedSecondBayerInitKeepsTheFormatInEffect) {
    ASSERT_EQ(setInt(FG_PIXELFORMAT, kGR10), 0);
    simulatedBoard().clearTrace();
    simulatedBoard().failSet(process(port(), "Bayer_Bayer_BayerInit"), 1, kInjected);
    EXPECT_EQ(setInt(FG_PIXELFORMAT, kGB8), kInjected);
    EXPECT_EQ(accepted(), expected({{"Bayer_White_BayerInit", 0}}));
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), kGR10);
    EXPECT_EQ(reg("To10Bit_Enable10Bit_SelectSource"), 1u);
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_YOFFSET, 1), 0);
    EXPECT_EQ(accepted(), expected(join({{kYOffset0, 1}, {kYOffset1, 1}}, phase(1))));
}

// Catches an output path written to fewer than its four registers, in another order or with another
// format's row; a gray format accepted; and the alignment not written as it is.
TEST_P(ImageFormatTest, OutputPathsWriteTheirRows) {
    const struct {
        std::int32_t format;
        std::uint32_t select, trash16, trash8, trash10;
    } paths[] = {{6, 0, 0, 1, 1}, {5, 2, 1, 1, 0}, {2, 1, 1, 0, 1}};
    for (const auto& p : paths) {
        simulatedBoard().clearTrace();
        ASSERT_EQ(setInt(FG_FORMAT, p.format), 0);
        EXPECT_EQ(accepted(), expected({{"OutputFormat_FG_FORMAT_SelectSource", p.select},
                                        {"OutputFormat_VirtualTrash16Bit_EnableTrash_Value", p.trash16},
                                        {"OutputFormat_VirtualTrash8Bit_EnableTrash_Value", p.trash8},
                                        {"OutputFormat_VirtualTrash10Bit_EnableTrash_Value", p.trash10}}))
            << p.format;
        EXPECT_EQ(get<std::int32_t>(FG_FORMAT), p.format);
    }
    simulatedBoard().clearTrace();
    for (std::int32_t refused : {3, 1, 21, 4}) EXPECT_EQ(setInt(FG_FORMAT, refused), -6000) << refused;
    EXPECT_TRUE(accepted().empty());
    ASSERT_EQ(setInt(FG_BITALIGNMENT, 0), 0);
    EXPECT_EQ(accepted(), expected({{"OutputFormat_FG_BITALIGNMENT_Value", 0}}));
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), 10);
}

// Catches the Bayer phase's formats or the output paths drifting from the enumerations the tree and Info
// offer (a value offered but refused, or accepted but not offered).
TEST(KalmirotFormats, ComponentsServeTheEnumeratedValues) {
    const auto& entries = tarv::kalmirot::pixelFormatBayer10Entries;
    ASSERT_EQ(std::size(entries), std::size(tarv::kit::bayerPixelFormats8And10));
    for (std::size_t i = 0; i < std::size(entries); ++i)
        EXPECT_EQ(entries[i].value, tarv::kit::bayerPixelFormats8And10[i].value) << entries[i].fgName;
    const auto& formats = tarv::kit::single_camera_area::bayerColourFormatEntries;
    ASSERT_EQ(std::size(formats), std::size(tarv::kit::colourOutputPathWords));
    for (std::size_t i = 0; i < std::size(formats); ++i)
        EXPECT_EQ(formats[i].value, tarv::kit::colourOutputPathWords[i].value) << formats[i].fgName;
}

INSTANTIATE_TEST_SUITE_P(Port, ImageFormatTest, testing::Values(0));

}  // namespace
}  // namespace kalmirot_colour_test
