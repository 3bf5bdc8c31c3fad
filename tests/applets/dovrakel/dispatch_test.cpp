// Dovrakel's dispatchers through the exports, as spot rows: the ids forwarded to the SDK, the simulator
// height read from the cache, the description query, the port checked before the id.
#include <cstdint>
#include <cstring>
#include <vector>

#include "dovrakel_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"

namespace dovrakel_test {
namespace {

using namespace tarv::kit::fg;

using DovrakelDispatch = DovrakelTest;

// Catches a forwarded id that reaches the SDK with another id, the camera index in place of the caller's
// DMA index, or another value type than the caller's.
TEST_F(DovrakelDispatch, ForwardedIdsReachTheSdkAsTheCallerAsked) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (std::int32_t type : {FG_PARAM_TYPE_UINT32_T, FG_PARAM_TYPE_UINT64_T}) {
        alignas(8) unsigned char buffer[8] = {};
        board().clearTrace();
        EXPECT_EQ(applet->getParameterWithType(FG_NR_OF_DMAS, buffer, 1, type), FG_OK);
        const std::vector<TraceEntry> gets = board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE);
        ASSERT_EQ(gets.size(), 1u);
        EXPECT_EQ(gets[0].id, FG_NR_OF_DMAS);
        EXPECT_EQ(gets[0].dma, 1);
        EXPECT_EQ(gets[0].type, type);
    }
}

// Catches the simulator's height read through a component (none serves it yet) instead of the port's
// cache, a read-only id written, an unknown id or a third DMA index answered with another code (the DMA
// index is refused before the id, so a read-only id on DMA index 2 is -2070 too).
TEST_F(DovrakelDispatch, SpotRows) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    for (std::int32_t port : {0, 1}) {
        std::int32_t height = 0;
        EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_HEIGHT, &height, port), FG_OK);
        EXPECT_EQ(height, 1024);
    }
    std::int32_t value = 0;
    EXPECT_EQ(applet->set(FG_CAMSTATUS, value, 1), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(applet->set(FG_CAMSTATUS, value, 2), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->set(12345, value, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->get(12345, &value, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->get(FG_WIDTH, &value, 2), FG_ERR_INVALID_PARAMETER);
}

// Catches the description query answering another port's or parameter's text, writing past the text's end,
// or changing the buffer for a name without a description.
TEST_F(DovrakelDispatch, DescriptionQuery) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (std::int32_t port : {0, 1}) {
        char buffer[256];
        std::memset(buffer, 'x', sizeof buffer);
        std::strcpy(buffer, "FG_WIDTH");
        EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, port, FG_PARAM_TYPE_CHAR_PTR), FG_OK);
        EXPECT_STREQ(buffer, "Image width of the acquisition ROI.");
        EXPECT_EQ(buffer[std::strlen(buffer) + 1], 'x');
        std::strcpy(buffer, "FG_SCALINGFACTOR_RED");
        EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, port, FG_PARAM_TYPE_CHAR_PTR), FG_OK);
        EXPECT_STREQ(buffer, "Red gain of the Bayer white balancing.");
        for (const char* unknown : {"FG_NO_SUCH_NAME", "fg_width"}) {
            std::strcpy(buffer, unknown);
            EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, port, FG_PARAM_TYPE_CHAR_PTR),
                      FG_ERR_INVALID_PARAMETER);
            EXPECT_STREQ(buffer, unknown);
        }
    }
}

}  // namespace
}  // namespace dovrakel_test
