// Cindara's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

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

// The register list: its length, rows per process and spot slots (role, port, instance).
const ProcessRegisters kRegistersPerProcess[] = {
    {"Process0", 52},
    {"Process1", 39},
    {"Process2", 158},
};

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

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = false;
    e.registerCount = 249;
    e.registersPerProcess = kRegistersPerProcess;
    e.registerSlots = kRegisterSlots;
    return e;
}

}  // namespace conformance::expected
