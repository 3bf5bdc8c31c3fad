// Resets of the coefficient buffers (a new record, a computation): they set back everything written since
// the last reset, whoever wrote it, and they cost what was written, not the buffers' size.
#include <chrono>

#include "shading_fixture.h"

namespace tarv::test {
namespace {

class ShadingResetTest : public ShadingTest {
  protected:
    // Sub and mult values for pixels [first, last) of the pending line, written to `line`.
    void writeLine(ShadingAccess* access, std::int32_t line, std::int32_t first, std::int32_t last, float sub,
                   float mult) {
        for (std::int32_t x = first; x < last; ++x) {
            ASSERT_EQ(shading().setSubValueLine(access, x, 0, sub), FG_OK);
            ASSERT_EQ(shading().setMultValueLine(access, x, 0, mult), FG_OK);
        }
        ASSERT_EQ(shading().writeActLine(access, line), FG_OK);
    }
};

// Catches a reset that misses entries written since the last one: by line edits of any extent (a span in
// the middle of a line, a dead mark alone, a gain alone), by a computation smaller than the buffers, by
// edits after that computation, through the records' buffer pointers with or without an upload; and a
// reset of one port touching the other's buffers.
TEST_F(ShadingResetTest, EveryResetSetsBackWhatWasWrittenSinceTheLast) {
    struct Format {
        const char* name;
        kit::ShadingConfig config;
        std::uint32_t unity;
    };
    const Format formats[] = {{"8-bit", eightBitConfig(), 64},
                              {"16-bit pairs", sixteenBitConfig(), 4096},
                              {"8-bit pairs", eightBitPairsConfig(), 64}};
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        make(f.config);
        const std::vector<std::uint32_t> zero(kWidth * kLines, 0), unity(kWidth * kLines, f.unity);
        ShadingAccess* other = acquired(1);
        writeLine(other, 2, 0, kWidth, 3.0f, 2.0f);
        const std::vector<std::uint32_t> otherOffsets = offsets(1), otherGains = gains(1);

        ShadingAccess* access = acquired(0);
        writeLine(access, 1, 2, 5, 7.0f, 1.5f);
        ASSERT_EQ(shading().setFixedPatternNoiseLine(access, 6, 0, 1), FG_OK);
        ASSERT_EQ(shading().writeActLine(access, 3), FG_OK);
        ASSERT_EQ(shading().setMultValueLine(access, kWidth - 1, 0, 3.0f), FG_OK);
        ASSERT_EQ(shading().writeActLine(access, 0), FG_OK);
        ASSERT_NE(offsets(0), zero);
        ASSERT_NE(gains(0), unity);
        ASSERT_NE(shading().allocShading(0), nullptr);  // freed with the component
        EXPECT_EQ(offsets(0), zero);
        EXPECT_EQ(gains(0), unity);

        // A computation from images smaller than the buffers sets back the edits outside them.
        const auto expectComputedOnlyInsideTheImages = [&] {
            for (std::int32_t y = 0; y < kLines; ++y) {
                for (std::int32_t x = 0; x < kWidth; ++x) {
                    SCOPED_TRACE(::testing::Message() << "x " << x << " line " << y);
                    EXPECT_EQ(shading().offsetAt(0, x, y) == 0, x >= 3 || y >= 2);
                    EXPECT_EQ(shading().gainAt(0, x, y) == f.unity, x >= 5 || y >= 3);
                }
            }
        };
        writeLine(access, 3, 0, kWidth, 9.0f, 2.0f);
        ASSERT_EQ(setText(0, Operation::ShadingBlackFile, flat("b.tiff", 3, 2, 8, 1)), FG_OK);
        ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g.tiff", 5, 3, 8, 128)), FG_OK);
        ASSERT_EQ(set(0, Operation::ShadingGainCorrectionMode, kit::kShadingMaxRange), FG_OK);
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
        expectComputedOnlyInsideTheImages();
        writeLine(access, 3, 1, 2, 9.0f, 2.0f);
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
        EXPECT_EQ(shading().offsetAt(0, 1, 3), 0u);
        ASSERT_NE(shading().allocShading(0), nullptr);
        EXPECT_EQ(offsets(0), zero);
        EXPECT_EQ(gains(0), unity);

        // Entries changed through the records' buffer pointers are set back as well, uploaded or not:
        // beside a line's own edits and uploaded, by a record freed without an upload, before a
        // computation (outside its images).
        const auto poke = [&](void* buffer, std::size_t entry) {
            if (f.config.entryBits > 8) {
                static_cast<std::uint16_t*>(buffer)[entry] = 9;
            } else {
                static_cast<std::uint8_t*>(buffer)[entry] = 9;
            }
        };
        writeLine(access, 1, 2, 3, 7.0f, 1.5f);
        poke(access->offsetBuffer, kWidth + 6);
        poke(access->gainBuffer, 3 * kWidth);
        ASSERT_EQ(shading().freeAccess(access), FG_OK);
        ASSERT_NE(shading().allocShading(0), nullptr);
        EXPECT_EQ(offsets(0), zero);
        EXPECT_EQ(gains(0), unity);

        ShadingAccess* dropped = shading().allocShading(0);
        ASSERT_NE(dropped, nullptr);
        poke(dropped->offsetBuffer, 0);
        poke(dropped->gainBuffer, kWidth * kLines - 1);
        const std::size_t uploads = io_.writes.size();
        ASSERT_EQ(shading().freeShading(dropped), FG_OK);
        ASSERT_NE(shading().allocShading(0), nullptr);
        EXPECT_EQ(offsets(0), zero);
        EXPECT_EQ(gains(0), unity);
        EXPECT_EQ(io_.writes.size(), uploads) << "nothing was uploaded on the way";

        poke(access->offsetBuffer, kWidth * kLines - 1);
        poke(access->gainBuffer, 2 * kWidth + 7);
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
        expectComputedOnlyInsideTheImages();

        EXPECT_EQ(offsets(1), otherOffsets);
        EXPECT_EQ(gains(1), otherGains);
    }
}

// Catches resets that cost the buffers' size: records allocated and freed, each with a line written, and
// computations from a reference image of one line, on buffers of the full 16384 x 8192 entries. Clearing
// both buffers for each takes tens of milliseconds, 30 s and more in all; the pages written cost well
// under a millisecond each time (their copies dropped or refilled, a fault at each page's first write):
// about a second in all, a few under the sanitizers on a loaded machine. The computations' uploads are
// made to fail at their first step (no file is written).
TEST_F(ShadingResetTest, ResetsOnFullSizeBuffersCostWhatWasWritten) {
    make(kit::eightBitShading(kit::ShadingUploadLayout::OneFilePerBuffer));
    constexpr std::int32_t kFullWidth = 16384, kImageWidth = 65535;
    const std::vector<std::uint32_t> ramp = [] {
        std::vector<std::uint32_t> samples(kImageWidth);
        for (std::int32_t x = 0; x < kImageWidth; ++x) samples[static_cast<std::size_t>(x)] = 1 + x % 255;
        return samples;
    }();
    ASSERT_EQ(setText(0, Operation::ShadingGrayFile, image("line.tiff", kImageWidth, 1, 8, ramp)), FG_OK);
    ASSERT_EQ(set(0, Operation::ShadingGainCorrectionMode, kit::kShadingMaxRange), FG_OK);
    ASSERT_NE(shading().allocShading(0), nullptr);  // the buffers' first allocation

    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - started; };
    constexpr auto kBound = std::chrono::seconds(15);
    constexpr int kRecords = 1000, kComputations = 100;
    for (int i = 0; i < kRecords && elapsed() < kBound; ++i) {
        ShadingAccess* access = shading().allocShading(0);
        ASSERT_NE(access, nullptr);
        ASSERT_EQ(shading().getAccess(access), FG_OK);
        ASSERT_EQ(shading().setSubValueLine(access, kFullWidth - 1, 0, 5.0f), FG_OK);
        ASSERT_EQ(shading().writeActLine(access, i * 7 % 8192), FG_OK);
        ASSERT_EQ(shading().freeShading(access), FG_OK);
    }
    for (int i = 0; i < kComputations && elapsed() < kBound; ++i) {
        TempNames::failNth = 1;
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_ERR_INVALID_PARAMETER);
    }
    const auto taken = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed());
    EXPECT_LT(taken, kBound) << kRecords << " records and " << kComputations << " computations took "
                             << taken.count() << " ms";

    // The last computation's coefficients: line 0 from the image's first 16384 samples, the rest reset.
    for (std::int32_t x = 0; x < kFullWidth; ++x) {
        const double q = 1.0 / (ramp[static_cast<std::size_t>(x)] / 255.0) * 64.0 + 0.5;
        ASSERT_EQ(shading().gainAt(0, x, 0), q >= 256.0 ? 255u : static_cast<std::uint32_t>(q)) << x;
    }
    for (int i = 0; i < kRecords; ++i)
        ASSERT_EQ(shading().offsetAt(0, kFullWidth - 1, i * 7 % 8192), 0u) << "line " << i * 7 % 8192;
    EXPECT_EQ(shading().gainAt(0, 0, 1), 64u);
}

}  // namespace
}  // namespace tarv::test
