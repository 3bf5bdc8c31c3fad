// Kalmirot's camera configuration files: its 80 keys against the gray single-camera applets' table, what
// comes back through a load, the white balance's order and number form, and the colour tables, which are
// neither saved nor loaded.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "colour_fixture.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/single_camera_area/bayer_tables.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/config_key_passes.h"
#include "tarv/test_support/config_text.h"
#include "tarv/test_support/scratch_dir.h"

namespace kalmirot_colour_test {
namespace {

using tarv::kit::ConfigKeyRow;
using tarv::test_support::portSection;
using tarv::test_support::replaceInPort;

bool sameRow(const ConfigKeyRow& a, const ConfigKeyRow& b) {
    return std::strcmp(a.key, b.key) == 0 && a.id == b.id && a.form == b.form && a.save == b.save &&
           a.load == b.load && a.appliedBy == b.appliedBy && a.onlyWhenId == b.onlyWhenId &&
           a.onlyWhenValue == b.onlyWhenValue;
}

// Catches a key lost, doubled or moved against the gray single-camera table (noise filter and the seven
// shading keys left out, white balance green, red, blue right after FG_PROCESSING_INVERT), a row saved or
// loaded otherwise than there, and pass counts other than 76 keys stored first and 66 handler steps.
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
    ASSERT_EQ(keys.size(), 80u);
    ASSERT_EQ(expected.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(sameRow(keys[i], expected[i])) << i << " " << keys[i].key << " / " << expected[i].key;
    EXPECT_STREQ(keys[32].key, "FG_SCALINGFACTOR_GREEN");
    EXPECT_STREQ(keys[34].key, "FG_SCALINGFACTOR_BLUE");
    const tarv::test_support::ConfigKeyPasses passes = tarv::test_support::configKeyPasses(keys);
    EXPECT_EQ(passes.written, 80);
    EXPECT_EQ(passes.firstPass, 76);
    EXPECT_EQ(passes.secondPass, 66);
}

using ConfigurationTest = tarv::test_support::WithConfigurationFiles<ColourTest>;

// Catches colour values that do not come back through a load into a freshly started applet (format and
// phase, output path, region, white balance, processing curve), a simulator width the file gives but the
// load leaves, and a second save that differs.
TEST_P(ConfigurationTest, SaveLoadSaveIsIdentical) {
    ASSERT_EQ(setInt(FG_PIXELFORMAT, 818), 0);  // BayerGB10
    ASSERT_EQ(setInt(FG_WIDTH, 2048), 0);
    ASSERT_EQ(setInt(FG_XOFFSET, 32), 0);
    ASSERT_EQ(setInt(FG_YOFFSET, 3), 0);
    ASSERT_EQ(setInt(FG_FORMAT, 5), 0);
    ASSERT_EQ(setInt(FG_BITALIGNMENT, 0), 0);
    ASSERT_EQ(setReal(FG_SCALINGFACTOR_RED, 1.5), 0);
    ASSERT_EQ(setReal(FG_SCALINGFACTOR_BLUE, 3.9990234375), 0);
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.2), 0);
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    ASSERT_EQ(setInt(FG_TRIGGEROUT_SELECT3, 2), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 2000), 0);
    const std::string first = save("first.kxp");

    restart();
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), 818);
    EXPECT_EQ(reg("Bayer_Bayer_BayerInit"), 2u);  // GB at an odd y offset
    EXPECT_EQ(reg("To10Bit_Enable10Bit_SelectSource"), 1u);
    EXPECT_EQ(reg("ROI_X_Offset"), 7u);
    EXPECT_EQ(reg("OutputFormat_FG_FORMAT_SelectSource"), 2u);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_BLUE), 3.9990234375);
    EXPECT_EQ(boardTable(2)[0], 1023u);  // inverted
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 2000);
    EXPECT_EQ(save("second.kxp"), first);
}

// Catches white-balance factors applied in another order than green, red, blue, or written with more or
// fewer than 12 significant digits; the handler gets the value as the file holds it.
TEST_P(ConfigurationTest, WhiteBalanceLoadsGreenRedBlueWithTwelveDigits) {
    ASSERT_EQ(setReal(FG_SCALINGFACTOR_RED, 1.23456789012345), 0);
    const std::string text = save("digits.kxp");
    EXPECT_NE(portSection(text, 0).find("\nFG_SCALINGFACTOR_RED=1.23456789012;\n"), std::string::npos);

    restart();
    simulatedBoard().clearTrace();
    ASSERT_EQ(load("digits_copy.kxp",
                   replaceInPort(text, 0, "FG_SCALINGFACTOR_GREEN=1;", "FG_SCALINGFACTOR_GREEN=2;")),
              0);
    std::vector<std::string> gains;
    for (const auto& e : simulatedBoard().writes()) {
        if (e.name.find("Coefficient") != std::string::npos) gains.push_back(e.name);
    }
    EXPECT_EQ(gains, (std::vector<std::string>{process(port(), "Bayer_White_GreenCoefficient"),
                                               process(port(), "Bayer_White_RedCoefficient"),
                                               process(port(), "Bayer_White_BlueCoefficient")}));
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_RED), 1.23456789012);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_GREEN), 2.0);
    EXPECT_EQ(simulatedBoard().read<double>(process(port(), "Bayer_White_RedCoefficient"), port()),
              1.23456789012);
}

// Catches colour tables saved or loaded with the file: an edited entry is not in the file, and a load
// rebuilds the tables from the processing values it holds.
TEST_P(ConfigurationTest, ColourTablesAreNeitherSavedNorLoaded) {
    const std::string before = save("before.kxp");
    ElementAccess32 edit{77, 5};
    ASSERT_EQ(applet->setParameterWithType(FG_LUT_VALUE_GREEN, &edit, port(), 4098), 0);
    EXPECT_EQ(save("edited.kxp"), before);
    EXPECT_EQ(before.find("LUT_VALUE"), std::string::npos);
    ASSERT_EQ(load("before_copy.kxp", before), 0);
    EXPECT_EQ(table(1)[5], 5u);
    EXPECT_EQ(boardTable(1)[5], 5u);
}

INSTANTIATE_TEST_SUITE_P(Port, ConfigurationTest, testing::Values(0));

}  // namespace
}  // namespace kalmirot_colour_test
