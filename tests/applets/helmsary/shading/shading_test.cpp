// Helmsary's shading through the exports on the simulated board at full size: coefficients computed from
// reference images and loaded by the board as even/odd byte files, and the shading access record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gatrix_sim.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/even_odd_shading_session.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::simulatedBoard;

constexpr std::int32_t kMaxRange = 2;  // FG_SHADING_GAIN_CORRECTION_MODE

// 16-bit entries: each goes to its file as two samples.
class HelmsaryShading : public tarv::test_support::EvenOddShadingSession {
  protected:
    HelmsaryShading() : EvenOddShadingSession(2) {}
};

// Catches 8-bit reference images giving other offsets, dead marks or gains than the 16-bit format asks
// (offset v * 256, mark 65535 for black above the threshold or gray below 2^8 - 1 - T, full-range gains
// 255 / (gray - black) * 4096, unity outside the images), files split or named otherwise, files or gatrix
// buffers left behind.
TEST_F(HelmsaryShading, EightBitReferenceImagesReachTheBoard) {
    computeFromEightBitImages(16);
    // Columns 4 and 5 are dark in the gray image (below 245): dead too.
    EXPECT_EQ(loadedEntries(0, 8),
              (std::vector<std::uint32_t>{1024, 65535, 1280, 65535, 65535, 65535, 0, 0}));
    // 1 / (251 / 255) -> 4161; 1 / (244 / 255) -> 4281; 1 / (240 / 255) -> 4352; 1 / (239 / 255) -> 4370;
    // 128 / 255 -> 8160; a zero difference -> 65535; outside: 4096.
    EXPECT_EQ(loadedEntries(1, 8),
              (std::vector<std::uint32_t>{4161, 4281, 4352, 4370, 8160, 65535, 4096, 4096}));
}

// Catches 16-bit reference images scaled as 8-bit ones: offsets v (65535 capped at 65534), full-range gains
// from the 16-bit scale.
TEST_F(HelmsaryShading, SixteenBitReferenceImagesReachTheBoard) {
    const std::uint32_t blacks[] = {1000, 65535, 0, 0}, grays[] = {65535, 65535, 32768, 65535};
    const std::string black =
        image("black16.tiff", 4, 1, 16, [&](std::int32_t x, std::int32_t) { return blacks[x]; });
    const std::string gray =
        image("gray16.tiff", 4, 1, 16, [&](std::int32_t x, std::int32_t) { return grays[x]; });
    ASSERT_EQ(applet->setText(FG_SHADING_BLACK_FILENAME, black.c_str(), 0), 0);
    ASSERT_EQ(applet->setText(FG_SHADING_GRAY_FILENAME, gray.c_str(), 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kMaxRange, 0), 0);
    ASSERT_EQ(spotLine(0, 8), 0);
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->set(FG_SHADING_ENABLE, 1, 0), 0);
    expectUpload();
    EXPECT_EQ(loadedEntries(0, 4), (std::vector<std::uint32_t>{1000, 65534, 0, 0}));
    // 1 / (64535 / 65535) -> 4159; gray equal to black -> 65535; 32768 / 65535 -> 8192; 1 -> 4096.
    EXPECT_EQ(loadedEntries(1, 4), (std::vector<std::uint32_t>{4159, 65535, 8192, 4096}));
}

// Catches a record that works before access is acquired, lines outside the buffer accepted, line values
// converted wrongly on the last line, a release that does not upload, and release failures misreported:
// a failing image write (-1) and a failing gain load (the SDK's code, the offsets loaded).
TEST_F(HelmsaryShading, AccessRecordEditsAndUploads) {
    ShadingAccess* access =
        editLastLine({{0, 2.5f, false, 1.5f}, {1, -1.0f, false, 16.0f}, {2, 3.0f, true, std::nullopt}}, 8);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(loadedEntries(0, 4), (std::vector<std::uint32_t>{160, 0, 65535, 0}));
    EXPECT_EQ(loadedEntries(1, 4), (std::vector<std::uint32_t>{6144, 65535, 4096, 4096}));

    ASSERT_EQ(applet->shadGetAccess(access), 0);
    ASSERT_EQ(gatrix_sim_fail(GATRIX_SIM_WRITE, 1, -2), 0);
    EXPECT_EQ(applet->shadFreeAccess(access), FG_ERR_IMAGE_WRITE_FAILED);
    gatrix_sim_reset();

    ASSERT_EQ(applet->shadGetAccess(access), 0);
    simulatedBoard().failSet(loadRegister(1), 1, -2077);
    simulatedBoard().clearTrace();
    EXPECT_EQ(applet->shadFreeAccess(access), -2077);
    EXPECT_EQ(simulatedBoard().writeCount(loadRegister(0), 0), 2) << "the offsets were loaded again";
    EXPECT_EQ(applet->freeShading(access), 0);
}

}  // namespace
