// Cindara's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include <limits>

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds the first design GUID alone).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Cindara"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033252"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Area"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=2"},
    {"hardware applet id", 2048, 0, 0, nullptr, 196608, nullptr},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"cameras", 1792, 0, 0, nullptr, 2, nullptr},
    {"ports", 4608, 0, 0, nullptr, 2, nullptr},
    {"software trigger mode", 4352, 0, 0, "ATM_SOFTWARE", 4, nullptr},
    {"synchronized mode", 4352, 0, 0, "ATM_SYNCHRONIZED", 3, nullptr},
    {"pixel format", 4352, 0, 0, "Mono8", 257, nullptr},
    {"twelve output sources", 4352, 0, 0, "NOT_PULSEGEN3", 9, nullptr},
    {"shading gain mode", 4352, 0, 0, "FG_CUSTOM_VALUE", 3, nullptr},
    {"name in lower case", 4352, 0, 0, "atm_software", FG_ERR_INVALID_PARAMETER, nullptr},
    {"null name", 4352, 0, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 1", 4656, 1, 0, nullptr, 1, nullptr},
    {"port index with a sub-index", 4656, 1, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 2", 4656, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 2, nullptr},
    {"links of port -1", 4704, -1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 1, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// The Info table's rows, the tree's rows (the trigger mode has a row per port), the registry, dispatch,
// cache, defaults and port-section keys; 22 enumeration tables hold the 61 names Info answers; seven
// descriptions are empty and one ends in a blank; 13 + 1 + 2 registers serve every port (board status and
// properties, queue status, trigger input).
const TableCount kCounts[] = {
    {CountedTable::Info, 35},
    {CountedTable::Tree, 129},
    {CountedTable::Parameters, 135},
    {CountedTable::Dispatch, 136},
    {CountedTable::Cache, 88},
    {CountedTable::Defaults, 63},
    {CountedTable::ConfigKeys, 81},
    {CountedTable::Enumerations, 22},
    {CountedTable::EnumerationNames, 61},
    {CountedTable::EmptyDescriptions, 7},
    {CountedTable::DescriptionsEndingInABlank, 1},
    {CountedTable::RegistersOfEveryPort, 13 + 1 + 2},
};

// The registry's first and last rows and the width's description; the one description that ends in a
// blank.
const RegistryRow kRegistryRows[] = {
    {0, "FG_PIXELFORMAT", 200368},
    {29, "FG_WIDTH", 100, "Image width of the acquisition ROI."},
    {134, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249},
};
// The single row is the description that keeps its trailing blank, in line with the count of one
// description ending in a blank in kCounts; the text has to match with that blank included.
const DescriptionOf kDescriptions[] = {
    {"FG_SHADING_GAIN_CORRECTION_MODE", 67,
     "Select the mode to determine the automatic gain correction values. "},
};

// Each row pairs an index with an overflow event name and its alias. Process0 goes with camera 0
// and Process1 with camera 1, one for each of the two cameras that Info reports.
const EventAliasSpot kEventAliases[] = {
    {0, "Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {1, "Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
};

// Dispatch: 88 of 136 rows settable, the SDK's ids forwarded, the forms that choose by value type, and the
// description query last.
const DispatchSpot kDispatchRows[] = {
    {kDescriptionQueryId, tarv::kit::DispatchRoute::Description, tarv::kit::DispatchRoute::ReadOnly,
     tarv::kit::ValueForm::None, tarv::kit::Operation::None, 0, 135},
};
// The three ids whose get picks its form from the value type. FG_LUT_VALUE and
// FG_SYSTEMMONITOR_CHANNEL_CURRENT appear in kSpotNodes as an Int32 array of 256 entries and a
// double array of 4.
const std::int32_t kByValueTypeGets[] = {FG_LUT_VALUE, FG_SYSTEMMONITOR_CHANNEL_CURRENT,
                                         FG_SYSTEMMONITOR_CHANNEL_VOLTAGE};
// Both lists are on the get side: the ids forwarded to the SDK and the three by-value-type ids
// above.
const RouteIds kRouteIds[] = {
    {DispatchSide::Get, tarv::kit::DispatchRoute::Sdk, kSdkForwardedIds},
    {DispatchSide::Get, tarv::kit::DispatchRoute::ByValueType, kByValueTypeGets},
};
// This count is written as a difference, so it stays tied to the dispatch totals: 136 rows less
// the 88 settable ones leaves 48 rows that route a set as read-only.
const RouteCount kRouteCounts[] = {
    {DispatchSide::Set, tarv::kit::DispatchRoute::ReadOnly, 136 - 88},
};

// Cached start values: generator 0 starts with another width than the others.
const RowValue kCacheRows[] = {
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, RowField::Start, 4000.0},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, RowField::Start, 4.0},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, RowField::Start, 255.0},
    {FG_TRIGGEROUT_SELECT1, RowField::Start, 7.0},
    {FG_TRIGGEROUT_SELECT3, RowField::Start, 5.0},
    {FG_SHADING_APPLY_SETTINGS, RowField::Start, 1.0},
};

// The defaults routine's calls (63 per port), Mono8 first.
const DefaultSpot kDefaultRows[] = {
    {0, FG_PIXELFORMAT, tarv::kit::ValueForm::Int32, 257},
    {17, FG_NOISEFILTER, tarv::kit::ValueForm::None, 0},
    {23, FG_TRIGGER_FRAMESPERSECOND, tarv::kit::ValueForm::Double, 8.0},
    {36, FG_TRIGGER_PULSEFORMGEN0_WIDTH, tarv::kit::ValueForm::Double, 4000.0},
    {40, FG_TRIGGER_PULSEFORMGEN1_WIDTH, tarv::kit::ValueForm::Double, 4.0},
    {57, FG_TRIGGERCAMERA_GPO7, tarv::kit::ValueForm::None, 0},
    {59, FG_TRIGGEROUT_SELECT1, tarv::kit::ValueForm::Int32, 7},
    {62, FG_TRIGGEROUT_STATS_SOURCE, tarv::kit::ValueForm::None, 0},
};

// The register list: its length, rows per process and spot slots (role, port, instance); one slave-mode
// register (port 0 cannot follow port 1).
const ProcessRegisters kRegistersPerProcess[] = {
    {"Process0", 52},
    {"Process1", 39},
    {"Process2", 158},
};

// Fields are the index in the register list, the register name, its role, the port and the
// instance. Trigger registers under Process2 take their port from the camera in the name, so
// TriggerCam1 gives port 1. Registers that serve every port carry kAllPorts. The instance picks
// the coefficient file (0 or 1) or the pulse form generator (3 for PulseFormGenerator3).
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_CameraSimulator_Size_ImageWidth", R::SimImageWidth, 0, 0},
    {7, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0", R::ShadingCoefficientFile, 0, 0},
    {8, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1", R::ShadingCoefficientFile, 0, 1},
    {41, "Device1_Process1_Shading_ShadingBuffer_CoefficientFile 0", R::ShadingCoefficientFile, 1, 0},
    {42, "Device1_Process1_Shading_ShadingBuffer_CoefficientFile 1", R::ShadingCoefficientFile, 1, 1},
    {57, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", R::TriggerSlaveMode, 1, 0},
    {71, "Device1_Process0_AppletProperties_AppletUid", R::AppletUid, kAllPorts, 0},
    {83, "Device1_Process0_BoardStatus_ChannelVoltage", R::ChannelVoltage, kAllPorts, 0},
    {85, "Device1_Process0_Shading_ShadingBuffer_XLength", R::ShadingWindowXLength, 0, 0},
    {138, "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", R::QueueStatus, kAllPorts, 0},
    {141, "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", R::TriggerInputDebounce,
     kAllPorts, 0},
    {146, "Device1_Process1_Camera_StatusGPICam_Status", R::CameraGpiStatus, 1, 0},
    {174, "Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value", R::InputStatsClearMinMax,
     1, 0},
    {213, "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width",
     R::PulseFormGenWidth, 0, 3},
    {248, "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode", R::ClearMissingFrame, 1, 0},
};

// Exactly one register has the slave-mode role: slot 57, on port 1. Its name is under TriggerCam1,
// since port 0 cannot follow port 1.
const RoleCount kRegisterRoles[] = {
    {R::TriggerSlaveMode, 1},
};

// Nodes after start-up without defaults (port in the second field; last, the entry count or array length,
// and the text).
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// Fields after the name are two numeric codes, the unit, the minimum, the maximum and the step. An
// enum or array row adds its entry count or length, and a string row adds a file filter. Worked
// examples: Output 3 lists 12 entries, matching "twelve output sources" in kInfo. XOffset's
// maximum 16352 is Width's maximum 16384 less its minimum 32, both on a step of 16. Doubles with
// no fixed step use kEpsilon. Display names such as "Apply Settings " keep their trailing blank.
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    {FG_HEIGHT, 1, PARAMETER_NODE_INT32, "Height", 3, 2, "pixel", 2, 65535, 1},
    {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, 16352, 16},
    {FG_TRIGGERIN_DEBOUNCE, 1, PARAMETER_NODE_DOUBLE, "Input Debounce", 7, 1, "\xB5s", 0.048, 1.512, 0.024},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, 0, PARAMETER_NODE_INT32, "Downscale Phase", 7, 2, "", 0, -2, 1},
    {FG_TRIGGERIN_STATS_MAXFREQUENCY, 1, PARAMETER_NODE_DOUBLE, "Maximum Frequency", 1, 1, "Hz", 0, 62500000,
     kEpsilon},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 1, PARAMETER_NODE_DOUBLE, "Signal Width", 7, 1, "\xB5s", 1, 34359738.36,
     0.016},
    {FG_TRIGGEROUT_SELECT3, 0, PARAMETER_NODE_ENUM, "Output 3", 7, 1, "", 0, 0, 0, 12},
    {FG_TRIGGEROUT_STATS_SOURCE, 1, PARAMETER_NODE_ENUM, "Source", 7, 1, "", 0, 0, 0, 4},
    {FG_TRIGGER_FRAMESPERSECOND, 0, PARAMETER_NODE_DOUBLE, "Frames/Sec", 7, 2, "Hz", 0.0291038304567337,
     12500000, kEpsilon},
    {FG_FILLLEVEL, 1, PARAMETER_NODE_INT32, "Buffer fill level", 1, 1, "%", 0, 100, 1},
    {FG_SHADING_BLACK_FILENAME, 0, PARAMETER_NODE_STRING, "Black Image", 7, 1, "", 0, 0, 0, -1,
     "*.tif *.tiff"},
    {FG_SHADING_GAIN_CORRECTION_MODE, 1, PARAMETER_NODE_ENUM, "Gain Correction Mode ", 7, 1, "", 0, 0, 0, 4},
    {FG_SHADING_APPLY_SETTINGS, 0, PARAMETER_NODE_ENUM, "Apply Settings ", 3, 1, "", 0, 0, 0, 1},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, PARAMETER_NODE_ENUM, "Dead Pixel Interpolation ", 7, 1,
     "", 0, 0, 0, 2},
    {FG_NOISEFILTER, 0, PARAMETER_NODE_ENUM, "Noise Filter", 7, 1, "", 0, 0, 0, 2},
    {FG_LUT_IN_BITS, 1, PARAMETER_NODE_INT32, "LUT In Bits", 1, 1, "bit", 0, 0, 0},
    {FG_LUT_VALUE, 0, PARAMETER_NODE_INT32_ARRAY, "LUT Values", 7, 1, "", 0, 255, 0, 256},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 7, 2, "MHz", 0, 1500,
     kEpsilon},
    {FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, PARAMETER_NODE_INT32, "Pattern Offset", 7, 2, "pixel value", 0,
     255, 1},
    {FG_TIMEOUT, 1, PARAMETER_NODE_INT32, "Timeout", 7, 1, "seconds", 2, 2147483646, 1},
    {FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 0, PARAMETER_NODE_DOUBLE, "FGPA Temperature", 1, 1, "Celsius", 0,
     1000, 0},
    {FG_SYSTEMMONITOR_CHANNEL_CURRENT, 1, PARAMETER_NODE_DOUBLE_ARRAY, "Channel Current", 1, 1, "A", -100000,
     100000, 0, 4},
    {FG_HAP_FILE, 0, PARAMETER_NODE_STRING, "HAP file", 1, 1, "", 0, 0, 0, -1, "*.hap"},
    {FG_SYSTEMMONITOR_FPGA_DNA, 1, PARAMETER_NODE_UINT64, "FPGA DNA", 1, 1, "", 0, 0, 0},
};

