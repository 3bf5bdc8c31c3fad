#include "tarv/kit/components/output_format.h"

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

constexpr Operation kOperations[] = {Operation::PixelFormat, Operation::CxpTriggerPacketMode,
                                     Operation::Timeout, Operation::Format, Operation::BitAlignment};

}  // namespace

OutputFormat::OutputFormat(const ComponentContext& context, const OutputFormatConfig& config)
    : io_(context.io),
      cache_(context.cache),
      config_(config),
      timeoutId_(context.idOf(Operation::Timeout)),
      pixelFormat_(cache_.require(context.idOf(Operation::PixelFormat), CacheForm::Int32)),
      cxpTriggerPacketMode_(cache_.require(context.idOf(Operation::CxpTriggerPacketMode), CacheForm::Int32)),
      timeout_(cache_.require(timeoutId_, CacheForm::Int32)),
      format_(cache_.require(context.idOf(Operation::Format), CacheForm::Int32)),
      bitAlignment_(cache_.require(context.idOf(Operation::BitAlignment), CacheForm::Int32)),
      triggerPacketModeSlots_(context.slotsPerPort(RegisterRole::TxTriggerPacketMode)) {}

Table<Operation> OutputFormat::operations() const {
    return kOperations;
}

std::int32_t OutputFormat::set(Operation operation, const SetCall& call) {
    const std::int32_t v = call.value.int32;
    switch (operation) {
        case Operation::PixelFormat:
            return setCachedEntry(pixelFormat_, config_.pixelFormats, call.port, v, call.throwOnError);
        case Operation::CxpTriggerPacketMode:
            return setCxpTriggerPacketMode(call.port, v, call.throwOnError);
        case Operation::Timeout:
            return setTimeout(call.port, v, call.throwOnError);
        case Operation::Format:
            return setCachedEntry(format_, config_.formats, call.port, v, call.throwOnError);
        case Operation::BitAlignment:
            return setCachedEntry(bitAlignment_, config_.bitAlignments, call.port, v, call.throwOnError);
        default:
            return SetFrame(call.throwOnError).refuse(FG_ERR_NOT_AVAILABLE);
    }
}

std::optional<std::int32_t> OutputFormat::checkValue(Operation operation, const SetCall& call) const {
    const std::int32_t v = call.value.int32;
    switch (operation) {
        case Operation::PixelFormat:
            return valueCheckCode(holdsValue(config_.pixelFormats, v));
        case Operation::CxpTriggerPacketMode:
            return valueCheckCode(holdsValue(config_.cxpTriggerPacketModes, v));
        case Operation::Timeout:
            return valueCheckCode(timeoutAccepted(v));
        case Operation::Format:
            return valueCheckCode(holdsValue(config_.formats, v));
        case Operation::BitAlignment:
            return valueCheckCode(holdsValue(config_.bitAlignments, v));
        default:
            return std::nullopt;
    }
}

void OutputFormat::get(Operation operation, const GetCall& call) {
    const ParameterCache& cache = cache_;
    switch (operation) {
        case Operation::PixelFormat:
            return answerInt32(call.value, cache.int32(call.port, pixelFormat_));
        case Operation::CxpTriggerPacketMode:
            return answerInt32(call.value, cache.int32(call.port, cxpTriggerPacketMode_));
        case Operation::Timeout:
            return answerInt32(call.value, cache.int32(call.port, timeout_));
        case Operation::Format:
            return answerInt32(call.value, cache.int32(call.port, format_));
        case Operation::BitAlignment:
            return answerInt32(call.value, cache.int32(call.port, bitAlignment_));
        default:
            throwCode(FG_ERR_NOT_AVAILABLE);
    }
}

std::int32_t OutputFormat::setCachedEntry(CacheKey key, EnumerationTable entries, std::int32_t port,
                                          std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(entries, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.store(cache_.int32(port, key), value);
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
