// Istrevan's shading through the exports on the simulated board at full size: one computation from
// reference images of different sizes, with the mean value normalisation, loaded by the board as even/odd
// byte files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/even_odd_shading_session.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::simulatedBoard;

// 16-bit entries: each goes to its file as two samples.
class IstrevanShading : public tarv::test_support::EvenOddShadingSession {
  protected:
    IstrevanShading() : EvenOddShadingSession(2) {}
};

constexpr std::int32_t kMeanValue = 1;  // FG_SHADING_GAIN_CORRECTION_MODE

// Catches 8-bit black levels scaled other than to 12-bit levels with 4 fraction bits (the same v * 256 as
// a 10-bit applet's), a mean normalisation on another full scale than 4095 or not stored, gains of pixels
// without black taken from a black of their neighbour, a gray equal to black not marked, another upload
// order, and entries outside the images other than offset 0 and gain 1.0.
TEST_F(IstrevanShading, MeanValueNormalisationOnTwelveBitLevels) {
    const std::string black = image("black.tiff", 1, 1, 8, [](std::int32_t, std::int32_t) { return 4; });
    const std::uint32_t grays[] = {4, 255};
    const std::string gray =
        image("gray.tiff", 2, 1, 8, [&](std::int32_t x, std::int32_t) { return grays[x]; });
    ASSERT_EQ(applet->setText(FG_SHADING_BLACK_FILENAME, black.c_str(), 0), 0);
    ASSERT_EQ(applet->setText(FG_SHADING_GRAY_FILENAME, gray.c_str(), 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kMeanValue, 0), 0);
    ASSERT_EQ(spotLine(0, 4), 0);
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->set(FG_SHADING_APPLY_SETTINGS, 1, 0), 0);
    expectUpload();
    double normalisation = 0;
    ASSERT_EQ(applet->get(FG_SHADING_GAIN_NORMALIZATION_VALUE, &normalisation, 0), FG_OK);
    // The corrected levels 0 and 1 have the mean 0.5: 2047.5 of 4095.
    EXPECT_EQ(normalisation, 2047.5);
    EXPECT_EQ(loadedEntries(0, 4), (std::vector<std::uint32_t>{1024, 0, 0, 0}));
    EXPECT_EQ(loadedEntries(1, 4), (std::vector<std::uint32_t>{65535, 2048, 4096, 4096}));
}

}  // namespace
