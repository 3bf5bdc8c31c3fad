// Dovrakel's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include <limits>

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds the first design GUID alone).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Dovrakel"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033201"},
    {"first GUID", 1043, 0, 0, nullptr, 0, "8e15ba13-1946-4d40-8c65-af6dc2b710a0"},
    {"second GUID", 1044, 0, 0, nullptr, 0, "c4f6b344-d83d-4db9-8ec4-edb57f2e3aa3"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=Bayer,interface=cxp,lag=2"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing (per color component), white "
     "balancing and lookup table for two CoaXPress Bayer area scan cameras with 2 ports (12.5GB/s) and "
     "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"ports", 4608, 0, 0, nullptr, 2, nullptr},
    {"Bayer pixel format", 4352, 0, 0, "BayerBG8", 833, nullptr},
    {"Bayer pixel format in lower case", 4352, 0, 0, "bayerbg8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"synchronized mode", 4352, 0, 0, "ATM_SYNCHRONIZED", 3, nullptr},
    {"pulse generator", 4352, 0, 0, "PULSEGEN2", 2, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"another applet's name", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"bits of port 1", 4704, 1, 0, nullptr, 8, nullptr},
    {"bits of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"bits of port -1", 4704, -1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 1", 4656, 1, 0, nullptr, 1, nullptr},
    {"port index with a sub-index", 4656, 1, 5, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 9999, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Nodes after start-up without defaults (port in the second field).
// Nodes as the tree describes them after start-up without defaults.
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_TRIGGERIN_DOWNSCALE_PHASE, 0, PARAMETER_NODE_INT32, "Downscale Phase", 7, 2, "", 0, -2, 1},
    {FG_SENDSOFTWARETRIGGER, 1, PARAMETER_NODE_INT32, "Send Pulses", 7, 2, "pulses", 1, 1, 1},
    {FG_SCALINGFACTOR_GREEN, 0, PARAMETER_NODE_DOUBLE, "Green Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_SCALINGFACTOR_BLUE, 1, PARAMETER_NODE_DOUBLE, "Blue Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_LUT_IN_BITS, 0, PARAMETER_NODE_INT32, "LUT In Bits", 1, 1, "bit", 0, 0, 0},
    {FG_TRIGGER_PULSEFORMGEN2_DELAY, 1, PARAMETER_NODE_DOUBLE, "Delay", 7, 1, "\xB5s", 0, 34000000, 0.016},
    {FG_WIDTH, 1, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    {FG_YOFFSET, 0, PARAMETER_NODE_INT32, "YOffset", 3, 2, "pixel", 0, 16777216, 1},
    {FG_TRIGGER_FRAMESPERSECOND, 1, PARAMETER_NODE_DOUBLE, "Frames/Sec", 7, 2, "Hz", 0.0291038304567337,
     12500000, std::numeric_limits<double>::epsilon()},
};

// Row counts: 239 registers, 131 parameters, 124 nodes per port (the area trigger mode one row per port),
// 21 enumerations with 67 entries, 132 dispatch rows of which 84 take a value, 84 cached values.
const TableCount kCounts[] = {
    {CountedTable::Defaults, 63},
    {CountedTable::ConfigKeys, 76},
    {CountedTable::ConfigKeysFirstPass, 72},
    {CountedTable::ConfigKeysSecondPass, 62},
    {CountedTable::Registers, 239},
    {CountedTable::Parameters, 131},
    {CountedTable::TreeIds, 124},
    {CountedTable::Enumerations, 21},
    {CountedTable::EnumerationEntries, 67},
    {CountedTable::Dispatch, 132},
    {CountedTable::Cache, 84},
};
const RouteCount kRouteCounts[] = {
    {DispatchSide::Set, tarv::kit::DispatchRoute::ReadOnly, 132 - 84},
};

// Registers whose role, port and instance follow their names: the slot numbers that the applets share
// hold different registers (camera 0's input downscale clear, camera 1's slave select, the board's power
// monitor, generator 1's width), the colour tables and white-balance gains are told apart by their
// instance (0 red, 1 green, 2 blue), the two Bayer-phase registers by theirs.
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {kAnyIndex, "Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode", R::InputDownscaleClear, 0, 0},
    {kAnyIndex, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", R::TriggerSlaveMode, 1,
     0},
    {kAnyIndex, "Device1_Process0_BoardStatus_BoardPower", R::BoardPower, kAllPorts, 0},
    {kAnyIndex, "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width",
     R::PulseFormGenWidth, 0, 1},
    {kAnyIndex, "Device1_Process0_LookupTable_R_LUTcontent", R::LutContent, 0, 0},
    {kAnyIndex, "Device1_Process1_LookupTable_B_LUTcontent", R::LutContent, 1, 2},
    {kAnyIndex, "Device1_Process0_Bayer_White_BayerInit", R::BayerInit, 0, 0},
    {kAnyIndex, "Device1_Process1_Bayer_Bayer_BayerInit", R::BayerInit, 1, 1},
    {kAnyIndex, "Device1_Process1_Bayer_White_GreenCoefficient", R::WhiteBalanceCoefficient, 1, 1},
    {kAnyIndex, "Device1_Process0_Bayer_White_RedCoefficient", R::WhiteBalanceCoefficient, 0, 0},
    {kAnyIndex, "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", R::TriggerInputDebounce,
     kAllPorts, 0},
    {kAnyIndex, "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status", R::InputStatsReadMax,
     1, 0},
};

// Start values of the constructor (the Bayer pixel format, the colour format), 256-entry colour tables,
// and the generators' widths.
const RowValue kCacheRows[] = {
    {FG_PIXELFORMAT, RowField::Form, fieldValue(tarv::kit::CacheForm::Int32)},
    {FG_PIXELFORMAT, RowField::ElementCount, 1},
    {FG_PIXELFORMAT, RowField::Start, 785},
    {FG_FORMAT, RowField::Form, fieldValue(tarv::kit::CacheForm::Int32)},
    {FG_FORMAT, RowField::ElementCount, 1},
    {FG_FORMAT, RowField::Start, 2},
    {FG_LUT_VALUE_RED, RowField::Form, fieldValue(tarv::kit::CacheForm::UInt32Array)},
    {FG_LUT_VALUE_RED, RowField::ElementCount, 256},
    {FG_LUT_VALUE_RED, RowField::Start, 0},
    {FG_LUT_VALUE_BLUE, RowField::Form, fieldValue(tarv::kit::CacheForm::UInt32Array)},
    {FG_LUT_VALUE_BLUE, RowField::ElementCount, 256},
    {FG_LUT_VALUE_BLUE, RowField::Start, 0},
    {FG_SCALINGFACTOR_GREEN, RowField::Form, fieldValue(tarv::kit::CacheForm::Double)},
    {FG_SCALINGFACTOR_GREEN, RowField::ElementCount, 1},
    {FG_SCALINGFACTOR_GREEN, RowField::Start, 1.0},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, RowField::Form, fieldValue(tarv::kit::CacheForm::Double)},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, RowField::ElementCount, 1},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, RowField::Start, 4000.0},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, RowField::Form, fieldValue(tarv::kit::CacheForm::Double)},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, RowField::ElementCount, 1},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, RowField::Start, 4.0},
    {FG_TRIGGEROUT_SELECT1, RowField::Form, fieldValue(tarv::kit::CacheForm::Int32)},
    {FG_TRIGGEROUT_SELECT1, RowField::ElementCount, 1},
    {FG_TRIGGEROUT_SELECT1, RowField::Start, 7},
    {FG_LUT_SAVE_FILE, RowField::Form, fieldValue(tarv::kit::CacheForm::Text)},
    {FG_LUT_SAVE_FILE, RowField::ElementCount, 1},
    {FG_LUT_SAVE_FILE, RowField::Start, 0},
};

