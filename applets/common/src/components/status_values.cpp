/*
 * Answers an applet's status and identity queries: versions and identifiers, DMA status, buffer
 * fill level, overflow, camera status, board monitors, channel current and voltage, and configured
 * register checks. The constructor resolves each register slot once from the component context, by
 * role and by port, buffer or instance. The getters in the row table then only read through these
 * stored slots. Rows with several instances also give a function that returns their instance
 * count.
 */
#include "tarv/kit/components/status_values.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

// The position of a role here is the index into monitors_, and so the instance number a
// BoardMonitor call must use.
constexpr RegisterRole kMonitorRoles[StatusValues::kBoardMonitors] = {
    RegisterRole::FpgaTemperature,
    RegisterRole::FpgaVccInt,
    RegisterRole::FpgaVccAux,
    RegisterRole::BoardPower,
    RegisterRole::CxpChipTemperature,
    RegisterRole::RamChipTemperature,
    RegisterRole::CxpPowerRegulatorTemperature,
    RegisterRole::PowerRegulatorTemperature};

// Fill level reported for a port whose overflow register is set, as a percentage.
constexpr std::uint32_t kFull = 100;
// Width of one band of the camera status word's fill-level field; the bands are 0–24, 25–49, 50–74
// and 75 and above.
constexpr std::uint32_t kQuarter = 25;

}  // namespace

StatusValues::StatusValues(const ComponentContext& context, const StatusValuesConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE),
      io_(context.io),
      config_(config),
      dmaStatusId_(context.idOf(Operation::DmaStatus)) {
    // Each of these roles has a single register, so it is looked up for port 0 only.
    appletUid_ = context.slotOf(RegisterRole::AppletUid, 0);
    buildTime_ = context.slotOf(RegisterRole::AppletBuildTime, 0);
    fpgaDna_ = context.slotOf(RegisterRole::FpgaDna, 0);
    channelCurrent_ = context.slotOf(RegisterRole::ChannelCurrent, 0);
    channelVoltage_ = context.slotOf(RegisterRole::ChannelVoltage, 0);
    for (int m = 0; m < kBoardMonitors; ++m) monitors_[m] = context.slotOf(kMonitorRoles[m], 0);
    for (const RegisterValueRow& row : config_.registerValues) {
        // One slot per configured row, in row order, so a RegisterValue instance number indexes
        // both registerValues_ and config_.registerValues.
        registerValues_.push_back(context.slotOf(row.role, 0, row.instance));
    }
    // One overflow slot per port, indexed by port number in fillLevel, cameraStatusWord and the
    // Overflow getter.
    overflow_ = context.slotsPerPort(RegisterRole::OverflowOccurred);
    // Rejected before sizing, because fillLevel takes the maximum over the buffers and would
    // always report zero with none.
    if (config_.buffers == 0) throw std::invalid_argument("status values: a port without a buffer");
    fillLevel_.resize(static_cast<std::size_t>(context.portCount));
    for (int port = 0; port < context.portCount; ++port) {
        for (std::uint32_t b = 0; b < config_.buffers; ++b) {
            // Each port gets one fill-level slot per buffer, looked up by the buffer number as the
            // instance.
            fillLevel_[static_cast<std::size_t>(port)].push_back(
                context.slotOf(RegisterRole::BufferFillLevel, port, static_cast<int>(b)));
        }
    }
}

std::uint32_t StatusValues::fillLevel(std::int32_t port) const {
    const auto p = static_cast<std::size_t>(port);
    // An overflow overrides the buffer readings. Normally only the value 1 counts as an overflow;
    // with overflowWhenNonzero, any nonzero value does.
    const std::uint32_t overflow = io_.read32(overflow_[p], port);
    if (overflow == 1 || (config_.overflowWhenNonzero && overflow != 0)) return kFull;
    std::uint32_t level = 0;
    // The port reports its fullest buffer: buffers reading 10 and 40 give 40.
    for (std::size_t slot : fillLevel_[p]) level = std::max(level, io_.read32(slot, port));
    return level;
}

std::uint32_t StatusValues::cameraStatusWord(std::int32_t port) const {
    const std::uint32_t level = fillLevel(port);
    // The overflow register is read again here so that its raw value goes into the word.
    const std::uint32_t overflow = io_.read32(overflow_[static_cast<std::size_t>(port)], port);
    // The fill level is put into one of four bands; for example, 60 falls into band 2.
    const std::uint32_t quarter = level < kQuarter       ? 0
                                  : level < 2 * kQuarter ? 1
                                  : level < 3 * kQuarter ? 2
                                                         : 3;
    // The band fills bits 6–7 and the overflow value bit 5, and bit 0 is always set. A level of 60
    // with no overflow gives (4|0)*32+1 = 129. With an overflow of 1, fillLevel returns 100, which
    // is band 3, so the word is (6|1)*32+1 = 225.
    return ((quarter * 2) | overflow) * 32 + 1;
}

