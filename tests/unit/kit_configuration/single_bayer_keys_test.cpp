// The configuration keys of the one-camera Bayer applets, cross-checked against the gray single-camera
// applets' table they are made from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/configuration_keys.h"
#include "tarv/kit/single_camera_area/tables.h"

namespace tarv::test {
namespace {

using kit::ConfigKeyRow;
using kit::ConfigLoad;
using namespace kit::fg;

bool sameRow(const ConfigKeyRow& a, const ConfigKeyRow& b) {
    return std::strcmp(a.key, b.key) == 0 && a.id == b.id && a.form == b.form && a.save == b.save &&
           a.load == b.load && a.appliedBy == b.appliedBy && a.onlyWhenId == b.onlyWhenId &&
           a.onlyWhenValue == b.onlyWhenValue;
}

// Catches a key lost, doubled or moved against the gray table (noise filter and shading left out, the
// white balance green, red, blue right after FG_PROCESSING_INVERT), a row whose save or load differs from
// the gray table's, and pass counts other than 76 keys read first and 66 applied by their handlers.
TEST(SingleBayerCameraKeys, AreTheGrayKeysWithWhiteBalanceInPlaceOfShading) {
    const auto& keys = kit::rows::singleBayerCameraKeys;
    ASSERT_EQ(keys.size(), 80u);
    const std::vector<std::int32_t> leftOut = {FG_NOISEFILTER,
                                               FG_SHADING_ENABLE,
                                               FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE,
                                               FG_SHADING_BLACK_FILENAME,
                                               FG_SHADING_GRAY_FILENAME,
                                               FG_SHADING_GAIN_CORRECTION_MODE,
                                               FG_SHADING_GAIN_NORMALIZATION_VALUE,
                                               FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD};
    std::vector<ConfigKeyRow> expected;
    for (const ConfigKeyRow& row : kit::single_camera_area::configKeys) {
        bool dropped = false;
        for (std::int32_t id : leftOut) dropped = dropped || row.id == id;
        if (!dropped) expected.push_back(row);
        if (row.id == FG_PROCESSING_INVERT) {
            for (const ConfigKeyRow& gain : kit::rows::whiteBalanceKeys) expected.push_back(gain);
        }
    }
    ASSERT_EQ(expected.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(sameRow(keys[i], expected[i])) << i << " " << keys[i].key << " / " << expected[i].key;
    }
    EXPECT_STREQ(keys[32].key, "FG_SCALINGFACTOR_GREEN");
    EXPECT_STREQ(keys[33].key, "FG_SCALINGFACTOR_RED");
    EXPECT_STREQ(keys[34].key, "FG_SCALINGFACTOR_BLUE");
    EXPECT_EQ(keys[33].load, ConfigLoad::Handler);
    int firstPass = 0, handlers = 0;
    for (const ConfigKeyRow& row : keys) {
        firstPass += row.load != ConfigLoad::Skip && row.load != ConfigLoad::HandlerOnly;
        handlers += row.load == ConfigLoad::Handler || row.load == ConfigLoad::HandlerOnly;
    }
    EXPECT_EQ(firstPass, 76);
    EXPECT_EQ(handlers, 66);
}

}  // namespace
}  // namespace tarv::test
