// The Bayer applets' configuration keys (Kalmirot's and Lunderac's): the gray single-camera applets' table
// with the white balance in place of the noise filter and shading.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/single_camera_area/bayer_tables.h"

namespace kalmirot_colour_test {
namespace {

using tarv::kit::ConfigKeyRow;
using namespace tarv::kit::fg;

bool sameRow(const ConfigKeyRow& a, const ConfigKeyRow& b) {
    return std::strcmp(a.key, b.key) == 0 && a.id == b.id && a.form == b.form && a.save == b.save &&
           a.load == b.load && a.appliedBy == b.appliedBy && a.onlyWhenId == b.onlyWhenId &&
           a.onlyWhenValue == b.onlyWhenValue;
}

// Catches a key lost, doubled or moved against the gray single-camera table (noise filter and the seven
// shading keys left out, white balance green, red, blue right after FG_PROCESSING_INVERT), and a row saved
// or loaded otherwise than there (the count, passes and spot keys are Kalmirot's conformance rows).
TEST(KalmirotConfigKeys, AreTheSingleCameraKeysWithWhiteBalanceInPlaceOfShading) {
    const auto& keys = tarv::kit::single_camera_area::bayerConfigKeys;
    const std::vector<std::int32_t> leftOut = {FG_NOISEFILTER,
                                               FG_SHADING_ENABLE,
                                               FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE,
                                               FG_SHADING_BLACK_FILENAME,
                                               FG_SHADING_GRAY_FILENAME,
                                               FG_SHADING_GAIN_CORRECTION_MODE,
                                               FG_SHADING_GAIN_NORMALIZATION_VALUE,
                                               FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD};
    std::vector<ConfigKeyRow> expected;
    for (const ConfigKeyRow& row : tarv::kit::single_camera_area::configKeys) {
        bool dropped = false;
        for (std::int32_t id : leftOut) dropped = dropped || row.id == id;
        if (!dropped) expected.push_back(row);
        if (row.id == FG_PROCESSING_INVERT) {
            for (const ConfigKeyRow& gain : tarv::kit::rows::bayerWhiteBalanceKeys) expected.push_back(gain);
        }
    }
    ASSERT_EQ(expected.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(sameRow(keys[i], expected[i])) << i << " " << keys[i].key << " / " << expected[i].key;
}

}  // namespace
}  // namespace kalmirot_colour_test
