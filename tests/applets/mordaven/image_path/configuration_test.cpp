// Mordaven's camera configuration files: its 78 keys against the Bayer applets' table, the golden file's
// shape, what comes back through a load, and the files it refuses.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "image_path_fixture.h"
#include "mordaven/tables/tables.h"
#include "tarv/kit/single_camera_area/bayer_tables.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/config_text.h"

namespace mordaven_image_path_test {
namespace {

using tarv::kit::ConfigKeyRow;
using tarv::test_support::portSection;
using tarv::test_support::removeKeyInPort;
using tarv::test_support::replaceInPort;

// Catches a key lost, doubled or moved against the Bayer table (the white balance left out,
// FG_CUSTOM_BIT_SHIFT_RIGHT right after FG_BITALIGNMENT; its count, passes and routing are the conformance
// instance's rows).
TEST(MordavenConfigKeys, AreTheBayerKeysWithTheCustomShiftForTheWhiteBalance) {
    const auto& keys = tarv::mordaven::configKeys;
    std::vector<std::string> expected;
    for (const ConfigKeyRow& row : tarv::kit::single_camera_area::bayerConfigKeys) {
        if (std::strncmp(row.key, "FG_SCALINGFACTOR_", 17) != 0) expected.emplace_back(row.key);
        if (row.id == FG_BITALIGNMENT) expected.emplace_back("FG_CUSTOM_BIT_SHIFT_RIGHT");
    }
    std::vector<std::string> names;
    for (const ConfigKeyRow& row : keys) names.emplace_back(row.key);
    EXPECT_EQ(names, expected);
}

using MordavenConfiguration = tarv::test_support::WithConfigurationFiles<MordavenImagePath>;

// Catches a header of another version, keys outside "[Port A]", a key count other than 78 or the custom
// shift elsewhere than tenth.
TEST_P(MordavenConfiguration, SavedFileHoldsSeventyEightKeys) {
    const std::string text = save("shape.kxp");
    EXPECT_NE(text.find("Typ='Mordaven';\nVersion='2.4';\n"), std::string::npos);
    const std::string section = portSection(text, 0);
    std::vector<std::string> keys;
    std::size_t at = section.find('\n');
    while (at != std::string::npos && at + 1 < section.size()) {
        const std::size_t end = section.find('\n', at + 1);
        const std::string line = section.substr(at + 1, end - at - 1);
        if (!line.empty()) keys.push_back(line.substr(0, line.find('=')));
        at = end;
    }
    ASSERT_EQ(keys.size(), 78u);
    EXPECT_EQ(keys[8], "FG_BITALIGNMENT");
    EXPECT_EQ(keys[9], "FG_CUSTOM_BIT_SHIFT_RIGHT");
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                            [](const std::string& k) { return k.rfind("FG_SCALINGFACTOR_", 0) == 0; }),
              0);
}

// Catches values that do not come back through a load into a freshly started applet (the output path
// with its shift, the custom mode, the x window, the simulator width the file gives), and a second save
// that differs.
TEST_P(MordavenConfiguration, SaveLoadSaveIsIdentical) {
    ASSERT_EQ(setInt(FG_WIDTH, 2048), 0);
    ASSERT_EQ(setInt(FG_XOFFSET, 32), 0);
    ASSERT_EQ(setInt(FG_YOFFSET, 3), 0);
    ASSERT_EQ(setInt(FG_FORMAT, kGray12), 0);
    ASSERT_EQ(setInt(FG_BITALIGNMENT, kCustom), 0);
    ASSERT_EQ(setInt(FG_CUSTOM_BIT_SHIFT_RIGHT, 3), 0);
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.2), 0);
    ASSERT_EQ(setInt(FG_TRIGGEROUT_SELECT3, 2), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 2000), 0);
    const std::string first = save("first.kxp");

    restart();
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CUSTOM_BIT_SHIFT_RIGHT), 3);
    EXPECT_EQ(reg(kSelect), 1u);
    EXPECT_EQ(reg(kShift), 7u);  // 3 + 16 - 12
    EXPECT_EQ(reg(trash(1)), 0u);
    EXPECT_EQ(reg(kXLength0), 2080u);
    EXPECT_EQ(reg(kFrom), 2u);
    EXPECT_EQ(reg(kTo), 129u);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 2000);
    EXPECT_EQ(save("second.kxp"), first);
}

// Catches a file of another applet loaded (Lunderac's type check fails before any key is read) and a
// file without FG_CUSTOM_BIT_SHIFT_RIGHT that leaves the nine values stored before it in the cache while
// their handlers never ran.
TEST_P(MordavenConfiguration, RefusedFilesChangeNothing) {
    ASSERT_EQ(setInt(FG_WIDTH, 2048), 0);
    ASSERT_EQ(setInt(FG_FORMAT, kGray16), 0);
    const std::string text = save("mine.kxp");
    std::string lunderac = replaceInPort(text, 0, "FG_WIDTH=2048;", "FG_WIDTH=512;");
    lunderac.replace(lunderac.find("Typ='Mordaven';"), 15, "Typ='Lunderac';");
    lunderac.replace(lunderac.find("Version='2.4';"), 14, "Version='2.3';");
    simulatedBoard().clearTrace();
    EXPECT_EQ(load("lunderac.kxp", lunderac), -5000);

    std::string withoutShift = replaceInPort(text, 0, "FG_WIDTH=2048;", "FG_WIDTH=512;");
    withoutShift = replaceInPort(withoutShift, 0, "FG_FORMAT=1;", "FG_FORMAT=3;");
    withoutShift = replaceInPort(withoutShift, 0, "FG_YOFFSET=0;", "FG_YOFFSET=5;");
    withoutShift = removeKeyInPort(withoutShift, 0, "FG_CUSTOM_BIT_SHIFT_RIGHT");
    EXPECT_EQ(load("without_shift.kxp", withoutShift), -5000);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), 2048);
    EXPECT_EQ(get<std::int32_t>(FG_FORMAT), kGray16);
    EXPECT_EQ(get<std::int32_t>(FG_YOFFSET), 0);
    EXPECT_EQ(save("after.kxp"), text);
}

// Catches a default that does not reach its handler: the format step runs for FG_FORMAT, FG_BITALIGNMENT
// and FG_CUSTOM_BIT_SHIFT_RIGHT, each selecting path 0 with a shift of 8.
TEST_P(MordavenConfiguration, DefaultsRunTheFormatStepThreeTimes) {
    applet.reset();
    simulatedBoard().reset();
    applet =
        tarv::host::Applet::start(tarv::test_support::appletLibrary(TARV_APPLET_PATH), nullptr, 0, nullptr);
    ASSERT_NE(applet, nullptr);
    std::vector<std::uint64_t> shifts, selects;
    for (const Write& w : accepted()) {
        if (w.name == process(0, kShift)) shifts.push_back(w.value);
        if (w.name == process(0, kSelect)) selects.push_back(w.value);
    }
    EXPECT_EQ(shifts, (std::vector<std::uint64_t>{8, 8, 8}));
    EXPECT_EQ(selects, (std::vector<std::uint64_t>{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Port, MordavenConfiguration, testing::Values(0));

}  // namespace
}  // namespace mordaven_image_path_test
