#include "tarv/kit/components/output_format.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

// The words of a select by value, a row of one word per register.
struct SelectRows {
    std::size_t registers = 0;
    std::vector<std::int32_t> values;
    std::vector<std::uint32_t> words;
};

SelectRows rowsOf(Table<ValueWord> words) {
    SelectRows rows;
    rows.registers = words.size() > 0 ? 1 : 0;
    for (const ValueWord& w : words) {
        rows.values.push_back(w.value);
        rows.words.push_back(w.word);
    }
    return rows;
}

SelectRows rowsOf(Table<ValueWords> words, std::size_t registers) {
    if (registers > kMaxSelectWords || (words.size() > 0) != (registers > 0))
        throw std::logic_error("output format: select rows need 1 to 4 registers");
    SelectRows rows;
    rows.registers = registers;
    for (const ValueWords& row : words) {
        rows.values.push_back(row.value);
        rows.words.insert(rows.words.end(), row.words, row.words + registers);
    }
    return rows;
}

}  // namespace

// The registers of a port's select role (instance k: register k) when the configuration gives words, else
// none; every value of the enumeration needs its words (a configuration fault otherwise, found when the
// applet object is made).
OutputFormat::Select OutputFormat::selectOf(const ComponentContext& context, RegisterRole role,
                                            EnumerationTable entries, std::size_t registers,
                                            std::vector<std::int32_t> values,
                                            std::vector<std::uint32_t> words) {
    Select select;
    if (registers == 0) return select;
    for (const EnumerationEntry& entry : entries) {
        if (std::find(values.begin(), values.end(), entry.value) == values.end())
            throw std::logic_error("output format: a value without its select word");
    }
    for (std::size_t k = 0; k < registers; ++k)
        select.slots.push_back(context.slotsPerPort(role, static_cast<int>(k)));
    select.values = std::move(values);
    select.words = std::move(words);
    return select;
}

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
    SelectRows formats = config.formatWordRows.size() > 0
                             ? rowsOf(config.formatWordRows, config.formatRegisters)
                             : rowsOf(config.formatWords);
    formatSelect_ = selectOf(context, RegisterRole::OutputFormatSelect, config.formats, formats.registers,
                             std::move(formats.values), std::move(formats.words));
    if (config_.pixelFormats.size() == 0) {
        withhold(Operation::PixelFormat);
    } else {
        pixelFormat_ = cache_.require(context.idOf(Operation::PixelFormat), CacheForm::Int32);
        SelectRows pixelFormats = rowsOf(config.pixelFormatWords);
        pixelFormatSelect_ =
            selectOf(context, RegisterRole::PixelDepthSelect, config.pixelFormats, pixelFormats.registers,
                     std::move(pixelFormats.values), std::move(pixelFormats.words));
    }
    if (config_.writesBitAlignment) {
        bitAlignmentSelect_.slots = {context.slotsPerPort(RegisterRole::OutputBitAlignment)};
    }
    if (config_.discoveredPaths) {
        for (Operation path : {Operation::PixelFormat, Operation::Format, Operation::BitAlignment})
            withhold(path);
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
        const std::size_t registers = to.slots.size();
        const auto row = static_cast<std::size_t>(std::find(to.values.begin(), to.values.end(), value) -
                                                  to.values.begin());
        for (std::size_t k = 0; k < registers; ++k) {
            // No words: the value itself.
            const std::uint32_t word =
                to.values.empty() ? static_cast<std::uint32_t>(value) : to.words[row * registers + k];
            io_.write32(to.slots[k][static_cast<std::size_t>(port)], word, port);
        }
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

// clang-format off
const ValueWords colourOutputPathWords[3] = {
    {2, {1, 1, 0, 1}},  // FG_COL24
    {5, {2, 1, 1, 0}},  // FG_COL30
    {6, {0, 0, 1, 1}},  // FG_COL48
};
// clang-format on

OutputFormatConfig colourOutputPaths(EnumerationTable cxpTriggerPacketModes, EnumerationTable formats,
                                     EnumerationTable bitAlignments) {
    OutputFormatConfig c = outputFormat({}, cxpTriggerPacketModes, formats, bitAlignments);
    c.formatWordRows = colourOutputPathWords;
    c.formatRegisters = 4;
    c.writesBitAlignment = true;
    return c;
}

}  // namespace tarv::kit
