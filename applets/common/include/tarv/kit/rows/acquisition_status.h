// The rows of the acquisition status and the camera link every applet lists: the pixel format, trigger
// packet mode and timeout, the applet's identity, the board monitors, the SDK's own values, the board
// status registers, the buffers' fill level and overflow (and the overflow events' aliases) and the
// description query. An applet joins them with its own rows (kit::join, row_groups.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/kit/rows/row_file.h"

namespace tarv::kit::rows {

// Turns one identifier into two arguments, its spelling as a string and the fg constant of that
// name. For example, cachedInt(TARV_KIT_KEY(FG_TIMEOUT)) becomes cachedInt("FG_TIMEOUT",
// fg::FG_TIMEOUT), so a configuration key's text and its id cannot drift apart. It works only
// where the key and the id are adjacent leading parameters, as in configKey and its wrappers in
// row_builders.h. The argument must be a name in fg, not an expression, since it is stringised as
// written. The macro is undefined at the end of the file so the name does not reach includers.
#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
// Acquisition, identity, board monitors and the SDK's own values (no description).
inline constexpr ParameterRow identityStatusParameters[] = {
    {"FG_PIXELFORMAT", fg::FG_PIXELFORMAT, "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
    {"FG_CXP_TRIGGER_PACKET_MODE", fg::FG_CXP_TRIGGER_PACKET_MODE, "Allows to send trigger rising edges only. Used for extreme trigger rates. This parameter can violate the CXP standard."},
    {"FG_TIMEOUT", fg::FG_TIMEOUT, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {"FG_APPLET_VERSION", fg::FG_APPLET_VERSION, "Returns the applet version."},
    {"FG_APPLET_REVISION", fg::FG_APPLET_REVISION, "Returns the applet revision."},
    {"FG_APPLET_ID", fg::FG_APPLET_ID, "Returns the applet id."},
    {"FG_APPLET_BUILD_TIME", fg::FG_APPLET_BUILD_TIME, "Returns the timestamp, the hardware applet file has been generated."},
    {"FG_HAP_FILE", fg::FG_HAP_FILE, "The name of the Hardware-Applet (HAP) file on which this Ostravine is based."},
    {"FG_DMASTATUS", fg::FG_DMASTATUS, "Returns the status of the DMA transmission."},
    {"FG_CAMSTATUS", fg::FG_CAMSTATUS, "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {"FG_CAMSTATUS_EXTENDED", fg::FG_CAMSTATUS_EXTENDED, "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", fg::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, "Returns the current FPGA die temperature."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", fg::FG_SYSTEMMONITOR_FPGA_VCC_INT, "Returns the current FPGA internal Vcc."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", fg::FG_SYSTEMMONITOR_FPGA_VCC_AUX, "Returns the current FPGA auxiliary Vcc."},
    {"FG_SYSTEMMONITOR_BOARD_POWER", fg::FG_SYSTEMMONITOR_BOARD_POWER, "Returns the current board power consumption."},
    {"FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE", fg::FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, "Returns the current CXP chip temperature."},
    {"FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE", fg::FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, "Returns the current RAM chip temperature."},
    {"FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE", fg::FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, "Returns the current CXP power regulator temperature."},
    {"FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE", fg::FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, "Returns the current power regulator temperature."},
    {"FG_SYSTEMMONITOR_FPGA_DNA", fg::FG_SYSTEMMONITOR_FPGA_DNA, "Returns the FPGA DNA."},
    {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", fg::FG_SYSTEMMONITOR_CHANNEL_CURRENT, "Returns the Channel Current."},
    {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", fg::FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, "Returns the Channel Voltage."},
    {"FG_TRANSFER_LEN", fg::FG_TRANSFER_LEN, ""},
    {"FG_NR_OF_PROCESSES", fg::FG_NR_OF_PROCESSES, ""},
    {"FG_NR_OF_DMAS", fg::FG_NR_OF_DMAS, ""},
    {"FG_NR_OF_CAMS", fg::FG_NR_OF_CAMS, ""},
    {"FG_DMA_PORT", fg::FG_DMA_PORT, ""},
    {"FG_CAM_PORT", fg::FG_CAM_PORT, ""},
    {"FG_APC_STOP_TIMEOUT", fg::FG_APC_STOP_TIMEOUT, ""},
};

// Acquisition: the pixel format, the trigger packets and the SDK's timeout.
inline constexpr DispatchRow pixelFormatTimeoutDispatch[] = {
    {fg::FG_PIXELFORMAT, V::Int32, R::Handler, R::Handler, O::PixelFormat, 0},
    {fg::FG_CXP_TRIGGER_PACKET_MODE, V::Int32, R::Handler, R::Handler, O::CxpTriggerPacketMode, 0},
    {fg::FG_TIMEOUT, V::Int32, R::Handler, R::Handler, O::Timeout, 0},
};

// Identity, board monitors and the SDK's own values.
inline constexpr DispatchRow identityBoardDispatch[] = {
    {fg::FG_APPLET_VERSION, V::None, R::ReadOnly, R::Handler, O::AppletVersion, 0},
    {fg::FG_APPLET_REVISION, V::None, R::ReadOnly, R::Handler, O::AppletRevision, 0},
    {fg::FG_APPLET_ID, V::None, R::ReadOnly, R::Handler, O::AppletId, 0},
    {fg::FG_APPLET_BUILD_TIME, V::None, R::ReadOnly, R::Handler, O::AppletBuildTime, 0},
    {fg::FG_HAP_FILE, V::None, R::ReadOnly, R::Handler, O::HapFile, 0},
    {fg::FG_DMASTATUS, V::None, R::ReadOnly, R::Handler, O::DmaStatus, 0},
    {fg::FG_CAMSTATUS, V::None, R::ReadOnly, R::Handler, O::CameraStatus, 0},
    {fg::FG_CAMSTATUS_EXTENDED, V::None, R::ReadOnly, R::Handler, O::CameraStatusExtended, 0},
    {fg::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 0},
    {fg::FG_SYSTEMMONITOR_FPGA_VCC_INT, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 1},
    {fg::FG_SYSTEMMONITOR_FPGA_VCC_AUX, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 2},
    {fg::FG_SYSTEMMONITOR_BOARD_POWER, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 3},
    {fg::FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 4},
    {fg::FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 5},
    {fg::FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 6},
    {fg::FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 7},
    {fg::FG_SYSTEMMONITOR_FPGA_DNA, V::None, R::ReadOnly, R::Handler, O::FpgaDna, 0},
    {fg::FG_SYSTEMMONITOR_CHANNEL_CURRENT, V::None, R::ReadOnly, R::ByValueType, O::ChannelCurrent, 0},
    {fg::FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, V::None, R::ReadOnly, R::ByValueType, O::ChannelVoltage, 0},
    {fg::FG_TRANSFER_LEN, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_NR_OF_PROCESSES, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_NR_OF_DMAS, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_NR_OF_CAMS, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_DMA_PORT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_CAM_PORT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_APC_STOP_TIMEOUT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
};

// Acquisition, identity, board monitors and the SDK's own values.
inline constexpr auto identityStatusDispatch = join(pixelFormatTimeoutDispatch, identityBoardDispatch);

// The applet properties and the board status: read-only registers of the whole board, under Process0.
inline constexpr RegisterRow appletBoardStatusRegisters[] = {
    {"Device1_Process0_AppletProperties_AppletUid", RegisterRole::AppletUid, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_AppletProperties_BuildTime", RegisterRole::AppletBuildTime, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_FpgaTemperature", RegisterRole::FpgaTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_FpgaVccInt", RegisterRole::FpgaVccInt, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_FpgaVccAux", RegisterRole::FpgaVccAux, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_BoardPower", RegisterRole::BoardPower, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_CxpChipTemperature", RegisterRole::CxpChipTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_RamChipTemperature", RegisterRole::RamChipTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_CxpPowerRegulatorTemperature", RegisterRole::CxpPowerRegulatorTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_PowerRegulatorTemperature", RegisterRole::PowerRegulatorTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_FpgaDNA", RegisterRole::FpgaDna, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_ChannelCurrent", RegisterRole::ChannelCurrent, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_ChannelVoltage", RegisterRole::ChannelVoltage, kAllPorts, 0, RegisterUse::Read},
};

// Trigger packet mode and timeout.
inline constexpr CacheRow triggerPacketTimeoutCache[] = {
    {fg::FG_CXP_TRIGGER_PACKET_MODE, F::Int32, 1, 0},
    {fg::FG_TIMEOUT, F::Int32, 1, 1000000},
};

// Trigger packets off and the SDK's timeout.
inline constexpr DefaultRow packetModeTimeoutDefaults[] = {
    intDefault(fg::FG_CXP_TRIGGER_PACKET_MODE, 0),
    intDefault(fg::FG_TIMEOUT, 1000000),
};

// The pixel format, trigger packet mode and timeout.
inline constexpr ConfigKeyRow pixelFormatTimeoutKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_PIXELFORMAT)),
    cachedInt(TARV_KIT_KEY(FG_CXP_TRIGGER_PACKET_MODE)),
    cachedInt(TARV_KIT_KEY(FG_TIMEOUT)),
};

// Timeout, applet identity, acquisition status and the board monitors.
inline constexpr TreeRow miscellaneousTree[] = {
    intNode("Miscellaneous", "Timeout", fg::FG_TIMEOUT, 2, 2147483646, 1, 7, 1, "seconds"),
    intNode("Miscellaneous", "Applet version", fg::FG_APPLET_VERSION, 0, 0, 0, 1, 1, ""),
    intNode("Miscellaneous", "Applet revision", fg::FG_APPLET_REVISION, 0, 0, 0, 1, 1, ""),
    textNode("Miscellaneous", "Applet Id", fg::FG_APPLET_ID, "", 1, 1, ""),
    textNode("Miscellaneous", "Build Time", fg::FG_APPLET_BUILD_TIME, "", 1, 1, ""),
    textNode("Miscellaneous", "HAP file", fg::FG_HAP_FILE, "*.hap", 1, 1, ""),
    intNode("Miscellaneous", "DMA Status", fg::FG_DMASTATUS, 0, 0, 0, 1, 1, ""),
    intNode("Miscellaneous", "Camera Status", fg::FG_CAMSTATUS, 0, 1, 1, 1, 1, ""),
    intNode("Miscellaneous", "Camera Status Extended", fg::FG_CAMSTATUS_EXTENDED, 0, 255, 1, 1, 1, ""),
    doubleNode("Miscellaneous", "FGPA Temperature", fg::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "FGPA Vcc Int", fg::FG_SYSTEMMONITOR_FPGA_VCC_INT, -1000.0, 1000.0, 0.0, 1, 1, "V"),
    doubleNode("Miscellaneous", "FGPA Vcc Aux", fg::FG_SYSTEMMONITOR_FPGA_VCC_AUX, -1000.0, 1000.0, 0.0, 1, 1, "V"),
    doubleNode("Miscellaneous", "Board Power", fg::FG_SYSTEMMONITOR_BOARD_POWER, -1000.0, 1000.0, 0.0, 1, 1, "W"),
    doubleNode("Miscellaneous", "CXP Chip Temperature", fg::FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "RAM Chip Temperature", fg::FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "CXP Power Regulator Temperature", fg::FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "Power Regulator Temperature", fg::FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    uint64Node("Miscellaneous", "FPGA DNA", fg::FG_SYSTEMMONITOR_FPGA_DNA, 0, 0x1FFFFFFFFFFFFFF, 0, 1, 1, ""),
    doubleArrayNode("Miscellaneous", "Channel Current", fg::FG_SYSTEMMONITOR_CHANNEL_CURRENT, 4, -100000.0, 100000.0, 0.0, 1, 1, "A"),
    doubleArrayNode("Miscellaneous", "Channel Voltage", fg::FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, 4, -100000.0, 100000.0, 0.0, 1, 1, "V"),
};

// The buffer's fill level and overflow.
inline constexpr DispatchRow bufferStatusDispatch[] = {
    {fg::FG_FILLLEVEL, V::None, R::ReadOnly, R::Handler, O::FillLevel, 0},
    {fg::FG_OVERFLOW, V::None, R::ReadOnly, R::Handler, O::Overflow, 0},
};

// The buffer's fill level and overflow.
inline constexpr ParameterRow bufferStatusParameters[] = {
    {"FG_FILLLEVEL", fg::FG_FILLLEVEL, "Fill level of the buffers."},
    {"FG_OVERFLOW", fg::FG_OVERFLOW, "Signals if the image buffer is in overflow state."},
};

// The buffer's fill level and overflow.
inline constexpr TreeRow bufferStatusTree[] = {
    intNode("Overflow", "Buffer fill level", fg::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    intNode("Overflow", "Buffer overflow", fg::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
};
// Register list: the CoaXPress trigger-packet modes of Process0 and Process1.
inline constexpr RegisterRow twoCameraPacketModeRegisters[] = {
    {"Device1_Process0_Camera_Camera_TxTriggerPacketMode", RegisterRole::TxTriggerPacketMode, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Camera_Camera_TxTriggerPacketMode", RegisterRole::TxTriggerPacketMode, 1, 0, RegisterUse::Written},
};

// The two buffer-overflow events, also reported as FG_OVERFLOW_CAM0 and FG_OVERFLOW_CAM1.
inline constexpr EventAliasRow twoCameraOverflowEventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
};

// The description query, read-only, on every port.
inline constexpr DispatchRow descriptionQueryDispatch[] = {
    {fg::kDescriptionQueryId, V::None, R::ReadOnly, R::Description, O::None, 0},
};
// clang-format on

// The camera's rows of the tree: the applet's pixel formats and the trigger packet mode.
constexpr std::array<TreeRow, 2> coaXPressCameraTree(EnumerationTable pixelFormats) {
    // clang-format off
    return {{
        enumNode("CoaXPress", "Pixel Format", fg::FG_PIXELFORMAT, pixelFormats, 7, 1, ""),
        enumNode("CoaXPress", "CXP Trigger Packet Mode", fg::FG_CXP_TRIGGER_PACKET_MODE, cxpTriggerPacketModeEntries, 7, 1, ""),
    }};
    // clang-format on
}

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
