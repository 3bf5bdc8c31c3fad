/*
 * Serves a port's output-format operations in one of two setups. With fixed selects, an accepted
 * value is cached and turned into one or more register words through value-to-word rows built
 * here. With discovered paths, postTreeInit first reads each port's output paths from design text
 * parameters; setFormat then enables one path and writes its shift and index. Setting bit
 * alignment or custom shift re-runs the format so the shift follows them. The constructor
 * withholds every operation whose configuration list is empty.
 */
#include "tarv/kit/components/output_format.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"
#include "tarv/platform/platform.h"

namespace tarv::kit {

namespace {

// A design parameter read by name that cannot be read, or holds an unusable value.
constexpr std::int32_t kUnreadableDesignParameter = FG_ERR_SDK_LIBRARY_MISSING;

// The words of a select by value, a row of one word per register.
struct SelectRows {
    // Number of registers the select spans; each value's row holds this many words.
    std::size_t registers = 0;
    std::vector<std::int32_t> values;
    std::vector<std::uint32_t> words;
};

// One word per row, so a non-empty table selects through one register and an empty one through
// none.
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
    // A row table needs a register count and a count needs rows; the count also sets how many
    // words are copied from each row's array.
    if (registers > kMaxSelectWords || (words.size() > 0) != (registers > 0))
        throw std::logic_error("output format: select rows need 1 to 4 registers");
    SelectRows rows;
    rows.registers = registers;
    for (const ValueWords& row : words) {
        rows.values.push_back(row.value);
        // Rows lie end to end: the word for register k of row r sits at r * registers + k.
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
    // No registers: the Select keeps no slots, and setSelected then only caches the value.
    if (registers == 0) return select;
    for (const EnumerationEntry& entry : entries) {
        if (std::find(values.begin(), values.end(), entry.value) == values.end())
            throw std::logic_error("output format: a value without its select word");
    }
    // Register k's slots, one per port, indexed by port in writeSelect.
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
      timeout_(cache_.require(timeoutId_, CacheForm::Int32)),
      format_(cache_.require(context.idOf(Operation::Format), CacheForm::Int32)),
      links_(context.links) {
    if (config_.cxpTriggerPacketModes.size() == 0) {
        withhold(Operation::CxpTriggerPacketMode);
    } else {
        cxpTriggerPacketMode_ =
            cache_.require(context.idOf(Operation::CxpTriggerPacketMode), CacheForm::Int32);
        triggerPacketModeSlots_ = context.slotsPerPort(RegisterRole::TxTriggerPacketMode);
    }
    if (config_.bitAlignments.size() == 0) {
        withhold(Operation::BitAlignment);
    } else {
        bitAlignment_ = cache_.require(context.idOf(Operation::BitAlignment), CacheForm::Int32);
    }
    // Multi-word rows take precedence: formatWords is read only when formatWordRows is empty.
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
        // One register and no value rows, so writeSelect writes the alignment value itself.
        bitAlignmentSelect_.slots = {context.slotsPerPort(RegisterRole::OutputBitAlignment)};
    }
    if (config_.discoveredPathModules.size() == 0) {
        withhold(Operation::CustomBitShiftRight);
        return;
    }
    // Discovered paths replace the fixed format and alignment registers, so a fixed select beside
    // them is a configuration fault, as is a module count unlike the port count.
    if (config_.discoveredPathModules.size() != static_cast<std::size_t>(context.portCount) ||
        formatSelect_.slots.size() > 0 || config_.writesBitAlignment) {
        throw std::logic_error("output format: discovered paths need a module per port and no fixed select");
    }
    customBitShift_ = cache_.require(context.idOf(Operation::CustomBitShiftRight), CacheForm::Int32);
    discovered_.resize(static_cast<std::size_t>(context.portCount));
    pathSelectSlots_ = context.slotsPerPort(RegisterRole::OutputFormatSelect);
    dynamicShiftSlots_ = context.slotsPerPort(RegisterRole::OutputDynamicShift);
}

Table<OutputFormat::Row> OutputFormat::operationRows() {
    using F = OutputFormat;
    using C = OutputFormatConfig;
    // Each row gives an operation, its set handler, its cached getter and the check run on a set
    // call; timeout and format use member checks, the custom shift a fixed range.
    static const Row rows[] = {
        {Operation::PixelFormat, handler<&F::setPixelFormat>, cachedInt32<&F::pixelFormat_>,
         holds<&C::pixelFormats, &F::config_>},
        {Operation::CxpTriggerPacketMode, handler<&F::setCxpTriggerPacketMode>,
         cachedInt32<&F::cxpTriggerPacketMode_>, holds<&C::cxpTriggerPacketModes, &F::config_>},
        {Operation::Timeout, handler<&F::setTimeout>, cachedInt32<&F::timeout_>,
         [](const F& f, const SetCall& call) { return valueCheckCode(f.timeoutAccepted(call.value.int32)); }},
        {Operation::Format, handler<&F::setFormat>, cachedInt32<&F::format_>,
         [](const F& f, const SetCall& call) { return f.formatCheck(call.port, call.value.int32); }},
        {Operation::BitAlignment, handler<&F::setBitAlignment>, cachedInt32<&F::bitAlignment_>,
         holds<&C::bitAlignments, &F::config_>},
        {Operation::CustomBitShiftRight, handler<&F::setCustomBitShift>, cachedInt32<&F::customBitShift_>,
         within<0, kCustomBitShiftMax>},
    };
    return rows;
}

template <CacheKey OutputFormat::*Key, EnumerationTable OutputFormatConfig::*Entries,
          OutputFormat::Select OutputFormat::*To>
std::int32_t OutputFormat::setSelected(std::int32_t port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // Refused before the cache changes, so the lookup in writeSelect finds a row: selectOf
    // rejected any enumeration value without words.
    if (!holdsValue(config_.*Entries, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const Select& to = this->*To;
    // A role with no registers keeps only the cached value.
    if (to.slots.empty()) return frame.store(cache_.int32(port, this->*Key), value);
    return frame.apply(cache_.int32(port, this->*Key), value, [&] { writeSelect(to, port, value); });
}

void OutputFormat::writeSelect(const Select& to, std::int32_t port, std::int32_t value) {
    const std::size_t registers = to.slots.size();
    // The value's row; with no rows it is 0 and goes unused.
    const auto row =
        static_cast<std::size_t>(std::find(to.values.begin(), to.values.end(), value) - to.values.begin());
    // Example: with the colour rows and four registers, value 5 is row 1, so registers 0 to 3 of
    // the port receive 2, 1, 1 and 0.
    for (std::size_t k = 0; k < registers; ++k) {
        // No words: the value itself.
        const std::uint32_t word =
            to.values.empty() ? static_cast<std::uint32_t>(value) : to.words[row * registers + k];
        io_.write32(to.slots[k][static_cast<std::size_t>(port)], word, port);
    }
}

std::int32_t OutputFormat::setPixelFormat(std::int32_t port, std::int32_t value, bool throwOnError) {
    if (!config_.pixelFormatRewritesWidth) {
        return setSelected<&OutputFormat::pixelFormat_, &OutputFormatConfig::pixelFormats,
                           &OutputFormat::pixelFormatSelect_>(port, value, throwOnError);
    }
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.pixelFormats, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, pixelFormat_), value, [&] {
        writeSelect(pixelFormatSelect_, port, value);
        // The link is checked inside the write, so a missing link throws out of the apply step
        // after the select words are written.
        if (links_ == nullptr || links_->regionWidth == nullptr)
            throw std::logic_error("output format: no region width to rewrite");
        // The region recomputes the port's width registers with the new pixel format already
        // written.
        links_->regionWidth->rewriteWidth(port);
    });
}

// ---- discovered output paths ------------------------------------------------------------------------------

std::int32_t OutputFormat::formatCheck(std::int32_t port, std::int32_t value) const {
    if (!holdsValue(config_.formats, value)) return FG_ERR_VALUE_OUT_OF_RANGE;
    if (!discovers()) return FG_OK;
    const DiscoveredOutputPaths& d = discovered_[static_cast<std::size_t>(port)];
    // Only the first count entries hold discovered paths.
    const auto last = d.paths.begin() + static_cast<std::ptrdiff_t>(d.count);
    const bool carried =
        std::any_of(d.paths.begin(), last, [value](const OutputPath& p) { return p.code == value; });
    return valueCheckCode(carried);
}

std::int32_t OutputFormat::setFormat(std::int32_t port, std::int32_t value, bool throwOnError) {
    if (!discovers()) {
        return setSelected<&OutputFormat::format_, &OutputFormatConfig::formats,
                           &OutputFormat::formatSelect_>(port, value, throwOnError);
    }
    const SetFrame frame(throwOnError);
    // Repeats the row's check so this handler refuses a format the port's discovered paths do not
    // carry.
    const std::int32_t check = formatCheck(port, value);
    if (check != FG_OK) return frame.refuse(check);
    return frame.apply(cache_.int32(port, format_), value, [&] { selectPath(port, value); });
}

// The shift is known before the first write: a shift out of range writes nothing.
void OutputFormat::selectPath(std::int32_t port, std::int32_t format) {
    const auto p = static_cast<std::size_t>(port);
    const DiscoveredOutputPaths& d = discovered_[p];
    std::size_t selected = 0;
    // The last matching path wins; formatCheck has already made sure one matches.
    for (std::size_t j = 0; j < d.count; ++j) {
        if (d.paths[j].code == format) selected = j;
    }
    // Uses the cached alignment and custom shift, which their setters store before re-running the
    // format.
    const std::int32_t shift =
        dynamicShift(d.maxBits, d.paths[selected].bits, cache_.int32(port, bitAlignment_),
                     cache_.int32(port, customBitShift_));
    for (std::size_t j = 0; j < d.count; ++j) {
        const OutputPath& path = d.paths[j];
        // Each present path's trash flag is 0 for the chosen format and 1 for every other; absent
        // paths are skipped.
        if (path.present && io_.writeDesign32(path.trashId, path.code == format ? 0u : 1u, port) != FG_OK)
            throwCode(kUnreadableDesignParameter);
    }
    // Shift and path index follow the trash flags, so a failing flag write throws before either
    // register changes.
    io_.write32(dynamicShiftSlots_[p], static_cast<std::uint32_t>(shift), port);
    io_.write32(pathSelectSlots_[p], static_cast<std::uint32_t>(selected), port);
}

std::int32_t dynamicShift(std::int32_t maxBits, std::int32_t bits, std::int32_t alignment,
                          std::int32_t customShift) {
    // Example with maxBits 16: a 10-bit path gives 6; right-aligned, a 14-bit path gives 4 while a
    // 10-bit one stays at 6; a custom shift of 3 on the 10-bit path gives 9.
    std::int32_t shift = maxBits - bits;
    if (alignment == kRightAligned && bits > 12) shift = maxBits - 12;
    if (alignment == kCustomBitShift) shift += customShift;
    // At least one bit must remain: with maxBits 16 and an 8-bit path, any custom shift above 7 is
    // refused.
    if (shift < 0 || shift > maxBits - 1) throwCode(FG_ERR_VALUE_OUT_OF_RANGE);
    return shift;
}

// With discovered paths the alignment enters through DynamicShift: the format runs again.
std::int32_t OutputFormat::setBitAlignment(std::int32_t port, std::int32_t value, bool throwOnError) {
    if (!discovers()) {
        return setSelected<&OutputFormat::bitAlignment_, &OutputFormatConfig::bitAlignments,
                           &OutputFormat::bitAlignmentSelect_>(port, value, throwOnError);
    }
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.bitAlignments, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    // throwOnError is true so a failing format step throws inside this apply instead of returning
    // a code.
    return frame.apply(cache_.int32(port, bitAlignment_), value,
                       [&] { setFormat(port, cache_.int32(port, format_), true); });
}

// The shift is kept and the alignment runs again also while the alignment leaves the shift out.
std::int32_t OutputFormat::setCustomBitShift(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (value > kCustomBitShiftMax) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    // Re-runs the cached alignment, which with discovered paths re-runs the format and so
    // recomputes the shift with the new value.
    return frame.apply(cache_.int32(port, customBitShift_), static_cast<std::int32_t>(value),
                       [&] { setBitAlignment(port, cache_.int32(port, bitAlignment_), true); });
}

void OutputFormat::postTreeInit(int port) {
    if (!discovers()) return;
    // The port's table is cleared first, so a repeated initialisation does not append to earlier
    // paths.
    discovered_[static_cast<std::size_t>(port)] = DiscoveredOutputPaths{};
    try {
        discoverPaths(port);
    } catch (...) {
        // The discovery ends; the paths filled so far stay, and start-up goes on.
    }
}

// The count and MaxBits are read whole with the C prefix rules ("8" is MaxBits 8); path numbers in
// decimal. A path enters the table only once its format and flag are known.
void OutputFormat::discoverPaths(int port) {
    const std::string module = config_.discoveredPathModules[static_cast<std::size_t>(port)];
    RegisterIo::DesignText text;
    // Every read reuses the one text buffer, so the returned pointer is good only until the next
    // read.
    const auto read = [&](const std::string& name) {
        if (io_.readDesignText(name.c_str(), text, port) != FG_OK) throwCode(kUnreadableDesignParameter);
        return text.data();
    };
    const std::int32_t count = tarv::platform::parseInt32(read(module + "_FG_FORMAT_NoOfInputs"));
    const std::int32_t maxBits = tarv::platform::parseInt32(read(module + "_FG_FORMAT_MaxBits"));
    // Both counts are bounded before any path is stored; maxBits of at least 1 keeps
    // dynamicShift's range from 0 to maxBits - 1 non-empty.
    if (count < 0 || static_cast<std::size_t>(count) > kMaxOutputPaths || maxBits < 1 ||
        maxBits > kMaxOutputBits) {
        throwCode(kUnreadableDesignParameter);
    }
    DiscoveredOutputPaths& d = discovered_[static_cast<std::size_t>(port)];
    // Stored before the paths, so a discovery that fails midway keeps it along with the paths
    // already read.
    d.maxBits = maxBits;
    for (std::int32_t n = 0; n < count; ++n) {
        const std::string number = std::to_string(n);
        const char* name = read(module + "_FG_FORMAT_Input" + number);
        // The name is matched before the flag is read, since the flag read overwrites the text
        // that name points into.
        const auto format =
            std::find_if(std::begin(outputPathFormats), std::end(outputPathFormats),
                         [name](const OutputPathFormat& f) { return std::strcmp(f.name, name) == 0; });
        // A format name missing from outputPathFormats ends the discovery.
        if (format == std::end(outputPathFormats)) throwCode(kUnreadableDesignParameter);
        // Only a flag text starting with '1' marks the path present; an absent path keeps trash id
        // 0.
        OutputPath path{format->code, format->bits, read(module + "_FG_FORMAT_InputFlag" + number)[0] == '1',
                        0};
        if (path.present) {
            path.trashId = io_.designParameterId(
                (module + "_Convert" + number + "_VirtualTrash_EnableTrash_Value").c_str());
        }
        d.paths[d.count++] = path;
    }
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
        // The SDK gets the operation id and a pointer to the value, typed as uint32; a failing
        // code is thrown out of the apply step.
        const std::int32_t code = io_.writeSdkParameter(timeoutId_, &value, port, FG_PARAM_TYPE_UINT32_T);
        if (code != FG_OK) throwCode(code);
    });
}

