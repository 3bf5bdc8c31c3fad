// Pellucast end to end: the event aliases, the status values with the overflow that counts when nonzero,
// the read-only test values (the module count checked against four), the dispatcher's refusals, and Info's
// icon for index 0 only.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../support/tarv/test_support/applet_suite.h"
#include "pellucast/tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/info_queries.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tarv/test_support/start_up_checks.h"
#include "zolbin_sim.h"

namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using namespace tarv::pellucast::id;

using PellucastTest = tarv::test_support::SimulatedBoardTest;

constexpr char kOverflow[] = "Device1_Process0_Implementation_Camera_Overflow_OverflowOccurred";
constexpr char kFillLevel[] = "Device1_Process0_Parameters_FillLevel";

// Catches a register resolved out of list order, looked up twice or not at all, and a list that starts or
// ends with another name. Pellucast always runs its defaults, so writes are allowed.
TEST_F(PellucastTest, ResolvesTheRegisterListInOrder) {
    tarv::test_support::expectStartUpLooksUpInOrder(
        tarv::pellucast::registerList, 51, 0, tarv::test_support::StartUpWrites::Any,
        {{0, "Device1_Process0_Implementation_TranslateOutputSelect_Value"},
         {50, "Device1_Process0_BoardStatus_ChannelVoltage"}});
}

// Catches roots nested or in another order, a node missing or on another port, and spot rows of the
// design's own: the read-only error flag, the frame-rate limits and the output select's entries in order.
TEST_F(PellucastTest, Tree) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = tarv::test_support::expectPortZeroAloneHoldsTheTree(
        *applet, {"Miscellaneous", "Events", "User LED", "GPIO", "RAM Test", "Output Format", "Buffer",
                  "Camera", "DMA Performance", "Image Dimension", "Test Mode"});
    ASSERT_EQ(nodes.size(), 56u);
    const ParameterNode* error = nodes.at(FG_ERROR_OCCURRED);
    EXPECT_EQ(error->kind, PARAMETER_NODE_ENUM);
    EXPECT_EQ(error->access, 1);
    EXPECT_STREQ(error->name, "Erorr Occured");
    const ParameterNode* rate = nodes.at(FG_DMA_PERFORMANCE_FRAMERATE);
    EXPECT_EQ(rate->value.doubleValue.min, 0.931323);
    EXPECT_EQ(rate->value.doubleValue.max, 125000000.0);
    EXPECT_EQ(rate->value.doubleValue.inc, 8e-09);
    EXPECT_EQ(nodes.at(FG_ERROR_COUNT_RAM0 + 3)->value.int32Value.max, -1);  // 0xFFFFFFFF
    const ParameterNode* select = nodes.at(FG_OUTPUT_SELECT);
    ASSERT_EQ(select->value.enumeration.entryCount, 10);
    const std::int32_t values[] = {257, 258, 0, 256, 16, 272, 32, 288, 48, 304};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(select->value.enumeration.entryValues[i], values[i]) << i;
    EXPECT_STREQ(select->value.enumeration.entryFgNames[9], "FG_RAM3_ERRORS");
}

// Catches an alias missing, stored under the wrong mask or not replacing the design name in the reverse map.
TEST_F(PellucastTest, EventAliases) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(applet->eventMask("FG_EVENT_OVERFLOW"), 1u);
    EXPECT_EQ(applet->eventMask("Device1_Process0_Camera_Overflow_Overflow"), 1u);
    EXPECT_EQ(applet->eventMask("FG_EVENT_TEST"), 2u);
    EXPECT_EQ(applet->eventMask("Device0_Process1_Event_Event_Event0"), 2u);
    EXPECT_STREQ(applet->eventName(1), "FG_EVENT_OVERFLOW");
    EXPECT_STREQ(applet->eventName(2), "FG_EVENT_TEST");
    EXPECT_EQ(applet->eventMask("Device1_Process0_RAM_Test_Done"), 0u);  // kind 0
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->eventName(3), nullptr);
}

// Catches the overflow counted only when it reads 1, the fill-level quarters off by one, and the wide
// overflow value not ORed into the status word as read.
TEST_F(PellucastTest, FillLevelAndCameraStatus) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    struct Case {
        std::uint32_t overflow, fill, level, word;
    } const cases[] = {{1, 0, 100, 225}, {2, 0, 100, 193}, {0, 24, 24, 1},   {0, 25, 25, 65},
                       {0, 49, 49, 65},  {0, 50, 50, 129}, {0, 74, 74, 129}, {0, 75, 75, 193}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.overflow << " " << c.fill);
        const auto script = [&](std::int32_t overflowReads) {
            board().scriptRead<std::uint32_t>(kOverflow, c.overflow, overflowReads);
            if (c.overflow == 0) board().scriptRead<std::uint32_t>(kFillLevel, c.fill, 1);
        };
        std::uint32_t value = 0;
        script(1);
        EXPECT_EQ(applet->get(FG_FILLLEVEL, &value, 0), FG_OK);
        EXPECT_EQ(value, c.level);
        script(2);
        EXPECT_EQ(applet->get(FG_CAMSTATUS_EXTENDED, &value, 0), FG_OK);
        EXPECT_EQ(value, c.word);
        script(2);
        EXPECT_EQ(applet->get(FG_CAMSTATUS, &value, 0), FG_OK);
        EXPECT_EQ(value, 1u);
    }
}

