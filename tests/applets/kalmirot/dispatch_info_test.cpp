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

const tarv::test_support::InfoQuery kQueries[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Kalmirot"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.035419"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=4"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 10 bit image processing (per color component), white "
     "balancing and lookup table for one CoaXPress Bayer area scan camera with 4 ports (25GB/s) and "
     "supported "
     "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"10-bit Bayer format", 4352, 0, 0, "BayerGR10", 786, nullptr},
    {"48-bit colour", 4352, 0, 0, "FG_COL48", 6, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_col48", FG_ERR_INVALID_PARAMETER, nullptr},
    {"gray format is not Kalmirot's", 4352, 0, 0, "FG_GRAY", FG_ERR_INVALID_PARAMETER, nullptr},
    {"shading modes are not Kalmirot's", 4352, 0, 0, "FG_CUSTOM_VALUE", FG_ERR_INVALID_PARAMETER, nullptr},
    {"last output source", 4352, 0, 0, "NOT_INPUT_BYPASS", 11, nullptr},
    {"statistics source", 4352, 0, 0, "PULSEGEN3", 3, nullptr},
    {"empty name", 4352, 0, 0, "", FG_ERR_INVALID_PARAMETER, nullptr},
    {"bits of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"bits of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 1", 4624, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index with a flag", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 4097, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Catches a constant, text or enumeration value answered other than Kalmirot's (a gray or shading name
// answered, a name matched in another letter case), and a per-port query that lets a port or flag beyond
// the one camera through; the icon query takes any index.
TEST(KalmirotInfo, AnswersItsQueries) {
    tarv::test_support::expectInfoAnswers(*library(), kQueries, KALMIROT_IMAGE_PATH);
}

}  // namespace
}  // namespace kalmirot_test