// Points each field of a fresh AppletExpectations at the tables above and sets the scalar facts;
// the Cindara instance passes this result into its AppletUnderTest. Routes reach the by-value-type
// ids only through kRouteIds.
inline AppletExpectations expectations() {
    AppletExpectations e;
    e.counts = kCounts;
    e.registryRows = kRegistryRows;
    e.descriptions = kDescriptions;
    e.eventAliases = kEventAliases;
    e.dispatchRows = kDispatchRows;
    e.routeIds = kRouteIds;
    e.routeCounts = kRouteCounts;
    e.cacheRows = kCacheRows;
    e.defaultRows = kDefaultRows;
    e.registerRoles = kRegisterRoles;
    e.spotNodes = kSpotNodes;
    // Flag bit 0 matches the flag the Cindara instance starts with, which skips the defaults, so
    // the spot nodes are checked as they stand right after a start-up without defaults.
    e.spotNodeStartFlags = 1;
    e.info = kInfo;
    // Set to false, in line with the Info comment that the image holds the first design GUID
    // alone.
    e.guidsInImage = false;
    // The register list's length is 52 + 39 + 158 = 249, the sum of kRegistersPerProcess. The
    // highest slot index, 248, is its last row.
    e.registerCount = 249;
    e.registersPerProcess = kRegistersPerProcess;
    // The slots' indices must fall inside the 249 rows counted above, and their processes inside
    // the three listed per process.
    e.registerSlots = kRegisterSlots;
    return e;
}

}  // namespace conformance::expected
