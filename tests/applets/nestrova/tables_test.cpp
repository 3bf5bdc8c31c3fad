// Nestrova's definition: the RGB line-scan set's tables with Nestrova's register list and tree grid, pinned
// by their counts and the rows that are Nestrova's own (the tables' agreement with one another is the
// conformance suite's).
#include <gtest/gtest.h>

#include <cstdint>

#include "nestrova/definition.h"
#include "nestrova/tables/tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/register_list.h"

namespace {

using namespace tarv::kit::fg;
using R = tarv::kit::RegisterRole;

const tarv::kit::TreeRow* treeRow(std::int32_t id) {
    for (const tarv::kit::TreeRow& row : tarv::nestrova::definition().tree)
        if (row.id == id) return &row;
    return nullptr;
}

// Catches a table of another length, a port count other than one, and Elvanor's width grid (8 in steps of
// 4, X offset up to 16376) in Nestrova's tree.
TEST(NestrovaTables, CountsAndTheWidthGrid) {
    const tarv::kit::AppletDefinition& d = tarv::nestrova::definition();
    EXPECT_EQ(d.portCount, 1);
    EXPECT_EQ(d.parameters.size(), 104u);
    EXPECT_EQ(d.dispatch.size(), 105u);
    EXPECT_EQ(d.cache.size(), 68u);
    EXPECT_EQ(d.tree.size(), 97u);
    EXPECT_EQ(d.defaults.size(), 51u);
    EXPECT_EQ(d.configKeys.size(), 66u);
    EXPECT_EQ(d.eventAliases.size(), 1u);
    const tarv::kit::TreeRow* width = treeRow(FG_WIDTH);
    const tarv::kit::TreeRow* xOffset = treeRow(FG_XOFFSET);
    ASSERT_NE(width, nullptr);
    ASSERT_NE(xOffset, nullptr);
    EXPECT_EQ(width->intMin, 32);
    EXPECT_EQ(width->intMax, 16384);
    EXPECT_EQ(width->intInc, 16);
    EXPECT_EQ(xOffset->intMin, 0);
    EXPECT_EQ(xOffset->intMax, 16352);
    EXPECT_EQ(xOffset->intInc, 16);
}

// Catches a register list of another length, a slot moved or given another role, port or instance (a
// buffer, memory or colour mixed up), and the Process1 block marked for a port.
TEST(NestrovaTables, RegisterList) {
    using tarv::kit::kAllPorts;
    tarv::test_support::expectRegisterList(
        tarv::nestrova::registerList, 95, {{"Process0", 92}, {"Process1", 3}},
        {
            {8, "Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2},
            {12, "Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0},
            {25, "Device1_Process0_BoardStatus_ChannelVoltage", R::ChannelVoltage, kAllPorts, 0},
            {29, "Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1},
            {37, "Device1_Process0_LineMirrorX_Memory_Mem6_XLength", R::LineMirrorMemoryLength, 0, 6},
            {42, "Device1_Process0_Buffer_0_DRAM_A_2_YLength", R::RoiHeight, 0, 2},
            {44, "Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1},
            {48, "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1},
            {50, "Device1_Process0_LineMirrorX_Enable_SelectSource", R::MirrorEnable, 0, 0},
            {59, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 0,
             0},
            {61, "Device1_Process0_WhiteBalance_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2},
            {63, "Device1_Process0_Trigger_Trigger_LineTriggerMode", R::LineTriggerMode, 0, 0},
            {83, "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", R::ImageTriggerBusy, 0, 0},
            {91, "Device1_Process0_Trigger_Trigger_SoftwareTrgInput", R::ImageSoftwareTriggerInput, 0, 0},
            {93, "Device1_Process1_Trigger_SetOut7_Mode", R::DigitalOutputMode, kAllPorts, 1},
            {94, "Device1_Process1_Trigger_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0},
        });
}

}  // namespace
