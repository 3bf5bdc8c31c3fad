/*
 * Spot-checks the info answer table: each listed query must have a row with the expected answer
 * kind, number and text, an unlisted query must have no row, and the unknown-query constant is
 * pinned.
 */
#include "brelmont/tables/tables.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using tarv::brelmont::infoAnswers;
using tarv::kit::InfoAnswer;
using tarv::kit::InfoRow;

// Linear search for the first row that answers the query, or nullptr.
const InfoRow* find(int32_t query) {
    for (const auto& row : infoAnswers)
        if (row.query == query) return &row;
    return nullptr;
}

// Catches answers given the wrong form, number or text; texts must be byte for byte.
TEST(BrelmontInfo, SpotAnswers) {
    struct Case {
        int32_t query;
        InfoAnswer answer;
        int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {848, InfoAnswer::Result, 0, nullptr},
        {1041, InfoAnswer::Icon, 0, nullptr},
        {1042, InfoAnswer::HardwareAppletImage, 0, nullptr},
        {1044, InfoAnswer::Text, 0, "e8f3a615-2d7b-4c90-9e4a-61b05f7dc239"},
        {1888, InfoAnswer::Result, 4, nullptr},
        {2048, InfoAnswer::Result, 196608, nullptr},
        {2176, InfoAnswer::Result, 2647, nullptr},
        {2304, InfoAnswer::Value32, 0, nullptr},
        {4096, InfoAnswer::Text, 0,
         "Ostravial with support of Rushline technology, 8 bit image processing and lookup table for four "
         "CoaXPress grayscale area scan cameras with 1 port (6.25GB/s) and supported transfer speed of CXP-1 "
         "(1.250 Gbps) to CXP-6 (6.250 Gbps)."},
        {4128, InfoAnswer::Text, 0,
         "class=standard,family=acquisition,type=quad,sensortype=area,color=gray,interface=cxp,lag=1"},
        {4144, InfoAnswer::BoardHandle, 0, nullptr},
        {4160, InfoAnswer::HardwareAppletHandle, 0, nullptr},
        {4176, InfoAnswer::Text, 0, "Brelmont"},
        {4208, InfoAnswer::Text, 0, "3.0.2.4.20170807.034000"},
        {4352, InfoAnswer::EnumValueByName, 0, nullptr},
        {4640, InfoAnswer::PerPortResult, 1, nullptr},
        {4672, InfoAnswer::PerPortIndex, 0, nullptr},
        {4704, InfoAnswer::PerPortResult, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const InfoRow* row = find(c.query);
        // A missing row ends the whole test through ASSERT, which skips the remaining cases.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->answer, c.answer);
        // This is checked for every row, so answer kinds that carry no number must store 0.
        EXPECT_EQ(row->value, c.value);
        // Rows without text must hold a null pointer, not an empty string, and EXPECT_EQ compares
        // the pointer itself.
        if (c.text == nullptr) {
            EXPECT_EQ(row->text, nullptr);
        } else {
            // Compares the contents byte for byte, so any change in spacing or punctuation fails.
            EXPECT_STREQ(row->text, c.text);
        }
    }
    EXPECT_EQ(find(5), nullptr);
    // The constant named for unknown queries is fixed at -2130.
    EXPECT_EQ(tarv::kit::kInfoUnknownQuery, -2130);
}

}  // namespace
