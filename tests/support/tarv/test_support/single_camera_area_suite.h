// End-to-end suites of the kit's single-camera area-scan set (Helmsary, Istrevan, Jorvesse): start-up and
// registry, dispatch over the set's 140 rows, the status values and the shape of port 0's tree, run through
// the exports of the applet of the test program (TARV_APPLET_PATH) on the simulated board. What differs
// between the set's applets comes as a record (SingleCameraArea).
//
// Include this header in one source file of a test program and instantiate the suites there:
//   INSTANTIATE_TEST_SUITE_P(Jorvesse, SingleCameraAreaStartUp, testing::Values(&kJorvesse), areaName);
// (the same for SingleCameraAreaDispatch, SingleCameraAreaStatus and SingleCameraAreaTree).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "applet_session.h"
#include "host_session.h"
#include "parameter_nodes.h"
#include "register_list.h"
#include "scoped_environment.h"
#include "start_up_checks.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/single_camera_area/tables.h"
#include "zolbin_sim.h"

namespace tarv::test_support {

// A parameter's name and the description query's answer for it.
struct DescriptionCase {
    const char* name;
    const char* text;
};

// What the suites know of an applet of the set.
struct SingleCameraArea {
    const char* name;
    kit::Table<kit::RegisterRow> registers;  // resolved at start-up, in this order
    std::size_t draNames;                    // DRA_ names with direct register access: the image's registers
    std::int32_t pixelDepth;
    const char* hardwareAppletFile;
    const char* firstImageRegister = "Device1_Process0_AppletProperties_AppletUid";  // by name
    // The dispatch rows of the applet's image path (the gray shading form's, or the Bayer form's), their
    // count pinned apart, ids of the other form that it does not know, and a description of its own form
    // as the registry spells it (with a trailing blank in the gray form).
    kit::Table<kit::DispatchRow> dispatch = kit::single_camera_area::dispatchRows;
    std::size_t dispatchRowCount = 140;
    std::array<std::int32_t, 3> unknownIds = {999, 13000, 300009};
    DescriptionCase ownDescription = {"FG_SHADING_GAIN_CORRECTION_MODE",
                                      "Select the mode to determine the automatic gain correction values. "};
};

inline std::string areaName(const testing::TestParamInfo<const SingleCameraArea*>& info) {
    return info.param->name;
}

namespace single_camera_area_suite {

using namespace tarv::kit::fg;  // FG ids

class SingleCameraAreaTest : public SimulatedBoardTest,
                             public testing::WithParamInterface<const SingleCameraArea*> {
  protected:
    const SingleCameraArea& applet() const { return *GetParam(); }
    static host::SimulatedBoard& board() { return simulatedBoard(); }
};

// ---- start-up and registry ----------------------------------------------------------------------------

using SingleCameraAreaStartUp = SingleCameraAreaTest;

// Catches a register resolved out of list order, a name changed on the way (the four coefficient files
// keep the blank before their last digit), a register looked up twice or not at all.
TEST_P(SingleCameraAreaStartUp, ResolvesTheRegisterListInOrder) {
    std::int32_t word = 12345;
    const auto started = startApplet(0, &word);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(word, FG_OK);
    const std::vector<std::string> names = board().namesLookedUp();
    ASSERT_EQ(names.size(), applet().registers.size());
    EXPECT_EQ(names, registerNames(applet().registers));
    for (const char* name : {"Device1_Process0_CameraSimulator_Size_ImageWidth",
                             "Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 1"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    EXPECT_EQ(names.back(), "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode");
}

// Catches an odd flags value that starts the applet (the set always runs its defaults), reaches the SDK
// or the hardware-applet runtime before it is refused, or leaves another code; and a null error word that
// stops a start-up.
TEST_P(SingleCameraAreaStartUp, OddFlagsAreRefusedBeforeAnythingIsMade) {
    expectOddFlagsRefusedBeforeAnythingIsMade();
}

// Catches a registry of another length, its first, middle and last names or ids moved, and the index past
// the end answered without -2070 as the last error.
TEST_P(SingleCameraAreaStartUp, HoldsTheFgParametersInOrder) {
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    EXPECT_STREQ(started->parameterName(0), "FG_PIXELFORMAT");
    EXPECT_EQ(started->parameterId(0), 200368);
    EXPECT_EQ(started->parameterId(67), 300109);  // FG_SHADING_ENABLE
    EXPECT_EQ(started->parameterIdByName("FG_TRIGGEROUT_SELECT7"), 300247);
    EXPECT_EQ(started->parameterIdByName("fg_width"), FG_ERR_INVALID_PARAMETER);
    expectRegistryEnds(*started, 139, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249);
}

// Catches the DRA_ names missing with the switch on, placed elsewhere than from index 139 on, or not in
// the image's order (the first is the image's first register).
TEST_P(SingleCameraAreaStartUp, DirectRegisterAccessNamesFollowFromIndex139) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("On"));
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    const std::vector<std::string> names = parameterNamesFrom(*started, 139);
    ASSERT_EQ(names.size(), applet().draNames);
    for (const std::string& name : names) EXPECT_EQ(name.rfind("DRA_", 0), 0u) << name;
    EXPECT_EQ(names.front(), std::string("DRA_") + applet().firstImageRegister);
}

// Catches the overflow event not reported under FG_OVERFLOW_CAM0, or its mask named by the design name.
TEST_P(SingleCameraAreaStartUp, OverflowEventHasItsAlias) {
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    const std::uint64_t mask = started->eventMask("FG_OVERFLOW_CAM0");
    EXPECT_EQ(mask, std::uint64_t{1} << 3);
    EXPECT_EQ(started->eventMask("Device1_Process0_Overflow_Overflow"), mask);
    EXPECT_STREQ(started->eventName(mask), "FG_OVERFLOW_CAM0");
}

// ---- dispatch -----------------------------------------------------------------------------------------

using SingleCameraAreaDispatch = SingleCameraAreaTest;

// Catches a read-only id that can be written, a DMA index other than 0 let through (also for read-only ids:
// the port is refused before the id is looked at), an SDK id answered by the applet or reaching the SDK with
// another id, DMA index or value type, an id outside the table accepted (ids of other applets included),
// and the rows of another count.
TEST_P(SingleCameraAreaDispatch, EveryRow) {
    using kit::DispatchRoute;
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    int readOnly = 0;
    int forwarded = 0;
    for (const auto& row : applet().dispatch) {
        SCOPED_TRACE(row.id);
        alignas(8) unsigned char value[64] = {};
        if (row.set == DispatchRoute::ReadOnly) {
            ++readOnly;
            EXPECT_EQ(started->setParameterWithType(row.id, value, 0, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_NOT_AVAILABLE);
        }
        for (std::int32_t dma : {1, 3}) {
            EXPECT_EQ(started->setParameterWithType(row.id, value, dma, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(started->getParameterWithType(row.id, value, dma, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_INVALID_PARAMETER);
        }
        if (row.get != DispatchRoute::Sdk) continue;
        ++forwarded;
        for (std::int32_t type : {FG_PARAM_TYPE_UINT32_T, FG_PARAM_TYPE_UINT64_T}) {
            board().clearTrace();
            EXPECT_EQ(started->getParameterWithType(row.id, value, 0, type), FG_OK);
            const std::vector<host::TraceEntry> gets = board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE);
            ASSERT_EQ(gets.size(), 1u);
            EXPECT_EQ(gets[0].id, row.id);
            EXPECT_EQ(gets[0].dma, 0);
            EXPECT_EQ(gets[0].type, type);
        }
    }
    EXPECT_EQ(applet().dispatch.size(), applet().dispatchRowCount);
    EXPECT_EQ(readOnly, 48);
    EXPECT_EQ(forwarded, 7);
    for (std::int32_t unknown : applet().unknownIds) {
        std::int32_t value = 0;
        EXPECT_EQ(started->set(unknown, value, 0), FG_ERR_INVALID_PARAMETER) << unknown;
        EXPECT_EQ(started->get(unknown, &value, 0), FG_ERR_INVALID_PARAMETER) << unknown;
    }
}

// Catches the description query answering another parameter's text, writing past the text's end, matching
// a name in another letter case, or changing the buffer for a name without a description; the texts kept
// as the registry spells them (a misspelling; the image path's own text).
TEST_P(SingleCameraAreaDispatch, DescriptionQuery) {
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    const DescriptionCase cases[] = {
        {"FG_WIDTH", "Image width of the acquisition ROI."},
        {"FG_TIMEOUT",
         "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
        applet().ownDescription,
        {"FG_TRANSFER_LEN", ""},
    };
    for (const DescriptionCase& c : cases) {
        char buffer[256];
        std::memset(buffer, 'x', sizeof buffer);
        std::strcpy(buffer, c.name);
        char before[sizeof buffer];
        std::memcpy(before, buffer, sizeof buffer);
        EXPECT_EQ(started->getParameterWithType(kDescriptionQueryId, buffer, 0, FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK);
        EXPECT_STREQ(buffer, c.text);
        const std::size_t end = std::strlen(c.text) + 1;
        EXPECT_EQ(std::memcmp(buffer + end, before + end, sizeof buffer - end), 0);
    }
    for (const char* unknown : {"fg_width", "FG_NO_SUCH_NAME", ""}) {
        char buffer[64];
        std::strcpy(buffer, unknown);
        EXPECT_EQ(started->getParameterWithType(kDescriptionQueryId, buffer, 0, FG_PARAM_TYPE_CHAR_PTR),
                  FG_ERR_INVALID_PARAMETER);
        EXPECT_STREQ(buffer, unknown);
    }
}

// ---- status values ------------------------------------------------------------------------------------

using SingleCameraAreaStatus = SingleCameraAreaTest;

constexpr char kOverflow[] = "Device1_Process0_Overflow_OverflowOccurred";
constexpr char kLevelA0[] = "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel";
constexpr char kLevelA1[] = "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel";

// Catches the fill level taken from one buffer only, compared signed, or read while the overflow flag
// already says full; the buffers read in another order; the fill quarters off by one and the overflow bit
// out of place.
TEST_P(SingleCameraAreaStatus, FillLevelAndCameraStatusWords) {
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    struct Case {
        std::uint32_t overflow, a0, a1, level, word;
    } const cases[] = {
        {1, 0, 0, 100, 0xE1},  {0, 10, 30, 30, 0x41},
        {0, 30, 10, 30, 0x41}, {0, 50, 0, 50, 0x81},
        {0, 74, 0, 74, 0x81},  {0, 75, 0, 75, 0xC1},
        {0, 0, 0, 0, 0x01},    {0, 49, 0x80000000u, 0x80000000u, 0xC1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.overflow << " " << c.a0 << " " << c.a1);
        // The fill level reads the overflow flag once, the status words read it once more.
        const auto script = [&](std::int32_t overflowReads) {
            board().scriptRead<std::uint32_t>(kOverflow, c.overflow, overflowReads);
            if (c.overflow == 0) {
                board().scriptRead<std::uint32_t>(kLevelA0, c.a0, 1);
                board().scriptRead<std::uint32_t>(kLevelA1, c.a1, 1);
            }
        };
        std::uint32_t value = 0;
        script(1);
        board().clearTrace();
        EXPECT_EQ(started->get(FG_FILLLEVEL, &value, 0), FG_OK);
        EXPECT_EQ(value, c.level);
        std::vector<std::string> reads;
        for (const host::TraceEntry& e : board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE))
            reads.push_back(e.name);
        const std::vector<std::string> expected =
            c.overflow == 1 ? std::vector<std::string>{kOverflow}
                            : std::vector<std::string>{kOverflow, kLevelA0, kLevelA1};
        EXPECT_EQ(reads, expected);
        script(2);
        EXPECT_EQ(started->get(FG_CAMSTATUS_EXTENDED, &value, 0), FG_OK);
        EXPECT_EQ(value, c.word);
        script(2);
        EXPECT_EQ(started->get(FG_CAMSTATUS, &value, 0), FG_OK);
        EXPECT_EQ(value, 1u);
    }
}

// Catches a channel range checked with wrap-around or against another channel count, an element index
// beyond the four channels let through, and a block that reads other channels than asked.
TEST_P(SingleCameraAreaStatus, ChannelArrays) {
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    struct Case {
        std::uint32_t first, count;
        std::int32_t code;
    } const cases[] = {{1, 3, FG_OK},
                       {0, 4, FG_OK},
                       {2, 2, FG_OK},
                       {2, 3, FG_ERR_INVALID_PARAMETER},
                       {4, 0, FG_ERR_INVALID_PARAMETER},
                       {1, 0xFFFFFFFF, FG_ERR_INVALID_PARAMETER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " " << c.count);
        double values[4] = {};
        BlockAccess block{BLOCK_ELEMENT_DOUBLE, c.first, c.count, values};
        board().clearTrace();
        EXPECT_EQ(started->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &block, 0, 4096), c.code);
        const auto reads = board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE);
        EXPECT_EQ(reads.size(), c.code == FG_OK ? 1u : 0u);
    }
    for (std::uint32_t index : {3u, 4u}) {
        ElementAccess64 element{0, index};
        EXPECT_EQ(started->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_CURRENT, &element, 0, 4101),
                  index < 4 ? FG_OK : FG_ERR_INVALID_PARAMETER);
    }
}

// Catches another version, revision, pixel depth or file name, and a status value that can be written.
TEST_P(SingleCameraAreaStatus, Identity) {
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    std::int32_t value = 0;
    EXPECT_EQ(started->get(FG_APPLET_VERSION, &value, 0), FG_OK);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(started->get(FG_APPLET_REVISION, &value, 0), FG_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(started->get(FG_PIXELDEPTH, &value, 0), FG_OK);
    EXPECT_EQ(value, applet().pixelDepth);
    char file[64] = {};
    EXPECT_EQ(started->getText(FG_HAP_FILE, file, 0), FG_OK);
    EXPECT_STREQ(file, applet().hardwareAppletFile);
    EXPECT_EQ(started->set(FG_OVERFLOW, value, 0), FG_ERR_NOT_AVAILABLE);
}

// ---- parameter tree -----------------------------------------------------------------------------------

using SingleCameraAreaTree = SingleCameraAreaTest;

// Categories and parameter nodes below a category, counted once each.
inline void countNodes(const ParameterNode* node, int& categories, int& parameters) {
    if (node->kind != PARAMETER_NODE_CATEGORY) {
        ++parameters;
        return;
    }
    ++categories;
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i)
        countNodes(node->value.category.children[i], categories, parameters);
}

// Catches roots in another order (the newest first: "Miscellaneous" leads, "CoaXPress" ends), a category
// made twice or missing, a node of the table missing or made twice, and a tree on a port the set does not
// have.
TEST_P(SingleCameraAreaTree, PortZeroAloneHoldsTheTree) {
    const auto started = startApplet();
    ASSERT_NE(started, nullptr);
    const ParameterNode* first = started->parameterInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rootNames(first),
              (std::vector<std::string>{"Miscellaneous", "Camera Simulator", "Output Format", "Processing",
                                        "Lookup Table", "Noise Filter", "Shading Correction",
                                        "Image Selector", "Overflow", "Trigger", "ROI", "CoaXPress"}));
    int categories = 0;
    int parameters = 0;
    for (const ParameterNode* root = first; root != nullptr; root = root->next)
        countNodes(root, categories, parameters);
    EXPECT_EQ(categories, 27);
    EXPECT_EQ(parameters, 132);
    EXPECT_EQ(nodesById(first).size(), 132u);
    for (std::int32_t port : {1, 2, 3}) EXPECT_EQ(started->parameterInfo(port), nullptr) << port;
}

}  // namespace single_camera_area_suite

}  // namespace tarv::test_support
