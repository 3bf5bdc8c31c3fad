// Kalmirot's dispatchers and Info through the exports: the ids of the gray shading applets refused, the
// colour parameters' descriptions, and Info's answers without an applet object.
#include <cstdint>
#include <cstring>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/info_queries.h"

namespace kalmirot_test {
namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using KalmirotDispatch = tarv::test_support::SimulatedBoardTest;

// Catches a row of the gray shading applets left in Kalmirot's table (the noise filter, the gray table and
// the eight shading ids): each is refused with -2070 on both sides and nothing reaches the board.
TEST_F(KalmirotDispatch, GrayShadingIdsAreUnknown) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    tarv::test_support::expectUnknownIds(*applet, {FG_NOISEFILTER, FG_LUT_VALUE, 300101, 300103, 300104,
                                                   300105, 300106, 300107, 300108, FG_SHADING_ENABLE});
}

// Catches an id the SDK answers that reaches it with another id, DMA index or value type, or that can be
// written; a DMA index other than 0 refused before the SDK is asked.
TEST_F(KalmirotDispatch, SdkIdsReachTheSdkAsAsked) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (std::int32_t id : {601, 3050, 3060, 3070, 3080, 3090, 5210}) {
        SCOPED_TRACE(id);
        for (std::int32_t type : {FG_PARAM_TYPE_UINT32_T, FG_PARAM_TYPE_UINT64_T}) {
            alignas(8) unsigned char value[16] = {};
            board().clearTrace();
            EXPECT_EQ(applet->getParameterWithType(id, value, 0, type), FG_OK);
            const auto gets = board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE);
            ASSERT_EQ(gets.size(), 1u);
            EXPECT_EQ(gets[0].id, id);
            EXPECT_EQ(gets[0].dma, 0);
            EXPECT_EQ(gets[0].type, type);
            board().clearTrace();
            EXPECT_EQ(applet->getParameterWithType(id, value, 1, type), FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(applet->setParameterWithType(id, value, 0, type), FG_ERR_NOT_AVAILABLE);
            EXPECT_TRUE(board().trace().empty());
        }
    }
}

// Catches the colour parameters' descriptions answered from another row, or a Jorvesse-only name answered.
TEST_F(KalmirotDispatch, DescriptionsOfTheColourParameters) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"FG_SCALINGFACTOR_GREEN", "Green gain of the Bayer white balancing."},
        {"FG_LUT_VALUE_BLUE", "Field with blue LUT Values."},
        {"FG_PIXELFORMAT", "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
    };
    for (const auto& c : cases) {
        char buffer[128] = {};
        std::strcpy(buffer, c.name);
        EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, 0, FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK);
        EXPECT_STREQ(buffer, c.text);
    }
    char buffer[64] = "FG_NOISEFILTER";
    EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, 0, FG_PARAM_TYPE_CHAR_PTR),
              FG_ERR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace kalmirot_test
