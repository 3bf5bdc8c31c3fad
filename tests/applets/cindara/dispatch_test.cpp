// Cindara's dispatchers through the exports, as one table over every dispatch row on both ports: the
// read-only ids, the ids forwarded to the SDK, the description query, the port checked before the id.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "cindara/tables/tables.h"
#include "cindara_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"

namespace cindara_test {
namespace {

// The ids the set dispatcher refuses as read-only, as the applet documents them (24114 is the
// description query).
const std::set<std::int32_t> kReadOnly = {
    601,    2000,   2050,   3050,   3060,   3070,   3080,   3090,   4000,   5210,   8802,   14010,
    24010,  24011,  24020,  24030,  24092,  24108,  24114,  30100,  30101,  110075, 110086, 110087,
    200339, 200340, 200341, 200342, 200343, 200344, 200345, 200346, 200347, 200348, 200349, 200350,
    200351, 300006, 300007, 300008, 300202, 300207, 300209, 300210, 300211, 300215, 300237, 300248};
// The ids read straight from the SDK's own parameters.
const std::set<std::int32_t> kForwarded = {601, 3050, 3060, 3070, 3080, 3090, 5210};

std::size_t valueCalls() {
    std::size_t n = 0;
    for (const TraceEntry& e : board().trace())
        if (e.isSet() || e.isGet()) ++n;
    return n;
}

using CindaraDispatch = CindaraTest;

// Catches a read-only id that is written or refused with another code, an id missing from the read-only
// rows, a port beyond the two checked after the id (or reaching the SDK), and a forwarded id that reaches the
// SDK with another DMA index or value type than the caller's.
TEST_F(CindaraDispatch, EveryRowOnBothPorts) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    std::set<std::int32_t> readOnly, forwarded;
    for (const auto& row : tarv::cindara::dispatchRows) {
        for (std::int32_t port : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "id " << row.id << " port " << port);
            alignas(8) unsigned char buffer[4096] = {};
            const std::int32_t set =
                applet->setParameterWithType(row.id, buffer, port, FG_PARAM_TYPE_UINT32_T);
            if (kReadOnly.count(row.id) == 1) {
                readOnly.insert(row.id);
                EXPECT_EQ(set, FG_ERR_NOT_AVAILABLE);
                EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_NOT_AVAILABLE);
            }
            if (kForwarded.count(row.id) == 1) {
                for (std::int32_t type : {FG_PARAM_TYPE_UINT32_T, FG_PARAM_TYPE_UINT64_T}) {
                    board().clearTrace();
                    EXPECT_EQ(applet->getParameterWithType(row.id, buffer, port, type), FG_OK);
                    const std::vector<TraceEntry> gets = board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE);
                    ASSERT_EQ(gets.size(), 1u);
                    EXPECT_EQ(gets[0].id, row.id);
                    EXPECT_EQ(gets[0].dma, port);
                    EXPECT_EQ(gets[0].type, type);
                }
                forwarded.insert(row.id);
            }
            board().clearTrace();
            EXPECT_EQ(applet->setParameterWithType(row.id, buffer, 2, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(applet->getParameterWithType(row.id, buffer, 2, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(valueCalls(), 0u);
        }
    }
    EXPECT_EQ(readOnly, kReadOnly);
    EXPECT_EQ(forwarded, kForwarded);
    for (std::int32_t port : {0, 1, 2}) {
        std::int32_t value = 0;
        EXPECT_EQ(applet->set(999999, value, port), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet->get(999999, &value, port), FG_ERR_INVALID_PARAMETER);
    }
}

// Catches the description query answering another port's or parameter's text, writing past the text's end,
// or changing the buffer for a name without a description.
TEST_F(CindaraDispatch, DescriptionQuery) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (std::int32_t port : {0, 1}) {
        char buffer[256];
        std::memset(buffer, 'x', sizeof buffer);
        std::strcpy(buffer, "FG_WIDTH");
        EXPECT_EQ(applet->getParameterWithType(tarv::kit::fg::kDescriptionQueryId, buffer, port,
                                               FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK);
        EXPECT_STREQ(buffer, "Image width of the acquisition ROI.");
        EXPECT_EQ(buffer[std::strlen(buffer) + 1], 'x');
        std::strcpy(buffer, "FG_SHADING_GAIN_CORRECTION_MODE");
        EXPECT_EQ(applet->getParameterWithType(tarv::kit::fg::kDescriptionQueryId, buffer, port,
                                               FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK);
        EXPECT_STREQ(buffer, "Select the mode to determine the automatic gain correction values. ");
        std::strcpy(buffer, "FG_NO_SUCH_NAME");
        EXPECT_EQ(applet->getParameterWithType(tarv::kit::fg::kDescriptionQueryId, buffer, port,
                                               FG_PARAM_TYPE_CHAR_PTR),
                  FG_ERR_INVALID_PARAMETER);
        EXPECT_STREQ(buffer, "FG_NO_SUCH_NAME");
    }
}

}  // namespace
}  // namespace cindara_test
