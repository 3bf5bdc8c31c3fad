// Elvanor's defaults and configuration keys: the row counts and passes of a port, and the rows where the
// line-scan order and Elvanor's own rows stand.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rgb_line_scan/tables.h"
#include "tarv/test_support/config_key_passes.h"

namespace {

using namespace tarv::kit::fg;
using tarv::kit::rgb_line_scan::configKeys;
using tarv::kit::rgb_line_scan::defaultRows;
using Form = tarv::kit::ValueForm;
using Load = tarv::kit::ConfigLoad;
using Save = tarv::kit::ConfigSave;

struct DefaultSpot {
    std::size_t index;
    std::int32_t id;
    Form form;
    double value;
};

// Catches a default lost, reordered, given another value or passed in the wrong form: the RGB pixel
// format first, the image selector before the region, mirroring off, the colour format, line-rate mode,
// the three gains as doubles before the table type, the trigger's times as doubles, the outputs last.
TEST(ElvanorTables, Defaults) {
    ASSERT_EQ(defaultRows.size(), 51u);
    const DefaultSpot spots[] = {
        {0, FG_PIXELFORMAT, Form::Int32, 1025},
        {3, FG_IMG_SELECT_PERIOD, Form::Int32, 1},
        {5, FG_WIDTH, Form::Int32, 1024},
        {9, FG_REVERSE_X, Form::Int32, 0},
        {10, FG_FORMAT, Form::Int32, 2},
        {11, FG_BITALIGNMENT, Form::Int32, 1},
        {16, FG_CAMERASIMULATOR_SELECT_MODE, Form::Int32, 1},
        {17, FG_CAMERASIMULATOR_TRIGGER_MODE, Form::Int32, 0},
        {18, FG_SCALINGFACTOR_RED, Form::Double, 1.0},
        {19, FG_SCALINGFACTOR_BLUE, Form::Double, 1.0},
        {20, FG_SCALINGFACTOR_GREEN, Form::Double, 1.0},
        {21, FG_LUT_TYPE, Form::Int32, 3},
        {22, FG_LINETRIGGERMODE, Form::Int32, 1},
        {26, FG_LINETRIGGERDEBOUNCING, Form::Double, 0.112},
        {31, FG_SHAFTENCODERINSRC, Form::Int32, 2},
        {35, FG_LINEPERIODE, Form::Double, 200.0},
        {36, FG_LINEEXPOSURE, Form::Double, 19.0},
        {38, FG_LINETRIGGERDELAY, Form::Double, 0.0},
        {42, FG_IMGTRIGGER_ASYNC_HEIGHT, Form::Int32, 1024},
        {46, FG_IMGTRIGGERDEBOUNCING, Form::Double, 0.112},
        {49, FG_SETSOFTWARETRIGGER, Form::Int32, 0},
        {50, FG_DIGIO_OUTPUT, Form::Int32, 3},
    };
    for (const DefaultSpot& spot : spots) {
        SCOPED_TRACE(spot.index);
        const tarv::kit::DefaultRow& row = defaultRows[spot.index];
        EXPECT_EQ(row.id, spot.id);
        EXPECT_EQ(row.form, spot.form);
        EXPECT_EQ(spot.form == Form::Double ? row.real : row.int32, spot.value);
    }
}

struct KeySpot {
    std::size_t index;
    std::int32_t id;
    Save save;
    Load load;
    std::int32_t appliedBy;
};

// Catches a key that the first pass stores or the second pass applies although it should not, or the
// reverse: 66 keys, 63 read by the first pass, 51 handler calls; the simulator's values applied by the
// select mode (the width and, in their modes, the line and frame rates again after it), the processing values
// and file by the table type, the live readings saved, the read-only values never loaded.
TEST(ElvanorTables, ConfigurationKeys) {
    ASSERT_EQ(configKeys.size(), 66u);
    const tarv::test_support::ConfigKeyPasses passes = tarv::test_support::configKeyPasses(configKeys);
    EXPECT_EQ(passes.firstPass, 63);
    EXPECT_EQ(passes.secondPass, 51);
    const KeySpot spots[] = {
        {3, FG_IMG_SELECT_PERIOD, Save::Cached, Load::Handler, 0},
        {9, FG_REVERSE_X, Save::Cached, Load::Handler, 0},
        {13, FG_CAMERASIMULATOR_WIDTH, Save::Getter, Load::StoredThenHandler, FG_CAMERASIMULATOR_SELECT_MODE},
        {14, FG_CAMERASIMULATOR_LINE_GAP, Save::GetterWhile, Load::Stored, FG_CAMERASIMULATOR_SELECT_MODE},
        {20, FG_CAMERASIMULATOR_SELECT_MODE, Save::Cached, Load::Handler, 0},
        {21, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, Save::GetterWhile, Load::Stored,
         FG_CAMERASIMULATOR_SELECT_MODE},
        {22, FG_CAMERASIMULATOR_LINERATE, Save::GetterWhile, Load::StoredThenHandler,
         FG_CAMERASIMULATOR_SELECT_MODE},
        {23, FG_CAMERASIMULATOR_FRAMERATE, Save::GetterWhile, Load::StoredThenHandler,
         FG_CAMERASIMULATOR_SELECT_MODE},
        {25, FG_CAMERASIMULATOR_ACTIVE, Save::Getter, Load::Skip, 0},
        {26, FG_CAMERASIMULATOR_PASSIVE, Save::Getter, Load::Skip, 0},
        {27, FG_SCALINGFACTOR_RED, Save::Cached, Load::Handler, 0},
        {28, FG_SCALINGFACTOR_BLUE, Save::Cached, Load::Handler, 0},
        {29, FG_SCALINGFACTOR_GREEN, Save::Cached, Load::Handler, 0},
        {30, FG_LUT_TYPE, Save::Cached, Load::Handler, 0},
        {31, FG_LUT_CUSTOM_FILE, Save::Cached, Load::Stored, FG_LUT_TYPE},
        {35, FG_PROCESSING_INVERT, Save::Cached, Load::Stored, FG_LUT_TYPE},
        {36, FG_LINETRIGGERMODE, Save::Cached, Load::Handler, 0},
        {48, FG_SHAFTENCODER_COMPENSATION_COUNT, Save::Getter, Load::Handler, 0},
        {53, FG_IMGTRIGGERMODE, Save::Cached, Load::Handler, 0},
        {64, FG_DIGIO_OUTPUT, Save::Cached, Load::Handler, 0},
        {65, FG_DIGIO_INPUT, Save::Getter, Load::Skip, 0},
    };
    for (const KeySpot& spot : spots) {
        SCOPED_TRACE(spot.index);
        const tarv::kit::ConfigKeyRow& key = configKeys[spot.index];
        EXPECT_EQ(key.id, spot.id);
        EXPECT_EQ(key.save, spot.save);
        EXPECT_EQ(key.load, spot.load);
        EXPECT_EQ(key.appliedBy, spot.appliedBy);
    }
    EXPECT_EQ(configKeys[23].onlyWhenId, FG_CAMERASIMULATOR_SELECT_MODE);
    EXPECT_EQ(configKeys[23].onlyWhenValue, 2);  // FG_FRAMERATE
    EXPECT_EQ(configKeys[31].form, tarv::kit::ConfigForm::Text);
    EXPECT_EQ(configKeys[40].form, tarv::kit::ConfigForm::Double);  // FG_LINETRIGGERDEBOUNCING
}

}  // namespace
