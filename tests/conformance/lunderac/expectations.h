// Lunderac's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Lunderac"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.3"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.3.20170807.035257"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Area"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=Bayer,interface=cxp,lag=2"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 12 bit image processing (per color component), white "
     "balancing and lookup table for one CoaXPress Bayer area scan camera with 2 ports (12.5GB/s) and "
     "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"first GUID", 1043, 0, 0, nullptr, 0, "6e0d5b29-a3c4-4f71-b8e2-91c7d4a06f18"},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"12-bit Bayer format", 4352, 0, 0, "BayerGR12", 787, nullptr},
    {"last 12-bit Bayer format", 4352, 0, 0, "BayerBG12", 835, nullptr},
    {"10-bit Bayer format", 4352, 0, 0, "BayerRG10", 802, nullptr},
    {"name in lower case", 4352, 0, 0, "bayergr12", FG_ERR_INVALID_PARAMETER, nullptr},
    {"null name", 4352, 0, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"48-bit colour", 4352, 0, 0, "FG_COL48", 6, nullptr},
    {"gray format is not Lunderac's", 4352, 0, 0, "FG_GRAY", FG_ERR_INVALID_PARAMETER, nullptr},
    {"statistics source", 4352, 0, 0, "PULSEGEN3", 3, nullptr},
    {"last output source", 4352, 0, 0, "NOT_INPUT_BYPASS", 11, nullptr},
    {"bits of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"bits of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 1", 4624, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index with a flag", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 9999, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Nodes after start-up (port in the second field).
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    {FG_HEIGHT, 0, PARAMETER_NODE_INT32, "Height", 3, 2, "pixel", 2, 65535, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 4096, 2.220446049250313e-16},
    {FG_PIXELFORMAT, 0, PARAMETER_NODE_ENUM, "Pixel Format", 7, 1, "", 0, 0, 0},
    {FG_LUT_IN_BITS, 0, PARAMETER_NODE_INT32, "LUT In Bits", 1, 1, "bit", 0, 0, 0},
    // Read-only in the frame-rate mode start-up leaves; its maximum the simulator's 1500 MHz.
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 1, 2, "MHz", 0, 1500,
     2.220446049250313e-16},
};

// Kalmirot's registry, dispatch rows and port-section keys (the Bayer form's): 48 read-only rows, the
// SDK's own ids forwarded.
const TableCount kCounts[] = {
    {CountedTable::Parameters, 135},
    {CountedTable::Dispatch, 136},
    {CountedTable::ConfigKeys, 80},
};
const RouteIds kRouteIds[] = {
    {DispatchSide::Get, tarv::kit::DispatchRoute::Sdk, kSdkForwardedIds},
};
const RouteCount kRouteCounts[] = {
    {DispatchSide::Set, tarv::kit::DispatchRoute::ReadOnly, 48},
};

// Register slots where the components look by role: the 12-bit
// selector, the colour tables (instance = colour), the two BayerInit stages, the DRAM buffers taking the
// region's x without a stage between, the output format's select and trash switches, the white-balance
// coefficients listed green, red, blue, and the trigger block moved by the two slots Kalmirot's region
// stage takes.
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 0, 0},
    {5, "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", R::SimActivePixels, 0, 0},
    {7, "Device1_Process0_LookupTable_R_LUTcontent", R::LutContent, 0, 0},
    {9, "Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2},
    {10, "Device1_Process0_Bayer_White_BayerInit", R::BayerInit, 0, 0},
    {11, "Device1_Process0_Bayer_Bayer_BayerInit", R::BayerInit, 0, 1},
    {29, "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", R::TriggerSelectExternal,
     0, 0},
    {38, "Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode", R::InputDownscaleClear, 0, 0},
    {41, "Device1_Process0_AppletProperties_AppletUid", R::AppletUid, kAllPorts, 0},
    {54, "Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0},
    {55, "Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1},
    {58, "Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0},
    {61, "Device1_Process0_Buffer_0_DRAM_A_1_YOffset", R::RoiYOffset, 0, 1},
    {62, "Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0},
    {65, "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0},
    {68, "Device1_Process0_OutputFormat_VirtualTrash10Bit_EnableTrash_Value", R::OutputFormatSelect, 0, 3},
    {69, "Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 0, 0},
    {81, "Device1_Process0_Bayer_White_GreenCoefficient", R::WhiteBalanceCoefficient, 0, 1},
    {82, "Device1_Process0_Bayer_White_RedCoefficient", R::WhiteBalanceCoefficient, 0, 0},
    {83, "Device1_Process0_Bayer_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2},
    {84, "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number",
     R::GeneratorMinimumPeriod, 0, 0},
    {104, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", R::InputStatsClearMinMax,
     0, 0},
    {143, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", R::OutputStatsPulseCount,
     0, 0},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.registerSlots = kRegisterSlots;
    e.counts = kCounts;
    e.routeIds = kRouteIds;
    e.routeCounts = kRouteCounts;
    e.info = kInfo;
    e.guidsInImage = true;
    e.spotNodes = kSpotNodes;
    return e;
}

}  // namespace conformance::expected
