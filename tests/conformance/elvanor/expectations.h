// Elvanor's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

using Load = tarv::kit::ConfigLoad;
using Save = tarv::kit::ConfigSave;
using tarv::kit::ValueForm;

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 1, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Elvanor"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033424"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=2"},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "9771963f-4869-462f-ac59-8242cf4a3250"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "f5c8815c-f174-475c-8ebe-eaebd822bb94"},
    {"links of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 8, nullptr},
    {"links of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"pixel format", 4352, 0, 0, "RGB8", 1025, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"multi-buffer gated mode", 4352, 0, 0, "ASYNC_GATED_MULTIFRAME", 6, nullptr},
    {"gray pixel format", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_col24", FG_ERR_INVALID_PARAMETER, nullptr},
};

// The line-scan registry, dispatch and cache; 22 enumeration tables whose names Info answers (the trigger
// sources twice, two trigger modes twice: 63 entries, 53 names); the help texts' longest (880 characters
// size the buffer callers of the description query need) and all their characters.
const TableCount kCounts[] = {
    {CountedTable::Defaults, 51},
    {CountedTable::ConfigKeys, 66},
    {CountedTable::ConfigKeysFirstPass, 63},
    {CountedTable::ConfigKeysSecondPass, 51},
    {CountedTable::Parameters, 104},
    {CountedTable::Dispatch, 105},
    {CountedTable::Cache, 68},
    {CountedTable::Enumerations, 22},
    {CountedTable::EnumerationEntries, 63},
    {CountedTable::EnumerationNames, 53},
    {CountedTable::LongestDescription, 880},
    {CountedTable::DescriptionCharacters, 11494},
};

// The registry's order at the joins of its row groups, and the help texts the line-scan applets share
// (each pinned by its length; one keeps its misspelt "shadt encoder").
const RegistryRow kRegistryRows[] = {
    {36, "FG_OVERFLOW"},        {37, "FG_REVERSE_X"},
    {38, "FG_FORMAT"},          {71, "FG_PROCESSING_INVERT"},
    {72, "FG_LINETRIGGERMODE"}, {82, nullptr, kAnyId, nullptr, "shadt encoder"},
    {85, nullptr, 96},          {103, "FG_DIGIO_INPUT"},
};
const DescriptionOf kDescriptions[] = {
    {"FG_LINETRIGGERMODE", 667},       {"FG_LINETRIGGERINSRC", 192},
    {"FG_LINETRIGGERINPOLARITY", 236}, {"FG_LINETRIGGERDEBOUNCING", 220},
    {"FG_LINE_DOWNSCALE", 230},        {"FG_LINE_DOWNSCALEINIT", 242},
    {"FG_SHAFTENCODERMODE", 606},      {"FG_SHAFTENCODERINSRC", 192},
    {"FG_SHAFTENCODERLEADING", 263},   {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 880},
    {"FG_LINEPERIODE", 227},           {"FG_LINEEXPOSURE", 268},
    {"FG_EXSYNCPOLARITY", 229},        {"FG_LINETRIGGERDELAY", 416},
    {"FG_IMGTRIGGERMODE", 691},        {"FG_FLASHON", 297},
    {"FG_IMGTRIGGER_IS_BUSY", 188},    {"FG_IMGTRIGGERINSRC", 181},
    {"FG_IMGTRIGGERDEBOUNCING", 221},  {"FG_SENDSOFTWARETRIGGER", 243},
};

// Exactly these ids are read-only: a read-only id settable or a settable one refused shows here.
const std::int32_t kReadOnlyIds[] = {
    601,    2000,   2050,   3050,   3060,   3070,   3080,   3090,   4000,   5210,   14010,  24010,  24011,
    24020,  24030,  24092,  24108,  24114,  30100,  30101,  110066, 110086, 110087, 200341, 200342, 200343,
    200344, 200345, 200346, 200347, 200348, 200349, 200350, 200351, 300006, 300007, 300008};
const RouteIds kRouteIds[] = {
    {DispatchSide::Set, tarv::kit::DispatchRoute::ReadOnly, kReadOnlyIds},
};

// Start values of the constructor: a line-scan time, the RGB pixel format, the two digital outputs.
const RowValue kCacheRows[] = {
    {FG_PIXELFORMAT, RowField::Start, 1025.0},
    {FG_CAMERASIMULATOR_SELECT_MODE, RowField::Start, 1.0},
    {FG_LINETRIGGERDEBOUNCING, RowField::Start, 0.112},
    {FG_LINEPERIODE, RowField::Start, 200.0},
    {FG_LINEEXPOSURE, RowField::Start, 19.0},
    {FG_SHAFTENCODERINSRC, RowField::Start, 2.0},
    {FG_DIGIO_OUTPUT, RowField::Start, 3.0},
};

// The defaults routine (51 calls): the RGB pixel format first, the image selector before the region,
// mirroring off, the colour format, line-rate mode, the three gains as doubles before the table type, the
// trigger's times as doubles, the outputs last.
const DefaultSpot kDefaultRows[] = {
    {0, FG_PIXELFORMAT, ValueForm::Int32, 1025},
    {3, FG_IMG_SELECT_PERIOD, ValueForm::Int32, 1},
    {5, FG_WIDTH, ValueForm::Int32, 1024},
    {9, FG_REVERSE_X, ValueForm::Int32, 0},
    {10, FG_FORMAT, ValueForm::Int32, 2},
    {11, FG_BITALIGNMENT, ValueForm::Int32, 1},
    {16, FG_CAMERASIMULATOR_SELECT_MODE, ValueForm::Int32, 1},
    {17, FG_CAMERASIMULATOR_TRIGGER_MODE, ValueForm::Int32, 0},
    {18, FG_SCALINGFACTOR_RED, ValueForm::Double, 1.0},
    {19, FG_SCALINGFACTOR_BLUE, ValueForm::Double, 1.0},
    {20, FG_SCALINGFACTOR_GREEN, ValueForm::Double, 1.0},
    {21, FG_LUT_TYPE, ValueForm::Int32, 3},
    {22, FG_LINETRIGGERMODE, ValueForm::Int32, 1},
    {26, FG_LINETRIGGERDEBOUNCING, ValueForm::Double, 0.112},
    {31, FG_SHAFTENCODERINSRC, ValueForm::Int32, 2},
    {35, FG_LINEPERIODE, ValueForm::Double, 200.0},
    {36, FG_LINEEXPOSURE, ValueForm::Double, 19.0},
    {38, FG_LINETRIGGERDELAY, ValueForm::Double, 0.0},
    {42, FG_IMGTRIGGER_ASYNC_HEIGHT, ValueForm::Int32, 1024},
    {46, FG_IMGTRIGGERDEBOUNCING, ValueForm::Double, 0.112},
    {49, FG_SETSOFTWARETRIGGER, ValueForm::Int32, 0},
    {50, FG_DIGIO_OUTPUT, ValueForm::Int32, 3},
};

// The keys of a port section (66; 63 read by a load's first pass, 51 handler calls): the simulator's
// values applied by the select mode (the width and, in their modes, the line and frame rates again after
// it), the processing values and file by the table type, the live readings saved, the read-only values
// never loaded.
const ConfigKeyRouting kConfigKeyRouting[] = {
    {3, FG_IMG_SELECT_PERIOD, Save::Cached, Load::Handler, 0},
    {9, FG_REVERSE_X, Save::Cached, Load::Handler, 0},
    {13, FG_CAMERASIMULATOR_WIDTH, Save::Getter, Load::StoredThenHandler, FG_CAMERASIMULATOR_SELECT_MODE},
    {14, FG_CAMERASIMULATOR_LINE_GAP, Save::GetterWhile, Load::Stored, FG_CAMERASIMULATOR_SELECT_MODE,
     FG_CAMERASIMULATOR_SELECT_MODE, 0},
    {20, FG_CAMERASIMULATOR_SELECT_MODE, Save::Cached, Load::Handler, 0},
    {21, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, Save::GetterWhile, Load::Stored, FG_CAMERASIMULATOR_SELECT_MODE,
     FG_CAMERASIMULATOR_SELECT_MODE, 0},
    {22, FG_CAMERASIMULATOR_LINERATE, Save::GetterWhile, Load::StoredThenHandler,
     FG_CAMERASIMULATOR_SELECT_MODE, FG_CAMERASIMULATOR_SELECT_MODE, 1},
    {23, FG_CAMERASIMULATOR_FRAMERATE, Save::GetterWhile, Load::StoredThenHandler,
     FG_CAMERASIMULATOR_SELECT_MODE, FG_CAMERASIMULATOR_SELECT_MODE, 2},  // FG_FRAMERATE
    {25, FG_CAMERASIMULATOR_ACTIVE, Save::Getter, Load::Skip, 0},
    {26, FG_CAMERASIMULATOR_PASSIVE, Save::Getter, Load::Skip, 0},
    {27, FG_SCALINGFACTOR_RED, Save::Cached, Load::Handler, 0},
    {28, FG_SCALINGFACTOR_BLUE, Save::Cached, Load::Handler, 0},
    {29, FG_SCALINGFACTOR_GREEN, Save::Cached, Load::Handler, 0},
    {30, FG_LUT_TYPE, Save::Cached, Load::Handler, 0},
    {31, FG_LUT_CUSTOM_FILE, Save::Cached, Load::Stored, FG_LUT_TYPE},
    {35, FG_PROCESSING_INVERT, Save::Cached, Load::Stored, FG_LUT_TYPE},
    {36, FG_LINETRIGGERMODE, Save::Cached, Load::Handler, 0},
    {48, FG_SHAFTENCODER_COMPENSATION_COUNT, Save::Getter, Load::Handler, 0},
    {53, FG_IMGTRIGGERMODE, Save::Cached, Load::Handler, 0},
    {64, FG_DIGIO_OUTPUT, Save::Cached, Load::Handler, 0},
    {65, FG_DIGIO_INPUT, Save::Getter, Load::Skip, 0},
};
const ConfigKeyForm kConfigKeyForms[] = {
    {31, tarv::kit::ConfigForm::Text}, {40, tarv::kit::ConfigForm::Double},  // FG_LINETRIGGERDEBOUNCING
};

// The register list: its length, rows per process and spot slots (role, port, instance).
const ProcessRegisters kRegistersPerProcess[] = {
    {"Process0", 78},
    {"Process1", 65},
    {"Process2", 3},
};

const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_CameraSimulator_Size_ImageWidth", R::SimImageWidth, 0, 0},
    {8, "Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2},
    {9, "Device1_Process0_Trigger_Trigger_YOffset", R::TriggerWindowYOffset, 0, 0},
    {23, "Device1_Process1_ImageHeight_ImageHeight", R::TriggerWindowImageHeight, 1, 0},
    {26, "Device1_Process0_AppletProperties_AppletUid", R::AppletUid, kAllPorts, 0},
    {38, "Device1_Process0_BoardStatus_ChannelVoltage", R::ChannelVoltage, kAllPorts, 0},
    {45, "Device1_Process0_LineMirrorX_Memory_Mem1_XLength", R::LineMirrorMemoryLength, 0, 1},
    {50, "Device1_Process1_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 1, 0},
    {60, "Device1_Process1_LineMirrorX_Enable_SelectSource", R::MirrorEnable, 1, 0},
    {81, "Device1_Process0_WhiteBalance_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2},
    {84, "Device1_Process1_WhiteBalance_White_GreenCoefficient", R::WhiteBalanceCoefficient, 1, 1},
    {108, "Device1_Process1_Trigger_Trigger_EncoderCompensationCount", R::ShaftEncoderCompensationCount, 1,
     0},
    {128, "Device1_Process1_Trigger_Trigger_ImgTrgInSource", R::ImageTriggerSource, 1, 0},
    {143, "Device1_Process2_Trigger_SetOut3_Mode", R::DigitalOutputMode, kAllPorts, 0},
    {144, "Device1_Process2_Trigger_SetOut7_Mode", R::DigitalOutputMode, kAllPorts, 1},
    {145, "Device1_Process2_Trigger_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.counts = kCounts;
    e.registryRows = kRegistryRows;
    e.descriptions = kDescriptions;
    e.routeIds = kRouteIds;
    e.cacheRows = kCacheRows;
    e.defaultRows = kDefaultRows;
    e.configKeyRouting = kConfigKeyRouting;
    e.configKeyForms = kConfigKeyForms;
    e.info = kInfo;
    e.guidsInImage = true;
    e.registerCount = 146;
    e.registersPerProcess = kRegistersPerProcess;
    e.registerSlots = kRegisterSlots;
    return e;
}

}  // namespace conformance::expected
