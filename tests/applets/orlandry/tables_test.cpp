// Orlandry's definition: the gray line-scan set's tables with Orlandry's register list, tree grid and
// 8-bit table, pinned by their counts and the rows that are Orlandry's own (the tables' agreement with
// one another is the conformance suite's).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "farrowin/definition.h"
#include "orlandry/definition.h"
#include "orlandry/tables/tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/register_list.h"

namespace {

using namespace tarv::kit::fg;
using R = tarv::kit::RegisterRole;

template <class Row>
std::map<std::int32_t, const Row*> byId(tarv::kit::Table<Row> table) {
    std::map<std::int32_t, const Row*> rows;
    for (const Row& row : table) rows[row.id] = &row;
    return rows;
}

// Catches a table of another length, a port count other than one, Farrowin's grid (32 in steps of 16) or
// 4096-entry table, and start values of Nestrova's colour path.
TEST(OrlandryTables, CountsGridAndTable) {
    const tarv::kit::AppletDefinition& d = tarv::orlandry::definition();
    EXPECT_EQ(d.portCount, 1);
    EXPECT_EQ(d.registers.size(), 82u);
    EXPECT_EQ(d.parameters.size(), 99u);
    EXPECT_EQ(d.dispatch.size(), 100u);
    EXPECT_EQ(d.cache.size(), 63u);
    EXPECT_EQ(d.tree.size(), 92u);
    EXPECT_EQ(d.defaults.size(), 48u);
    EXPECT_EQ(d.configKeys.size(), 63u);
    EXPECT_EQ(d.eventAliases.size(), 1u);
    EXPECT_TRUE(d.settingsKeepCase);
    EXPECT_EQ(d.flagBit0, tarv::framework::FlagBit0Policy::Refuse);
    const auto tree = byId(d.tree);
    EXPECT_EQ(tree.at(FG_WIDTH)->intMin, 64);
    EXPECT_EQ(tree.at(FG_WIDTH)->intMax, 16384);
    EXPECT_EQ(tree.at(FG_WIDTH)->intInc, 32);
    EXPECT_EQ(tree.at(FG_XOFFSET)->intMin, 0);
    EXPECT_EQ(tree.at(FG_XOFFSET)->intMax, 16320);
    EXPECT_EQ(tree.at(FG_XOFFSET)->intInc, 32);
    EXPECT_EQ(tree.at(FG_LUT_VALUE)->elementCount, 256);
    EXPECT_EQ(tree.at(FG_LUT_VALUE)->intMax, 255);
    EXPECT_EQ(tree.at(FG_PROCESSING_GAIN)->max, 256.0);
    EXPECT_EQ(tree.at(FG_PIXELFORMAT)->entries.size(), 1u);
    EXPECT_EQ(tree.at(FG_FORMAT)->entries.size(), 1u);
    const auto cache = byId(d.cache);
    EXPECT_EQ(cache.at(FG_PIXELFORMAT)->start, 257.0);
    EXPECT_EQ(cache.at(FG_FORMAT)->start, 3.0);
    EXPECT_EQ(cache.at(FG_LUT_VALUE)->elementCount, 256);
}

// Catches rows of the shared tables that differ from Farrowin's (the registry, dispatch, defaults and keys
// are the gray set's, row for row).
TEST(OrlandryTables, SharedRowsAreFarrowins) {
    const tarv::kit::AppletDefinition& orlandry = tarv::orlandry::definition();
    const tarv::kit::AppletDefinition& farrowin = tarv::farrowin::definition();
    EXPECT_EQ(orlandry.parameters.begin(), farrowin.parameters.begin());
    EXPECT_EQ(orlandry.dispatch.begin(), farrowin.dispatch.begin());
    EXPECT_EQ(orlandry.defaults.begin(), farrowin.defaults.begin());
    EXPECT_EQ(orlandry.configKeys.begin(), farrowin.configKeys.begin());
}

// Catches a register list of another length, a slot moved or given another role, port or instance (a
// buffer or memory mixed up), and the Process1 block marked for a port.
TEST(OrlandryTables, RegisterList) {
    using tarv::kit::kAllPorts;
    tarv::test_support::expectRegisterList(
        tarv::orlandry::registerList, 82, {{"Process0", 79}, {"Process1", 3}},
        {
            {5, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
             R::SimSequenceLength, 0, 0},
            {6, "Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0},
            {9, "Device1_Process0_ImageHeight_ImageHeight", R::TriggerWindowImageHeight, 0, 0},
            {10, "Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0},
            {23, "Device1_Process0_BoardStatus_ChannelVoltage", R::ChannelVoltage, kAllPorts, 0},
            {25, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 0, 0},
            {27, "Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1},
            {30, "Device1_Process0_LineMirrorX_Memory_Mem2_XLength", R::LineMirrorMemoryLength, 0, 2},
            {32, "Device1_Process0_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 0,
             0},
            {34, "Device1_Process0_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 0, 1},
            {36, "Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1},
            {37, "Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0},
            {38, "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0},
            {40, "Device1_Process0_LineMirrorX_Enable_SelectSource", R::MirrorEnable, 0, 0},
            {46, "Device1_Process0_CameraSimulator_ControlPixelClock_Mode", R::SimPixelClockMode, 0, 0},
            {49, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 0,
             0},
            {61, "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
             R::ShaftEncoderCompensationCount, 0, 0},
            {70, "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", R::ImageTriggerBusy, 0, 0},
            {78, "Device1_Process0_Trigger_Trigger_SoftwareTrgInput", R::ImageSoftwareTriggerInput, 0, 0},
            {80, "Device1_Process1_Trigger_SetOut7_Mode", R::DigitalOutputMode, kAllPorts, 1},
        });
}

}  // namespace
