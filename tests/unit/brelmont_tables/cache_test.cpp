/*
 * Spot-checks the start-value table of cached parameters: each listed id must have a row with the
 * expected form, element count and start value, and an id with no cached value must have no row.
 */
#include "brelmont/tables/tables.h"
#include "tarv/kit/fg_ids.h"

#include <gtest/gtest.h>

namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;
using tarv::kit::CacheForm;
using tarv::kit::CacheRow;

// Linear search that returns the first row with the id, or nullptr when there is none.
const CacheRow* find(int32_t id) {
    for (const auto& row : cacheStartValues)
        if (row.id == id) return &row;
    return nullptr;
}

// Catches start values, forms or array lengths copied wrongly (they are the state when defaults are skipped).
TEST(BrelmontCache, SpotStartValues) {
    struct Case {
        int32_t id;
        CacheForm form;
        int32_t count;
        double start;
    };
    const Case cases[] = {
        {FG_PIXELFORMAT, CacheForm::Int32, 1, 257},
        {FG_TIMEOUT, CacheForm::Int32, 1, 1000000},
        {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, CacheForm::Double, 1, 40.0},
        {FG_CAMERASIMULATOR_LINERATE, CacheForm::Double, 1, 10240.0},
        {FG_LUT_VALUE, CacheForm::UInt32Array, 256, 0},
        {FG_LUT_SAVE_FILE, CacheForm::Text, 1, 0},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, CacheForm::Double, 1, 4000.0},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, CacheForm::Double, 1, 4.0},
        {FG_TRIGGERCAMERA_GPO7, CacheForm::Int32, 1, 4},
        {FG_TRIGGEROUT_SELECT1, CacheForm::Int32, 1, 7},
        {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, CacheForm::Int32, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const CacheRow* row = find(c.id);
        // ASSERT ends the whole test, so a missing row also skips the cases after it, and
        // SCOPED_TRACE names the id in the failure.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->form, c.form);
        EXPECT_EQ(row->elementCount, c.count);
        // The doubles are compared exactly, and the text row and the 256-element array row expect
        // a start of 0.
        EXPECT_EQ(row->start, c.start);
    }
    // FG_CAMSTATUS has no cached start value, so the search must fall through to nullptr.
    EXPECT_EQ(find(FG_CAMSTATUS), nullptr);
}

}  // namespace