// One channel (an element record) or a range of channels (a block record), checked without wrap-around.
void StatusValues::readChannels(std::size_t slot, const StatusValues& s, const GetCall& call) {
    const std::uint32_t channels = s.config_.channelCount;
    if (call.block) {
        BlockAccess range;
        std::memcpy(&range, call.value, sizeof range);
        // The count is tested against the room left rather than by adding it to firstIndex, so a
        // large count cannot wrap. With 8 channels, first 6 and count 2 pass, while count 3 is
        // refused.
        if (range.firstIndex >= channels || range.count > channels - range.firstIndex) {
            throwCode(FG_ERR_INVALID_PARAMETER);
        }
        // The whole record is handed on, so the range is read as the caller gave it.
        return s.readInto(slot, call.value, call.port, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    }
    ElementAccess64 element;
    std::memcpy(&element, call.value, sizeof element);
    // An element record needs its index below the channel count; with 8 channels, index 8 is
    // refused.
    if (element.index >= channels) throwCode(FG_ERR_INVALID_PARAMETER);
    s.readInto(slot, call.value, call.port, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64);
}

void StatusValues::readRegisterValue(StatusValues& s, const GetCall& call) {
    // The call's instance selects both the configured row and its resolved slot. Its range comes
    // from the row count that the RegisterValue row reports.
    const auto row = static_cast<std::size_t>(call.instance);
    const RegisterValueRow& expect = s.config_.registerValues[row];
    // The row's expected value and mismatch code are passed along with the slot.
    readOwnRegister(s.io_, s.registerValues_[row], call.value, call.port, FG_PARAM_TYPE_UINT32_T,
                    expect.expected, expect.mismatchCode);
}

// Every getter is called with a value (the kit refuses a null one).
Table<StatusValues::Row> StatusValues::operationRows() {
    using S = StatusValues;
    // Built once on the first call and shared by every instance. The second field of every row is
    // null; only BoardMonitor and RegisterValue give an instance-count function.
    static const Row rows[] = {
        {Operation::AppletVersion, nullptr,
         [](S& s, const GetCall& call) { answer(call.value, s.config_.appletVersion); }},
        {Operation::AppletRevision, nullptr,
         [](S& s, const GetCall& call) { answer(call.value, s.config_.appletRevision); }},
        {Operation::AppletId, nullptr, read<&S::appletUid_, FG_PARAM_TYPE_CHAR_PTR>},
        {Operation::AppletBuildTime, nullptr, read<&S::buildTime_, FG_PARAM_TYPE_CHAR_PTR>},
        {Operation::HapFile, nullptr,
         [](S& s, const GetCall& call) {
             // The copy includes the terminating zero, so the value buffer must hold the whole
             // configured file name.
             std::memcpy(call.value, s.config_.hardwareAppletFile,
                         std::strlen(s.config_.hardwareAppletFile) + 1);
         }},
        {Operation::PixelDepth, nullptr,
         [](S& s, const GetCall& call) { answer(call.value, s.config_.pixelDepth); }},
        {Operation::DmaStatus, nullptr,
         [](S& s, const GetCall& call) {
             // Forwarded to the SDK's own DMA status parameter under the id resolved in the
             // constructor; a code other than FG_OK is thrown.
             const std::int32_t code =
                 s.io_.readSdkParameter(s.dmaStatusId_, call.value, call.port, FG_PARAM_TYPE_UINT32_T);
             if (code != FG_OK) throwCode(code);
         }},
        {Operation::FillLevel, nullptr, getter<&S::fillLevel>},
        {Operation::Overflow, nullptr,
         [](S& s, const GetCall& call) {
             // Returns the raw overflow register, not the overflow test that fillLevel applies.
             s.readInto(s.overflow_[static_cast<std::size_t>(call.port)], call.value, call.port,
                        FG_PARAM_TYPE_UINT32_T);
         }},
        {Operation::CameraStatus, nullptr,
         [](S& s, const GetCall& call) { answer(call.value, s.cameraStatusWord(call.port) & 1u); }},
        {Operation::CameraStatusExtended, nullptr, getter<&S::cameraStatusWord>},
        {Operation::BoardMonitor, nullptr,
         [](S& s, const GetCall& call) {
             // The instance picks the monitor in the order of kMonitorRoles.
             s.readInto(s.monitors_[static_cast<std::size_t>(call.instance)], call.value, call.port,
                        FG_PARAM_TYPE_DOUBLE);
         },
         nullptr, [](const S&) { return kBoardMonitors; }},
        {Operation::FpgaDna, nullptr, read<&S::fpgaDna_, FG_PARAM_TYPE_UINT64_T>},
        {Operation::ChannelCurrent, nullptr,
         [](S& s, const GetCall& call) { readChannels(s.channelCurrent_, s, call); }},
        {Operation::ChannelVoltage, nullptr,
         [](S& s, const GetCall& call) { readChannels(s.channelVoltage_, s, call); }},
        {Operation::RegisterValue, nullptr, readRegisterValue, nullptr,
         [](const S& s) { return static_cast<int>(s.registerValues_.size()); }},
    };
    return rows;
}

}  // namespace tarv::kit
