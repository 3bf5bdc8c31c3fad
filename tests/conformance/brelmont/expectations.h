// Brelmont's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

using tarv::kit::CacheForm;
using tarv::kit::DispatchRoute;
using tarv::kit::InfoAnswer;
using tarv::kit::NodeKind;
using tarv::kit::Operation;
using tarv::kit::ValueForm;

// Info without an applet object (the image holds neither design GUID): every constant of its table, the
// per-port and by-name queries, and queries it does not know.
const tarv::test_support::InfoQuery kInfo[] = {
    {"848", 848, 0, 0, nullptr, 0, nullptr},
    {"1040", 1040, 0, 0, nullptr, 0, nullptr},
    {"first GUID", 1043, 0, 0, nullptr, 0, "5c71d0e3-8a42-4f19-b6e5-93d2c7a18f04"},
    {"second GUID", 1044, 0, 0, nullptr, 0, "e8f3a615-2d7b-4c90-9e4a-61b05f7dc239"},
    {"1045", 1045, 0, 0, nullptr, 1, nullptr},
    {"cameras", 1792, 0, 0, nullptr, 4, nullptr},
    {"1872", 1872, 0, 0, nullptr, 4, nullptr},
    {"1888", 1888, 0, 0, nullptr, 4, nullptr},
    {"hardware applet id", 2048, 0, 0, nullptr, 196608, nullptr},
    {"2160", 2160, 0, 0, nullptr, 0, nullptr},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"2192", 2192, 0, 0, nullptr, 0, nullptr},
    {"2304", 2304, 0, 0, nullptr, 0, nullptr},
    {"2560", 2560, 0, 0, nullptr, 0, nullptr},
    {"2816", 2816, 0, 0, nullptr, 1, nullptr},
    {"3072", 3072, 0, 0, nullptr, 0, nullptr},
    {"3328", 3328, 0, 0, nullptr, 0, nullptr},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing and lookup table for four "
     "CoaXPress grayscale area scan cameras with 1 port (6.25GB/s) and supported transfer speed of CXP-1 "
     "(1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Area"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=quad,sensortype=area,color=gray,interface=cxp,lag=1"},
    {"name", 4176, 0, 0, nullptr, 0, "Brelmont"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.034000"},
    {"ports", 4608, 0, 0, nullptr, 4, nullptr},
    {"pixel format", 4352, 0, 0, "Mono8", 257, nullptr},
    {"synchronized mode", 4352, 0, 0, "ATM_SYNCHRONIZED", 3, nullptr},
    {"input bypass", 4352, 0, 0, "NOT_INPUT_BYPASS", 11, nullptr},
    {"4640 of port 3", 4640, 3, 0, nullptr, 1, nullptr},
    {"4640 of port 4", 4640, 4, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 3", 4672, 3, 0, nullptr, 3, nullptr},
    {"port index with a sub-index", 4672, 3, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"links of port 2", 4704, 2, 0, nullptr, 2, nullptr},
    {"unknown query 5", 5, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
    {"unknown query 0", 0, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
    {"unknown query -1", -1, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
    {"unknown query 1046", 1046, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
    {"unknown query 4353", 4353, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
    {"unknown query 4720", 4720, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// The Info table's forms: blobs, handles, a 32-bit value, by name and per port.
const InfoRowSpot kInfoRows[] = {
    {848, InfoAnswer::Result, 0},
    {1041, InfoAnswer::Icon, 0},
    {1042, InfoAnswer::HardwareAppletImage, 0},
    {1044, InfoAnswer::Text, 0, "e8f3a615-2d7b-4c90-9e4a-61b05f7dc239"},
    {1888, InfoAnswer::Result, 4},
    {2048, InfoAnswer::Result, 196608},
    {2176, InfoAnswer::Result, 2647},
    {2304, InfoAnswer::Value32, 0},
    {4096, InfoAnswer::Text, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing and lookup table for four "
     "CoaXPress grayscale area scan cameras with 1 port (6.25GB/s) and supported transfer speed of CXP-1 "
     "(1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {4128, InfoAnswer::Text, 0,
     "class=standard,family=acquisition,type=quad,sensortype=area,color=gray,interface=cxp,lag=1"},
    {4144, InfoAnswer::BoardHandle, 0},
    {4160, InfoAnswer::HardwareAppletHandle, 0},
    {4176, InfoAnswer::Text, 0, "Brelmont"},
    {4208, InfoAnswer::Text, 0, "3.0.2.4.20170807.034000"},
    {4352, InfoAnswer::EnumValueByName, 0},
    {4640, InfoAnswer::PerPortResult, 1},
    {4672, InfoAnswer::PerPortIndex, 0},
    {4704, InfoAnswer::PerPortResult, 2},
};

// Row counts, and counts over the rows: 23 constant queries and 12 of other forms (blobs, 32-bit value,
// by name, per port, handles); 106 nodes on each port; 21 enumeration tables of 58 entries and 53 names;
// seven descriptions empty (the SDK's own parameters); 316 registers written, 76 read, 25 both.
const TableCount kCounts[] = {
    {CountedTable::Registers, 367},         {CountedTable::Parameters, 113},
    {CountedTable::Dispatch, 113 + 1},  // and the description query
    {CountedTable::EventAliases, 4},        {CountedTable::Info, 23 + 12},
    {CountedTable::TreeIds, 106},           {CountedTable::Enumerations, 21},
    {CountedTable::EnumerationEntries, 58}, {CountedTable::EnumerationNames, 53},
    {CountedTable::EmptyDescriptions, 7},   {CountedTable::RegistersWritten, 316},
    {CountedTable::RegistersRead, 76},      {CountedTable::RegistersWrittenAndRead, 25},
};

// The register list's spot slots: rows shifted against their slot show here (a port-0 block that keeps a
// slave-mode register in particular).
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_CameraSimulator_Size_ImageWidth", R::SimImageWidth, 0, 0},
    {18, "Device1_Process4_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", R::TriggerSelectExternal,
     0, 0},
    {26, "Device1_Process4_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", R::SequencerClearDownscale, 0,
     0},
    {27, "Device1_Process1_CameraSimulator_Size_ImageWidth", R::SimImageWidth, 1, 0},
    {45, "Device1_Process4_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", R::TriggerSlaveMode, 1, 0},
    {46, "Device1_Process4_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", R::TriggerSelectExternal,
     1, 0},
    {96, "Device1_Process4_Trigger_TriggerCam3_CameraControl_Select6_Select_Select", R::CameraGpoSource, 3,
     6},
    {113, "Device1_Process2_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 2, 0},
    {125, "Device1_Process0_BoardStatus_FpgaDNA", R::FpgaDna, kAllPorts, 0},
    {147, "Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 1, 0},
    {203, "Device1_Process4_Trigger_Monitoring_ClearOverrideCam2_Mode", R::ClearOverride, 2, 0},
    {205, "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period", R::TriggerInputDebounce,
     kAllPorts, 0},
    {302, "Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator1_Delay_Delay",
     R::PulseFormGenDelay, 3, 1},
    {366, "Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam3_Mode", R::ClearMissingFrame, 3, 0},
};

// The registry in enumeration order (indices are observable), descriptions byte for byte: the seven
// SDK-answered names have none.
const RegistryRow kRegistryRows[] = {
    {0, "FG_PIXELFORMAT", 200368, "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
    {7, "FG_HAP_FILE", 24108, "The name of the Hardware-Applet (HAP) file on which this Ostravine is based."},
    {10, "FG_CAMSTATUS_EXTENDED", 2050,
     "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = "
     "CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = "
     "BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {22, "FG_TRANSFER_LEN", 5210, ""},
    {23, "FG_NR_OF_PROCESSES", 3070, ""},
    {24, "FG_NR_OF_DMAS", 3050, ""},
    {25, "FG_NR_OF_CAMS", 3060, ""},
    {26, "FG_DMA_PORT", 3080, ""},
    {27, "FG_CAM_PORT", 3090, ""},
    {28, "FG_APC_STOP_TIMEOUT", 601, ""},
    {29, "FG_WIDTH", 100, "Image width of the acquisition ROI."},
    {86, "FG_TRIGGER_MULTIPLY_PULSES", 300213,
     "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by "
     "FG_TRIGGER_FRAMESPERSEC."},
    {112, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, "Clear Missing Camera Frame Response Register."},
};

// The overflow event of each port, also reported under the port's alias.
const EventAliasSpot kEventAliases[] = {
    {0, "Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {1, "Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
    {2, "Device1_Process2_Overflow_Overflow", "FG_OVERFLOW_CAM2"},
    {3, "Device1_Process3_Overflow_Overflow", "FG_OVERFLOW_CAM3"},
};

// Dispatch: the description query, a numbered family's instances, the forms that choose by value type,
// the cached file names and the SDK's own ids; 68 settable rows (one per cached value).
const DispatchSpot kDispatchRows[] = {
    {kDescriptionQueryId, DispatchRoute::Description, DispatchRoute::ReadOnly, ValueForm::None,
     Operation::None, 0},
    {FG_TRIGGERIN_DEBOUNCE, DispatchRoute::Handler, DispatchRoute::Handler, ValueForm::Double,
     Operation::TriggerInDebounce, 0},
    {FG_TRIGGERCAMERA_GPO5, DispatchRoute::Handler, DispatchRoute::Handler, ValueForm::Int32,
     Operation::CameraGpoSource, 5},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, DispatchRoute::Handler, DispatchRoute::Handler,
     ValueForm::Int32, Operation::PulseFormGenDownscalePhase, 1},
    {FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, DispatchRoute::Handler, DispatchRoute::ReadOnly,
     ValueForm::None, Operation::BoardMonitor, 7},
    {FG_WIDTH, DispatchRoute::Handler, DispatchRoute::Handler, ValueForm::Int32, Operation::RoiWidth, 0},
};

// The get side of these ids takes the route that picks its form from the caller's value-type code.
// FG_LUT_VALUE is a 256-entry unsigned array in the cache, and the channel current is a four-entry
// double array in the tree, so the same id may be read as a whole array or as a single element.
const std::int32_t kByValueTypeGets[] = {FG_LUT_VALUE, FG_SYSTEMMONITOR_CHANNEL_CURRENT,
                                         FG_SYSTEMMONITOR_CHANNEL_VOLTAGE};
// Only the lookup table is listed as also written by value type; the two system-monitor channels
// appear on the get side alone.
const std::int32_t kByValueTypeSets[] = {FG_LUT_VALUE};
// The two lookup-table file names are answered from cached text on the get side. Their cache form
// is Text, so the boundary suite's over-long and null name checks run on them for every port.
const std::int32_t kCachedTextGets[] = {FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE};
// Each row pairs a side (get or set) and a route with the exact ids expected on it. The last row
// reuses kSdkForwardedIds, the SDK-answered ids, for the get side.
const RouteIds kRouteIds[] = {
    {DispatchSide::Get, DispatchRoute::ByValueType, kByValueTypeGets},
    {DispatchSide::Set, DispatchRoute::ByValueType, kByValueTypeSets},
    {DispatchSide::Get, DispatchRoute::CachedText, kCachedTextGets},
    {DispatchSide::Get, DispatchRoute::Sdk, kSdkForwardedIds},
};
// 46 set rows are read-only. The dispatch table has 113 + 1 = 114 rows (kCounts), and 68 of them
// are settable, so 114 - 68 = 46.
const RouteCount kRouteCounts[] = {
    {DispatchSide::Set, DispatchRoute::ReadOnly, 114 - 68},
};

// Start values, forms and array lengths of the cache (the state when defaults are skipped); the camera
// status is read from the hardware, never cached.
const RowValue kCacheRows[] = {
    {FG_PIXELFORMAT, RowField::Form, fieldValue(CacheForm::Int32)},
    {FG_PIXELFORMAT, RowField::ElementCount, 1},
    {FG_PIXELFORMAT, RowField::Start, 257},
    {FG_TIMEOUT, RowField::Form, fieldValue(CacheForm::Int32)},
    {FG_TIMEOUT, RowField::Start, 1000000},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, RowField::Form, fieldValue(CacheForm::Double)},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, RowField::Start, 40.0},
    {FG_CAMERASIMULATOR_LINERATE, RowField::Form, fieldValue(CacheForm::Double)},
    {FG_CAMERASIMULATOR_LINERATE, RowField::Start, 10240.0},
    {FG_LUT_VALUE, RowField::Form, fieldValue(CacheForm::UInt32Array)},
    {FG_LUT_VALUE, RowField::ElementCount, 256},
    {FG_LUT_VALUE, RowField::Start, 0},
    {FG_LUT_SAVE_FILE, RowField::Form, fieldValue(CacheForm::Text)},
    {FG_LUT_SAVE_FILE, RowField::ElementCount, 1},
    {FG_LUT_SAVE_FILE, RowField::Start, 0},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, RowField::Form, fieldValue(CacheForm::Double)},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, RowField::Start, 4000.0},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, RowField::Form, fieldValue(CacheForm::Double)},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, RowField::Start, 4.0},
    {FG_TRIGGERCAMERA_GPO7, RowField::Form, fieldValue(CacheForm::Int32)},
    {FG_TRIGGERCAMERA_GPO7, RowField::Start, 4},
    {FG_TRIGGEROUT_SELECT1, RowField::Form, fieldValue(CacheForm::Int32)},
    {FG_TRIGGEROUT_SELECT1, RowField::Start, 7},
    {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, RowField::Form, fieldValue(CacheForm::Int32)},
    {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, RowField::Start, 1},
};

// Each entry names a counted table and an id that must not appear in it. FG_CAMSTATUS is listed
// against the cache because its value comes from the hardware on each read.
const AbsentId kAbsentIds[] = {
    {CountedTable::Cache, FG_CAMSTATUS},
};

// Tree rows: limits, kinds, access codes and the values easy to misread (the frame rate's minimum is the
// double 0x3F9DCD64FFFFFFFF, its step the double epsilon).
const RowValue kTreeRows[] = {
    {FG_WIDTH, RowField::Kind, fieldValue(NodeKind::Int32), 2},
    {FG_WIDTH, RowField::IntMin, 16, 2},
    {FG_WIDTH, RowField::IntMax, 16384, 2},
    {FG_WIDTH, RowField::IntInc, 16, 2},
    {FG_WIDTH, RowField::Access, 3, 2},
    {FG_WIDTH, RowField::Attribute, 2, 2},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, RowField::IntMax, 0xFFFFFFFE},
    {FG_TIMEOUT, RowField::IntMax, 0x7FFFFFFE},
    {FG_SYSTEMMONITOR_FPGA_DNA, RowField::Kind, fieldValue(NodeKind::UInt64), 1},
    {FG_TRIGGER_FRAMESPERSECOND, RowField::Min, 0x1.dcd64ffffffffp-6, 3},
    {FG_TRIGGER_FRAMESPERSECOND, RowField::Inc, 2.220446049250313e-16, 3},
    {FG_TRIGGERIN_DEBOUNCE, RowField::Inc, 0.024},
    {FG_LUT_VALUE, RowField::Kind, fieldValue(NodeKind::Int32Array)},
    {FG_LUT_VALUE, RowField::ElementCount, 256},
    {FG_LUT_VALUE, RowField::IntMax, 255},
    {FG_SYSTEMMONITOR_CHANNEL_CURRENT, RowField::Kind, fieldValue(NodeKind::DoubleArray)},
    {FG_SYSTEMMONITOR_CHANNEL_CURRENT, RowField::ElementCount, 4},
    {FG_SYSTEMMONITOR_CHANNEL_CURRENT, RowField::Min, -100000.0},
    {FG_AREATRIGGERMODE, RowField::EntryCount, 3, 0},
    {FG_AREATRIGGERMODE, RowField::EntryCount, 4, 1},
    {FG_AREATRIGGERMODE, RowField::EntryCount, 4, 2},
    {FG_AREATRIGGERMODE, RowField::EntryCount, 4, 3},
};

// Each row gives an id, a port, which tree text is checked, and the literal expected. The
// comparison is byte for byte, so a display name or unit is written exactly as the tree prints it.
// FG_WIDTH is checked on port 2, the same port its limit rows in kTreeRows use.
const TreeTextValue kTreeTexts[] = {
    {FG_WIDTH, 2, TreeText::Category, "ROI"},
    {FG_TRIGGERIN_DEBOUNCE, 0, TreeText::Unit, "\xB5s"},
    {FG_TRIGGERIN_DEBOUNCE, 0, TreeText::Category, "Trigger/Trigger Input/External"},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 0, TreeText::Unit, "\xB5s"},
    {FG_SYSTEMMONITOR_CHANNEL_CURRENT, 0, TreeText::Unit, "A"},
    {FG_LUT_SAVE_FILE, 0, TreeText::Text, "*.lut"},
    {FG_HAP_FILE, 0, TreeText::Text, "*.hap"},
    {FG_APPLET_ID, 0, TreeText::Text, ""},
    {FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 0, TreeText::DisplayName, "FGPA Temperature"},
    {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 0, TreeText::DisplayName, "Clear pulse counter"},
    {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 0, TreeText::Category, "Trigger/Digital Output/Statistics"},
};

// Enumerations in row order (the tree lists entries in row order, gaps not filled in): port 0 cannot
// follow another port, so only ports 1 to 3 offer the synchronised mode.
const TreeEntry kTreeEntries[] = {
    {FG_AREATRIGGERMODE, 0, 0, 1},
    {FG_AREATRIGGERMODE, 0, 1, 2},
    {FG_AREATRIGGERMODE, 0, 2, 4},
    {FG_AREATRIGGERMODE, 1, 0, 1},
    {FG_AREATRIGGERMODE, 1, 1, 2},
    {FG_AREATRIGGERMODE, 1, 2, 4},
    {FG_AREATRIGGERMODE, 1, 3, 3, "Synchronized", "ATM_SYNCHRONIZED"},
    {FG_AREATRIGGERMODE, 2, 3, 3, "Synchronized", "ATM_SYNCHRONIZED"},
    {FG_AREATRIGGERMODE, 3, 3, 3, "Synchronized", "ATM_SYNCHRONIZED"},
    {FG_CAMERASIMULATOR_TRIGGER_MODE, 0, 0, 0},
    {FG_CAMERASIMULATOR_TRIGGER_MODE, 0, 1, 8},
    {FG_CAMERASIMULATOR_TRIGGER_MODE, 0, 2, 9},
    {FG_LUT_TYPE, 0, 0, 3},
    {FG_LUT_TYPE, 0, 1, 0},
    {FG_TRIGGERIN_POLARITY, 0, 0, 1},
    {FG_TRIGGERIN_POLARITY, 0, 1, 0},
    {FG_TRIGGERCAMERA_GPO0, 0, 0, 0},
    {FG_TRIGGERCAMERA_GPO0, 0, 1, 1},
    {FG_TRIGGERCAMERA_GPO0, 0, 2, 4},
    {FG_TRIGGERCAMERA_GPO0, 0, 3, 5},
    {FG_TRIGGERCAMERA_GPO0, 0, 4, 6},
    {FG_TRIGGERCAMERA_GPO0, 0, 5, 7},
    {FG_TRIGGERCAMERA_GPO0, 0, 6, 10},
    {FG_TRIGGERCAMERA_GPO0, 0, 7, 11, nullptr, "NOT_INPUT_BYPASS"},
    {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 0, 0, 1},
    {FG_PIXELFORMAT, 0, 0, 257, "Mono8"},
    {FG_FORMAT, 0, 0, 3, "Gray 8bit"},
    {FG_SOFTWARETRIGGER_IS_BUSY, 0, 1, 0, "Busy Flag is not set"},
};

// The list of tables Info reads: the pixel formats first, the trigger modes with the synchronised one
// last.
const EnumerationEntrySpot kEnumerationEntries[] = {
    {0, 0, 257, "Mono8"},
    {20, 3, 3, "Synchronized", "ATM_SYNCHRONIZED"},
};

// Builds one AppletExpectations from the namespace-scope tables and scalars above, fresh on each
// call. The arrays have static storage duration, so whatever the fields keep of them stays valid
// for the whole run.
inline AppletExpectations expectations() {
    AppletExpectations e;
    // Four ports, in agreement with the rest of the literals. Info query 4608 answers 4, the
    // per-port query 4640 is accepted on port 3 and refused on port 4, and there is one overflow
    // alias per port, 0 to 3.
    e.portCount = 4;
    // Totals that must agree with the other tables. For example, Info 23 + 12 = 35 matches the
    // constant and other-form rows, and Dispatch 113 + 1 counts the description query as an extra
    // row.
    e.counts = kCounts;
    // Rows with a trailing number check that port only: FG_WIDTH on port 2, the frame rate on port
    // 3. FG_AREATRIGGERMODE counts 3 entries on port 0 and 4 on ports 1 to 3, which matches
    // kTreeEntries, where the synchronised entry sits at index 3 only on those ports.
    e.treeRows = kTreeRows;
    // Values in the state where defaults are skipped. The lookup table starts at 0 with 256
    // elements, and the pulse generators start at different widths, 4000.0 and 4.0.
    e.cacheRows = kCacheRows;
    // Unit, category, display name and filter texts per id and port.
    e.treeTexts = kTreeTexts;
    // Each entry gives an id, a port, an index in row order and a value, plus an optional name and
    // label. Index 1 of FG_SOFTWARETRIGGER_IS_BUSY holds value 0, so an entry's index and value
    // need not match.
    e.treeEntries = kTreeEntries;
    // Table index 20 is the last of the 21 enumeration tables counted in kCounts (0 to 20). Its
    // entry 3 is the synchronised trigger mode, the same name and value Info 4352 answers as 3.
    e.enumerationEntries = kEnumerationEntries;
    // Ids that must be missing from a given table, checked apart from the row values.
    e.absentIds = kAbsentIds;
    // Registry indices 22 to 28 are the seven rows with empty descriptions, matching
    // EmptyDescriptions 7 in kCounts. Indices in between are not listed, so only these spot rows
    // are compared.
    e.registryRows = kRegistryRows;
    // Spot rows of the 114-entry dispatch table. The last field is the instance within a numbered
    // family, e.g. 5 for FG_TRIGGERCAMERA_GPO5 and 7 for a board-monitor sensor.
    e.dispatchRows = kDispatchRows;
    // Exact id lists per side and route, checked as given.
    e.routeIds = kRouteIds;
    // Counts per side and route where the ids themselves are not listed.
    e.routeCounts = kRouteCounts;
    // One alias per port, 0 to 3, each reported under the port's overflow event.
    e.eventAliases = kEventAliases;
    // 367 registers, the same as CountedTable::Registers. The highest slot in kRegisterSlots is
    // 366, the last of 367 indices counted from 0.
    e.registerCount = 367;
    // Spot slots that pin rows to their register indices. kAllPorts marks board-wide registers
    // such as the FPGA DNA and the input debounce.
    e.registerSlots = kRegisterSlots;
    // Info answers queried without an applet object, including unknown queries and out-of-range
    // ports.
    e.info = kInfo;
    // Info rows by form. Where a row also appears in kInfo, the answers agree: 1888 gives 4, 2048
    // gives 196608, 2176 gives 2647.
    e.infoRows = kInfoRows;
    // False states that the image holds neither design GUID. The GUID texts for 1043 and 1044 in
    // kInfo are then expected only as Info answers.
    e.guidsInImage = false;
    return e;
}

}  // namespace conformance::expected
