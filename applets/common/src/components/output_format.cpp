#include "tarv/kit/components/output_format.h"

#include <stdexcept>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

// The registers of a port's select role when the configuration gives its words, else none; every value of
// the enumeration needs a word (a configuration fault otherwise, found when the applet object is made).
std::vector<std::size_t> selectSlots(const ComponentContext& context, RegisterRole role,
                                     EnumerationTable values, Table<ValueWord> words) {
    if (words.size() == 0) return {};
    for (const EnumerationEntry& entry : values) {
        bool found = false;
        for (const ValueWord& w : words) found = found || w.value == entry.value;
        if (!found) throw std::logic_error("output format: a value without its select word");
    }
    return context.slotsPerPort(role);
}

std::uint32_t wordOf(Table<ValueWord> words, std::int32_t value) {
    for (const ValueWord& w : words) {
        if (w.value == value) return w.word;
    }
    return static_cast<std::uint32_t>(value);  // no words: the value itself
}

}  // namespace

OutputFormat::OutputFormat(const ComponentContext& context, const OutputFormatConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE),
      io_(context.io),
      config_(config),
      timeoutId_(context.idOf(Operation::Timeout)),
      cxpTriggerPacketMode_(cache_.require(context.idOf(Operation::CxpTriggerPacketMode), CacheForm::Int32)),
      timeout_(cache_.require(timeoutId_, CacheForm::Int32)),
      format_(cache_.require(context.idOf(Operation::Format), CacheForm::Int32)),
      bitAlignment_(cache_.require(context.idOf(Operation::BitAlignment), CacheForm::Int32)),
      triggerPacketModeSlots_(context.slotsPerPort(RegisterRole::TxTriggerPacketMode)),
      formatSelect_{
          selectSlots(context, RegisterRole::OutputFormatSelect, config.formats, config.formatWords),
          config.formatWords} {
    if (config_.pixelFormats.size() == 0) {
        withhold(Operation::PixelFormat);
    } else {
        pixelFormat_ = cache_.require(context.idOf(Operation::PixelFormat), CacheForm::Int32);
        pixelFormatSelect_ = {selectSlots(context, RegisterRole::PixelDepthSelect, config.pixelFormats,
                                          config.pixelFormatWords),
                              config.pixelFormatWords};
    }
    if (config_.writesBitAlignment) {
        bitAlignmentSelect_.slots = context.slotsPerPort(RegisterRole::OutputBitAlignment);
    }
}

Table<OutputFormat::Row> OutputFormat::operationRows() {
    using F = OutputFormat;
    using C = OutputFormatConfig;
    static const Row rows[] = {
        {Operation::PixelFormat,
         handler<&F::setSelected<&F::pixelFormat_, &C::pixelFormats, &F::pixelFormatSelect_>>,
         cachedInt32<&F::pixelFormat_>, holds<&C::pixelFormats, &F::config_>},
        {Operation::CxpTriggerPacketMode, handler<&F::setCxpTriggerPacketMode>,
         cachedInt32<&F::cxpTriggerPacketMode_>, holds<&C::cxpTriggerPacketModes, &F::config_>},
        {Operation::Timeout, handler<&F::setTimeout>, cachedInt32<&F::timeout_>,
         [](const F& f, const SetCall& call) { return valueCheckCode(f.timeoutAccepted(call.value.int32)); }},
        {Operation::Format, handler<&F::setSelected<&F::format_, &C::formats, &F::formatSelect_>>,
         cachedInt32<&F::format_>, holds<&C::formats, &F::config_>},
        {Operation::BitAlignment,
         handler<&F::setSelected<&F::bitAlignment_, &C::bitAlignments, &F::bitAlignmentSelect_>>,
         cachedInt32<&F::bitAlignment_>, holds<&C::bitAlignments, &F::config_>},
    };
    return rows;
}

template <CacheKey OutputFormat::*Key, EnumerationTable OutputFormatConfig::*Entries,
          OutputFormat::Select OutputFormat::*To>
std::int32_t OutputFormat::setSelected(std::int32_t port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.*Entries, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const Select& to = this->*To;
    if (to.slots.empty()) return frame.store(cache_.int32(port, this->*Key), value);
    return frame.apply(cache_.int32(port, this->*Key), value, [&] {
        io_.write32(to.slots[static_cast<std::size_t>(port)], wordOf(to.words, value), port);
    });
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
