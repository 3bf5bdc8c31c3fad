#include "tarv/kit/components/output_format.h"

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

OutputFormat::OutputFormat(const ComponentContext& context, const OutputFormatConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE),
      io_(context.io),
      config_(config),
      timeoutId_(context.idOf(Operation::Timeout)),
      cxpTriggerPacketMode_(cache_.require(context.idOf(Operation::CxpTriggerPacketMode), CacheForm::Int32)),
      timeout_(cache_.require(timeoutId_, CacheForm::Int32)),
      format_(cache_.require(context.idOf(Operation::Format), CacheForm::Int32)),
      bitAlignment_(cache_.require(context.idOf(Operation::BitAlignment), CacheForm::Int32)),
      triggerPacketModeSlots_(context.slotsPerPort(RegisterRole::TxTriggerPacketMode)) {
    if (config_.pixelFormats.size() == 0) {
        withhold(Operation::PixelFormat);
    } else {
        pixelFormat_ = cache_.require(context.idOf(Operation::PixelFormat), CacheForm::Int32);
    }
}

Table<OutputFormat::Row> OutputFormat::operationRows() {
    using F = OutputFormat;
    using C = OutputFormatConfig;
    static const Row rows[] = {
        {Operation::PixelFormat, handler<&F::setKept<&F::pixelFormat_, &C::pixelFormats>>,
         cachedInt32<&F::pixelFormat_>, holds<&C::pixelFormats, &F::config_>},
        {Operation::CxpTriggerPacketMode, handler<&F::setCxpTriggerPacketMode>,
         cachedInt32<&F::cxpTriggerPacketMode_>, holds<&C::cxpTriggerPacketModes, &F::config_>},
        {Operation::Timeout, handler<&F::setTimeout>, cachedInt32<&F::timeout_>,
         [](const F& f, const SetCall& call) { return valueCheckCode(f.timeoutAccepted(call.value.int32)); }},
        {Operation::Format, handler<&F::setKept<&F::format_, &C::formats>>, cachedInt32<&F::format_>,
         holds<&C::formats, &F::config_>},
        {Operation::BitAlignment, handler<&F::setKept<&F::bitAlignment_, &C::bitAlignments>>,
         cachedInt32<&F::bitAlignment_>, holds<&C::bitAlignments, &F::config_>},
    };
    return rows;
}

template <CacheKey OutputFormat::*Key, EnumerationTable OutputFormatConfig::*Entries>
std::int32_t OutputFormat::setKept(std::int32_t port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.*Entries, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.store(cache_.int32(port, this->*Key), value);
}

std::int32_t OutputFormat::setCxpTriggerPacketMode(std::int32_t port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.cxpTriggerPacketModes, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, cxpTriggerPacketMode_), value, [&] {
        io_.write32(triggerPacketModeSlots_[static_cast<std::size_t>(port)],
                    static_cast<std::uint32_t>(value), port);
    });
}

// The SDK keeps the timeout of each DMA channel itself; the applet hands it on and keeps a copy.
std::int32_t OutputFormat::setTimeout(std::int32_t port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!timeoutAccepted(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, timeout_), value, [&] {
        const std::int32_t code = io_.writeSdkParameter(timeoutId_, &value, port, FG_PARAM_TYPE_UINT32_T);
        if (code != FG_OK) throwCode(code);
    });
}

}  // namespace tarv::kit
