#include "tarv/kit/components/status_values.h"

#include <cstring>

#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

constexpr Operation kOperations[] = {Operation::AppletVersion,
                                     Operation::AppletRevision,
                                     Operation::AppletId,
                                     Operation::AppletBuildTime,
                                     Operation::HapFile,
                                     Operation::PixelDepth,
                                     Operation::DmaStatus,
                                     Operation::FillLevel,
                                     Operation::Overflow,
                                     Operation::CameraStatus,
                                     Operation::CameraStatusExtended,
                                     Operation::BoardMonitor,
                                     Operation::FpgaDna,
                                     Operation::ChannelCurrent,
                                     Operation::ChannelVoltage};

constexpr RegisterRole kMonitorRoles[StatusValues::kBoardMonitors] = {
    RegisterRole::FpgaTemperature,
    RegisterRole::FpgaVccInt,
    RegisterRole::FpgaVccAux,
    RegisterRole::BoardPower,
    RegisterRole::CxpChipTemperature,
    RegisterRole::RamChipTemperature,
    RegisterRole::CxpPowerRegulatorTemperature,
    RegisterRole::PowerRegulatorTemperature};

constexpr std::uint32_t kFull = 100;
constexpr std::uint32_t kQuarter = 25;

void requireValue(const void* value) {
    if (value == nullptr) throwCode(FG_ERR_INVALID_PARAMETER);
}

}  // namespace

StatusValues::StatusValues(const ComponentContext& context, const StatusValuesConfig& config)
    : io_(context.io), config_(config), dmaStatusId_(context.idOf(Operation::DmaStatus)) {
    appletUid_ = context.slotOf(RegisterRole::AppletUid, 0);
    buildTime_ = context.slotOf(RegisterRole::AppletBuildTime, 0);
    fpgaDna_ = context.slotOf(RegisterRole::FpgaDna, 0);
    channelCurrent_ = context.slotOf(RegisterRole::ChannelCurrent, 0);
    channelVoltage_ = context.slotOf(RegisterRole::ChannelVoltage, 0);
    for (int m = 0; m < kBoardMonitors; ++m) monitors_[m] = context.slotOf(kMonitorRoles[m], 0);
    overflow_ = context.slotsPerPort(RegisterRole::OverflowOccurred);
    fillLevel_ = context.slotsPerPort(RegisterRole::BufferFillLevel);
}

Table<Operation> StatusValues::operations() const {
    return kOperations;
}

std::int32_t StatusValues::set(Operation /*operation*/, const SetCall& call) {
    return SetFrame(call.throwOnError).refuse(FG_ERR_NOT_AVAILABLE);
}

void StatusValues::readInto(std::size_t slot, void* value, std::int32_t port, std::int32_t valueType) const {
    requireValue(value);
    io_.read(slot, value, port, valueType);
}

std::uint32_t StatusValues::fillLevel(std::int32_t port) const {
    const auto p = static_cast<std::size_t>(port);
    if (io_.read32(overflow_[p], port) == 1) return kFull;
    return io_.read32(fillLevel_[p], port);
}

std::uint32_t StatusValues::cameraStatusWord(std::int32_t port) const {
    const std::uint32_t level = fillLevel(port);
    const std::uint32_t overflow = io_.read32(overflow_[static_cast<std::size_t>(port)], port);
    const std::uint32_t quarter = level < kQuarter       ? 0
                                  : level < 2 * kQuarter ? 1
                                  : level < 3 * kQuarter ? 2
                                                         : 3;
    return ((quarter * 2) | overflow) * 32 + 1;
}

// One channel (an element record) or a range of channels (a block record), checked without wrap-around.
void StatusValues::readChannels(std::size_t slot, const GetCall& call) const {
    requireValue(call.value);
    const std::uint32_t channels = config_.channelCount;
    if (call.block) {
        BlockAccess range;
        std::memcpy(&range, call.value, sizeof range);
        if (range.firstIndex >= channels || range.count > channels - range.firstIndex) {
            throwCode(FG_ERR_INVALID_PARAMETER);
        }
        return readInto(slot, call.value, call.port, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    }
    ElementAccess64 element;
    std::memcpy(&element, call.value, sizeof element);
    if (element.index >= channels) throwCode(FG_ERR_INVALID_PARAMETER);
    readInto(slot, call.value, call.port, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64);
}

void StatusValues::get(Operation operation, const GetCall& call) {
    const std::int32_t port = call.port;
    switch (operation) {
        case Operation::AppletVersion:
            return answerInt32(call.value, config_.appletVersion);
        case Operation::AppletRevision:
            return answerInt32(call.value, config_.appletRevision);
        case Operation::PixelDepth:
            return answerInt32(call.value, config_.pixelDepth);
        case Operation::AppletId:
            return readInto(appletUid_, call.value, port, FG_PARAM_TYPE_CHAR_PTR);
        case Operation::AppletBuildTime:
            return readInto(buildTime_, call.value, port, FG_PARAM_TYPE_CHAR_PTR);
        case Operation::HapFile:
            requireValue(call.value);
            std::memcpy(call.value, config_.hardwareAppletFile, std::strlen(config_.hardwareAppletFile) + 1);
            return;
        case Operation::DmaStatus: {
            requireValue(call.value);
            const std::int32_t code =
                io_.readSdkParameter(dmaStatusId_, call.value, port, FG_PARAM_TYPE_UINT32_T);
            if (code != FG_OK) throwCode(code);
            return;
        }
        case Operation::FillLevel:
            requireValue(call.value);
            return answerInt32(call.value, static_cast<std::int32_t>(fillLevel(port)));
        case Operation::Overflow:
            return readInto(overflow_[static_cast<std::size_t>(port)], call.value, port,
                            FG_PARAM_TYPE_UINT32_T);
        case Operation::CameraStatusExtended:
            requireValue(call.value);
            return answerInt32(call.value, static_cast<std::int32_t>(cameraStatusWord(port)));
        case Operation::CameraStatus:
            requireValue(call.value);
            return answerInt32(call.value, static_cast<std::int32_t>(cameraStatusWord(port) & 1u));
        case Operation::BoardMonitor:
            if (call.instance < 0 || call.instance >= kBoardMonitors) throwCode(FG_ERR_INVALID_PARAMETER);
            return readInto(monitors_[static_cast<std::size_t>(call.instance)], call.value, port,
                            FG_PARAM_TYPE_DOUBLE);
        case Operation::FpgaDna:
            return readInto(fpgaDna_, call.value, port, FG_PARAM_TYPE_UINT64_T);
        case Operation::ChannelCurrent:
            return readChannels(channelCurrent_, call);
        case Operation::ChannelVoltage:
            return readChannels(channelVoltage_, call);
        default:
            throwCode(FG_ERR_NOT_AVAILABLE);
    }
}

}  // namespace tarv::kit
