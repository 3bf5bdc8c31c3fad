// Dovrakel's defaults and configuration keys: the row counts and passes of a port, and the rows where
// Dovrakel differs from the area-scan applets it shares its row groups with.
#include <gtest/gtest.h>

#include <cstdint>

#include "dovrakel/tables/tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/config_key_passes.h"

namespace dovrakel_complete_test {
namespace {

using namespace tarv::kit::fg;
using tarv::dovrakel::configKeys;
using tarv::dovrakel::defaultRows;
using Load = tarv::kit::ConfigLoad;
using Save = tarv::kit::ConfigSave;

// Catches a default lost, reordered or given as the wrong form: the Bayer pixel format first (before the
// offsets), the colour format, the white balance after the table type, the four generators' widths.
TEST(DovrakelTables, Defaults) {
    using Form = tarv::kit::ValueForm;
    ASSERT_EQ(defaultRows.size(), 63u);
    EXPECT_EQ(defaultRows[0].id, FG_PIXELFORMAT);
    EXPECT_EQ(defaultRows[0].int32, 785);
    EXPECT_EQ(defaultRows[7].id, FG_FORMAT);
    EXPECT_EQ(defaultRows[7].int32, 2);
    EXPECT_EQ(defaultRows[17].id, FG_LUT_TYPE);
    EXPECT_EQ(defaultRows[18].id, FG_SCALINGFACTOR_GREEN);
    EXPECT_EQ(defaultRows[20].id, FG_SCALINGFACTOR_BLUE);
    EXPECT_EQ(defaultRows[20].form, Form::Double);
    EXPECT_EQ(defaultRows[20].real, 1.0);
    EXPECT_EQ(defaultRows[21].id, FG_AREATRIGGERMODE);
    EXPECT_EQ(defaultRows[36].id, FG_TRIGGER_PULSEFORMGEN0_WIDTH);
    EXPECT_EQ(defaultRows[36].real, 4000.0);
    EXPECT_EQ(defaultRows[48].id, FG_TRIGGER_PULSEFORMGEN3_WIDTH);
    EXPECT_EQ(defaultRows[48].real, 4.0);
    EXPECT_EQ(defaultRows[57].id, FG_TRIGGERCAMERA_GPO7);
    EXPECT_EQ(defaultRows[62].id, FG_TRIGGEROUT_STATS_SOURCE);
}

// Catches a key that the first pass stores or the second pass applies although it should not, or the
// reverse: 76 keys, 72 stored first, 62 handler calls, the simulator values re-applied after the select
// mode, and the rates saved as requested outside their own select mode.
TEST(DovrakelTables, ConfigurationKeys) {
    ASSERT_EQ(configKeys.size(), 76u);
    const tarv::test_support::ConfigKeyPasses passes = tarv::test_support::configKeyPasses(configKeys);
    EXPECT_EQ(passes.firstPass, 72);
    EXPECT_EQ(passes.secondPass, 62);
    EXPECT_EQ(configKeys[10].id, FG_CAMERASIMULATOR_WIDTH);
    EXPECT_EQ(configKeys[10].load, Load::StoredThenHandler);
    EXPECT_EQ(configKeys[18].id, FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    EXPECT_EQ(configKeys[18].save, Save::GetterWhile);
    EXPECT_EQ(configKeys[19].id, FG_CAMERASIMULATOR_LINERATE);
    EXPECT_EQ(configKeys[19].load, Load::StoredThenHandler);
    EXPECT_EQ(configKeys[19].onlyWhenValue, 1);
    EXPECT_EQ(configKeys[20].id, FG_CAMERASIMULATOR_FRAMERATE);
    EXPECT_EQ(configKeys[20].save, Save::GetterWhile);
    EXPECT_EQ(configKeys[20].load, Load::StoredThenHandler);
    EXPECT_EQ(configKeys[20].onlyWhenValue, 2);
    EXPECT_EQ(configKeys[32].id, FG_SCALINGFACTOR_GREEN);
    EXPECT_EQ(configKeys[34].id, FG_SCALINGFACTOR_BLUE);
    EXPECT_EQ(configKeys[35].id, FG_AREATRIGGERMODE);
    EXPECT_EQ(configKeys[35].load, Load::HandlerOnly);
    EXPECT_EQ(configKeys[75].id, FG_TRIGGEROUT_STATS_SOURCE);
}

}  // namespace
}  // namespace dovrakel_complete_test
