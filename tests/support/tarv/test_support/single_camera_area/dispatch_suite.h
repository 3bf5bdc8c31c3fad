// The dispatchers of a single-camera area-scan applet through the exports, over all 140 dispatch rows of
// the set: read-only ids, the ids the SDK answers, the one camera port checked before the id, and the
// description query. Instantiate AreaDispatch with the applet's record.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "area_test.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/single_camera_area/tables.h"

namespace area_suite {

using AreaDispatch = AreaTest;

// Catches a read-only id that can be written, a DMA index other than 0 let through (also for read-only ids:
// the port is refused before the id is looked at), an SDK id answered by the applet or reaching the SDK with
// another id, DMA index or value type, an id outside the table accepted, and the rows of another count.
TEST_P(AreaDispatch, EveryRow) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    int readOnly = 0;
    int forwarded = 0;
    for (const auto& row : tarv::kit::single_camera_area::dispatchRows) {
        SCOPED_TRACE(row.id);
        alignas(8) unsigned char value[64] = {};
        if (row.set == tarv::kit::DispatchRoute::ReadOnly) {
            ++readOnly;
            EXPECT_EQ(applet->setParameterWithType(row.id, value, 0, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_NOT_AVAILABLE);
        }
        for (std::int32_t dma : {1, 3}) {
            EXPECT_EQ(applet->setParameterWithType(row.id, value, dma, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(applet->getParameterWithType(row.id, value, dma, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_INVALID_PARAMETER);
        }
        if (row.get != tarv::kit::DispatchRoute::Sdk) continue;
        ++forwarded;
        for (std::int32_t type : {FG_PARAM_TYPE_UINT32_T, FG_PARAM_TYPE_UINT64_T}) {
            board().clearTrace();
            EXPECT_EQ(applet->getParameterWithType(row.id, value, 0, type), FG_OK);
            const std::vector<TraceEntry> gets = board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE);
            ASSERT_EQ(gets.size(), 1u);
            EXPECT_EQ(gets[0].id, row.id);
            EXPECT_EQ(gets[0].dma, 0);
            EXPECT_EQ(gets[0].type, type);
        }
    }
    EXPECT_EQ(tarv::kit::single_camera_area::dispatchRows.size(), 140u);
    EXPECT_EQ(readOnly, 48);
    EXPECT_EQ(forwarded, 7);
    std::int32_t value = 0;
    EXPECT_EQ(applet->set(999, value, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->get(999, &value, 0), FG_ERR_INVALID_PARAMETER);
}

// Catches the description query answering another parameter's text, writing past the text's end, matching
// a name in another letter case, or changing the buffer for a name without a description; the two texts
// kept as the registry spells them (a misspelling, a trailing blank).
TEST_P(AreaDispatch, DescriptionQuery) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    struct Case {
        const char* name;
        const char* text;
    } const cases[] = {
        {"FG_WIDTH", "Image width of the acquisition ROI."},
        {"FG_TIMEOUT",
         "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
        {"FG_SHADING_GAIN_CORRECTION_MODE",
         "Select the mode to determine the automatic gain correction values. "},
        {"FG_TRANSFER_LEN", ""},
    };
    for (const Case& c : cases) {
        char buffer[256];
        std::memset(buffer, 'x', sizeof buffer);
        std::strcpy(buffer, c.name);
        char before[sizeof buffer];
        std::memcpy(before, buffer, sizeof buffer);
        EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, 0, FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK);
        EXPECT_STREQ(buffer, c.text);
        const std::size_t end = std::strlen(c.text) + 1;
        EXPECT_EQ(std::memcmp(buffer + end, before + end, sizeof buffer - end), 0);
    }
    for (const char* unknown : {"fg_width", "FG_NO_SUCH_NAME"}) {
        char buffer[64];
        std::strcpy(buffer, unknown);
        EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, 0, FG_PARAM_TYPE_CHAR_PTR),
                  FG_ERR_INVALID_PARAMETER);
        EXPECT_STREQ(buffer, unknown);
    }
}

}  // namespace area_suite
