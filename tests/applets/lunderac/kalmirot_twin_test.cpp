// Lunderac is Kalmirot at 12 bits: both take the single-camera set's Bayer form. Both libraries, started
// side by side on the simulated board, answer the same through their exports for the registry, the
// read-only and SDK-answered ids, the tree (but Lunderac's own rows) and Info's enumeration names (but the
// pixel formats); Lunderac's definition holds the Bayer form's shared tables themselves, not copies.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "lunderac/definition.h"
#include "lunderac/tables/tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/twin_applets.h"

namespace {

using namespace tarv::kit::fg;
namespace area = tarv::kit::single_camera_area;

class LunderacAsKalmirot : public tarv::test_support::TwinAppletTest {
  protected:
    LunderacAsKalmirot() : TwinAppletTest(KALMIROT_LIBRARY_PATH) {}
};

// Catches a registry row of Lunderac's (index, name, id, description byte for byte) that is not Kalmirot's
// (its length is the conformance instance's row).
TEST_F(LunderacAsKalmirot, RegistryIsKalmirots) {
    const std::vector<std::string> rows = tarv::test_support::registryRows(*mine);
    EXPECT_EQ(rows, tarv::test_support::registryRows(*twin));
}

// Catches a read-only id of Kalmirot's that Lunderac lets be written (or the reverse), and an id the SDK
// answers for one applet but not the other (which ids, the conformance instance's rows).
TEST_F(LunderacAsKalmirot, ReadOnlyAndForwardedIds) {
    // One at a time on the board whose trace shows the SDK's calls.
    const tarv::test_support::Routes mine = tarv::test_support::routes(*this->mine);
    this->mine.reset();
    twin = tarv::test_support::startApplet(0, nullptr, twinLibrary());
    ASSERT_NE(twin, nullptr);
    const tarv::test_support::Routes theirs = tarv::test_support::routes(*twin);
    EXPECT_EQ(mine.readOnly, theirs.readOnly);
    EXPECT_EQ(mine.forwarded, theirs.forwarded);
    EXPECT_FALSE(mine.forwarded.empty());
    EXPECT_FALSE(mine.readOnly.empty());
}

// Catches a category, node or field of the two trees, walked side by side from their roots, that differs
// outside Lunderac's own rows, and an own row that no longer differs: the gain to 4096, three tables of
// 4096 entries up to 4095, the width to 16384 and twelve pixel formats (whose entries tree_test.cpp
// checks). Start-up moves the limits of Kalmirot's region (offsets, height) and of each simulator's rates
// by its clock (checked by the simulator tests).
TEST_F(LunderacAsKalmirot, TreeIsKalmirotsButItsOwnRows) {
    EXPECT_EQ(tarv::test_support::treeDifferencesBut(
                  twin->parameterInfo(0), mine->parameterInfo(0),
                  {" FG_XOFFSET max: ", " FG_YOFFSET max: ", " FG_HEIGHT max: ",
                   " FG_CAMERASIMULATOR_PIXEL_FREQUENCY max: ", " FG_CAMERASIMULATOR_LINERATE max: ",
                   " FG_CAMERASIMULATOR_FRAMERATE max: ", " FG_PIXELFORMAT entry "}),
              (std::vector<std::string>{
                  "/Processing/Gain FG_PROCESSING_GAIN max: 1024 / 4096",
                  "/Lookup Table/Red LUT Values FG_LUT_VALUE_RED max: 1023 / 4095",
                  "/Lookup Table/Red LUT Values FG_LUT_VALUE_RED count: 1024 / 4096",
                  "/Lookup Table/Green LUT Values FG_LUT_VALUE_GREEN max: 1023 / 4095",
                  "/Lookup Table/Green LUT Values FG_LUT_VALUE_GREEN count: 1024 / 4096",
                  "/Lookup Table/Blue LUT Values FG_LUT_VALUE_BLUE max: 1023 / 4095",
                  "/Lookup Table/Blue LUT Values FG_LUT_VALUE_BLUE count: 1024 / 4096",
                  "/ROI/Width FG_WIDTH max: 16368 / 16384",
                  "/CoaXPress/Pixel Format FG_PIXELFORMAT entryCount: 8 / 12",
              }));
}

// Catches an enumeration name Info answers with another value, or answers on one side only, outside the
// pixel formats: every name of the Bayer form's tables.
TEST(LunderacInfoAsKalmirot, EnumerationNamesButThePixelFormats) {
    const auto tables = area::bayerEnumerationTables({}, area::bayerColourFormatEntries);
    std::size_t names = 0;
    for (std::size_t t = 1; t < tables.size(); ++t) {
        for (const tarv::kit::EnumerationEntry& entry : tables[t]) {
            SCOPED_TRACE(entry.fgName);
            std::string name = entry.fgName;
            const std::int32_t mine =
                tarv::test_support::appletUnderTest()->exports().Info(4352, 0, 0, name.data(), nullptr);
            EXPECT_EQ(mine, tarv::test_support::appletLibrary(KALMIROT_LIBRARY_PATH)
                                ->exports()
                                .Info(4352, 0, 0, name.data(), nullptr));
            EXPECT_EQ(mine, entry.value);
            ++names;
        }
    }
    EXPECT_EQ(names, 61u);  // 65 insertions after the twelve formats; PULSEGEN0 to 3 twice
}

// Catches a shared table copied into Lunderac (or one of Lunderac's own in its place): the registry,
// dispatch rows and configuration keys are the Bayer form's own, the 67 defaults and the enumerations but
// the pixel formats are those the Bayer form makes for BayerGR8.
TEST(LunderacTables, SharedRowsAreTheBayerForms) {
    const tarv::kit::AppletDefinition& d = tarv::lunderac::definition();
    EXPECT_EQ(d.parameters.rows, area::bayerParameterRegistry.data());
    EXPECT_EQ(d.dispatch.rows, area::bayerDispatchRows.data());
    EXPECT_EQ(d.configKeys.rows, area::bayerConfigKeys.data());
    const auto defaults = area::bayerDefaultRows(785);
    ASSERT_EQ(d.defaults.size(), defaults.size());
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.defaults[i].id, defaults[i].id);
        EXPECT_EQ(d.defaults[i].form, defaults[i].form);
        EXPECT_EQ(d.defaults[i].int32, defaults[i].int32);
        EXPECT_EQ(d.defaults[i].real, defaults[i].real);
    }
    const auto enumerations = area::bayerEnumerationTables({}, area::bayerColourFormatEntries);
    ASSERT_EQ(d.enumerations.size(), enumerations.size());
    EXPECT_EQ(d.enumerations[0].rows, tarv::lunderac::pixelFormatBayer12Entries);
    for (std::size_t t = 1; t < enumerations.size(); ++t) {
        EXPECT_EQ(d.enumerations[t].rows, enumerations[t].rows) << t;
        EXPECT_EQ(d.enumerations[t].size(), enumerations[t].size()) << t;
    }
}

}  // namespace