// The defaults routine (63 calls): the Bayer pixel format first (before the offsets), the colour format,
// the white balance after the table type, the four generators' widths.
const DefaultSpot kDefaultRows[] = {
    {0, FG_PIXELFORMAT, tarv::kit::ValueForm::Int32, 785},
    {7, FG_FORMAT, tarv::kit::ValueForm::Int32, 2},
    {17, FG_LUT_TYPE, tarv::kit::ValueForm::None, 0},
    {18, FG_SCALINGFACTOR_GREEN, tarv::kit::ValueForm::None, 0},
    {20, FG_SCALINGFACTOR_BLUE, tarv::kit::ValueForm::Double, 1.0},
    {21, FG_AREATRIGGERMODE, tarv::kit::ValueForm::None, 0},
    {36, FG_TRIGGER_PULSEFORMGEN0_WIDTH, tarv::kit::ValueForm::Double, 4000.0},
    {48, FG_TRIGGER_PULSEFORMGEN3_WIDTH, tarv::kit::ValueForm::Double, 4.0},
    {57, FG_TRIGGERCAMERA_GPO7, tarv::kit::ValueForm::None, 0},
    {62, FG_TRIGGEROUT_STATS_SOURCE, tarv::kit::ValueForm::None, 0},
};

// The keys of a port section (76; 72 stored first, 62 handler calls): the simulator values re-applied
// after the select mode, the rates saved as requested outside their own select mode, the trigger mode
// applied by its handler alone.
const ConfigKeySpot kConfigKeys[] = {
    {32, "FG_SCALINGFACTOR_GREEN"},
    {34, "FG_SCALINGFACTOR_BLUE"},
    {75, "FG_TRIGGEROUT_STATS_SOURCE"},
};
const ConfigKeyRouting kConfigKeyRouting[] = {
    {10, FG_CAMERASIMULATOR_WIDTH, tarv::kit::ConfigSave::Getter, tarv::kit::ConfigLoad::StoredThenHandler,
     FG_CAMERASIMULATOR_SELECT_MODE},
    {18, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, tarv::kit::ConfigSave::GetterWhile,
     tarv::kit::ConfigLoad::Stored, FG_CAMERASIMULATOR_SELECT_MODE, FG_CAMERASIMULATOR_SELECT_MODE, 0},
    {19, FG_CAMERASIMULATOR_LINERATE, tarv::kit::ConfigSave::GetterWhile,
     tarv::kit::ConfigLoad::StoredThenHandler, FG_CAMERASIMULATOR_SELECT_MODE, FG_CAMERASIMULATOR_SELECT_MODE,
     1},
    {20, FG_CAMERASIMULATOR_FRAMERATE, tarv::kit::ConfigSave::GetterWhile,
     tarv::kit::ConfigLoad::StoredThenHandler, FG_CAMERASIMULATOR_SELECT_MODE, FG_CAMERASIMULATOR_SELECT_MODE,
     2},
    {35, FG_AREATRIGGERMODE, tarv::kit::ConfigSave::Cached, tarv::kit::ConfigLoad::HandlerOnly, 0},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.counts = kCounts;
    e.routeCounts = kRouteCounts;
    e.registerSlots = kRegisterSlots;
    e.cacheRows = kCacheRows;
    e.defaultRows = kDefaultRows;
    e.configKeys = kConfigKeys;
    e.configKeyRouting = kConfigKeyRouting;
    e.info = kInfo;
    e.guidsInImage = false;
    e.spotNodes = kSpotNodes;
    e.spotNodeStartFlags = 1;
    return e;
}

}  // namespace conformance::expected