// clang-format off
const OutputPathFormat outputPathFormats[15] = {
    {"FG_GRAY", 3, 8},     {"FG_GRAY10", 21, 10},  {"FG_GRAY12", 22, 12},  {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16},  {"FG_COL24", 2, 8},     {"FG_COL30", 5, 10},    {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},   {"FG_COL48", 6, 16},    {"FG_RGBX32", 408, 8},  {"FG_RGBX40", 410, 10},
    {"FG_RGBX48", 412, 12}, {"FG_RGBX56", 414, 14}, {"FG_RGBX64", 416, 16},
};

// Four words per format, read with formatRegisters 4 by colourOutputPaths; each value of its
// formats enumeration needs a row here or selectOf throws.
const ValueWords colourOutputPathWords[3] = {
    {2, {1, 1, 0, 1}},  // FG_COL24
    {5, {2, 1, 1, 0}},  // FG_COL30
    {6, {0, 0, 1, 1}},  // FG_COL48
};
// clang-format on

OutputFormatConfig colourOutputPaths(EnumerationTable cxpTriggerPacketModes, EnumerationTable formats,
                                     EnumerationTable bitAlignments) {
    // Starts from the plain configuration with an empty first table, then switches to
    // four-register format rows and a directly written bit alignment.
    OutputFormatConfig c = outputFormat({}, cxpTriggerPacketModes, formats, bitAlignments);
    c.formatWordRows = colourOutputPathWords;
    c.formatRegisters = 4;
    c.writesBitAlignment = true;
    return c;
}

}  // namespace tarv::kit
