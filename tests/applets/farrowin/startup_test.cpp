// Farrowin's start-up through Std_entry on the simulated board and its registry through the exports.
#include <cstdint>
#include <cstring>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/start_up_checks.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::kSkipDefaults;
using tarv::test_support::startApplet;
using FarrowinStartUp = tarv::test_support::SimulatedBoardTest;

// Catches a register resolved out of list order, looked up twice or not at all, and a design parameter
// written by a start-up that was asked to skip the defaults.
TEST_F(FarrowinStartUp, ResolvesTheRegisterListInOrderAndWritesNothing) {
    tarv::test_support::expectStartUpLooksUpInOrder(tarv::kit::gray_line_scan::registerList, 154,
                                                    kSkipDefaults,
                                                    tarv::test_support::StartUpWrites::Nothing);
}

// Catches a registry that keeps Elvanor's colour names, places the gray table elsewhere, or answers an id
// it does not dispatch with -12 (read-only) instead of -2070 (unknown).
TEST_F(FarrowinStartUp, RegistryWithoutTheColourParameters) {
    const auto applet = startApplet(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    tarv::test_support::expectRegistryEnds(*applet, 99, "FG_DIGIO_INPUT", FG_DIGIO_INPUT);
    EXPECT_STREQ(applet->parameterName(60), "FG_LUT_VALUE");
    EXPECT_EQ(applet->parameterId(60), FG_LUT_VALUE);
    EXPECT_EQ(applet->parameterIdByName("FG_LUT_VALUE"), FG_LUT_VALUE);
    for (const char* name : {"FG_LUT_VALUE_RED", "FG_SCALINGFACTOR_RED"}) {
        EXPECT_EQ(applet->parameterIdByName(name), FG_ERR_INVALID_PARAMETER) << name;
    }
    for (const std::int32_t port : {0, 1}) {
        const double gain = 1.0;
        EXPECT_EQ(applet->set(FG_SCALINGFACTOR_GREEN, gain, port), FG_ERR_INVALID_PARAMETER);
        std::uint32_t word = 0;
        EXPECT_EQ(applet->get(FG_LUT_VALUE_RED, &word, port), FG_ERR_INVALID_PARAMETER);
        char buffer[64] = "FG_LUT_VALUE";
        EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, port, FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK);
        EXPECT_STREQ(buffer, "Field with LUT Values.");
        std::strcpy(buffer, "FG_LUT_VALUE_RED");
        EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, port, FG_PARAM_TYPE_CHAR_PTR),
                  FG_ERR_INVALID_PARAMETER);
    }
}

}  // namespace