// Catches a test value read from another register, a module count other than four let through (or its
// value not left in the buffer), and an element read passed on with the caller's value type.
TEST_F(PellucastTest, TestValuesAndChannels) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    std::uint32_t value = 0;
    EXPECT_EQ(applet->get(FG_NUMBER_OF_RAMS, &value, 0), FG_OK);
    EXPECT_EQ(value, 4u);
    EXPECT_EQ(applet->get(FG_RAM_SIZE, &value, 0), FG_OK);
    EXPECT_EQ(value, 512u);
    board().scriptRead<std::uint32_t>("Device1_Process0_Parameters_RAM_Test_NumberOfRAMModules", 3, 1);
    EXPECT_EQ(applet->get(FG_NUMBER_OF_RAMS, &value, 0), FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(value, 3u);
    board().scriptRead<std::uint32_t>("Device1_Process0_Parameters_RAM_Test_ErrorCountRAM2", 7, 1);
    EXPECT_EQ(applet->get(FG_ERROR_COUNT_RAM0 + 2, &value, 0), FG_OK);
    EXPECT_EQ(value, 7u);

    double volts[4] = {};
    for (const auto& [first, count, code] : {std::tuple{3u, 1u, FG_OK}, std::tuple{0u, 4u, FG_OK},
                                             std::tuple{3u, 2u, FG_ERR_INVALID_PARAMETER}}) {
        BlockAccess block{FG_PARAM_TYPE_DOUBLE, first, count, volts};
        EXPECT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &block, 0,
                                               FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
                  code)
            << first << " " << count;
    }
    ElementAccess64 element{};
    element.index = 4;
    EXPECT_EQ(
        applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &element, 0, FG_PARAM_TYPE_UINT32_T),
        FG_ERR_INVALID_PARAMETER);
    element.index = 1;
    board().clearTrace();
    EXPECT_EQ(
        applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &element, 0, FG_PARAM_TYPE_UINT32_T),
        FG_OK);
    const auto reads = board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].type, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64);
}

// Catches a read-only id let through, an unknown id or another port served, a start value other than the
// cached one, and the description query's misses.
TEST_F(PellucastTest, DispatchRefusals) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    std::int32_t value = 0;
    EXPECT_EQ(applet->get(FG_OUTPUT_SELECT, &value, 0), FG_OK);
    EXPECT_EQ(value, 257);
    for (std::int32_t id : {FG_GPI, FG_FILLLEVEL, FG_NUMBER_OF_RAMS, FG_APPLET_VERSION})
        EXPECT_EQ(applet->set(id, 1, 0), FG_ERR_NOT_AVAILABLE) << id;
    EXPECT_EQ(applet->set(4711, 1, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->get(FG_OUTPUT_SELECT, &value, 1), FG_ERR_INVALID_PARAMETER);
    char text[256] = "FG_WIDTH";
    EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, text, 0, FG_PARAM_TYPE_CHAR_PTR), FG_OK);
    EXPECT_STREQ(text, "Image width of output and ROI for camera.");
    text[0] = '\0';
    EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, text, 0, FG_PARAM_TYPE_CHAR_PTR),
              FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->getText(FG_HAP_FILE, text, 0), FG_OK);
    EXPECT_STREQ(text, "Pellucast.hap");
}

// Catches the icon handed out for another index or with flags, and the outputs left as they were then.
TEST_F(PellucastTest, InfoIconForIndexZeroOnly) {
    const auto& info = library()->exports().Info;
    const std::string icon = readFile(PELLUCAST_ICON_PATH);
    std::uint64_t size = 0;
    const void* data = nullptr;
    EXPECT_EQ(info(1041, 0, 0, &size, &data), FG_OK);
    EXPECT_EQ(size, icon.size());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, icon.data(), icon.size()), 0);
    for (const auto& [index, flags] : {std::pair{1u, 0u}, std::pair{0u, 1u}}) {
        size = 7;
        data = &size;
        EXPECT_EQ(info(1041, index, flags, &size, &data), FG_OK);
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(data, nullptr);
    }
}

}  // namespace
