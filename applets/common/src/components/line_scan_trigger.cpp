// The line-scan trigger's construction, its operation rows and the parameters of one register each; the
// modes and their dependants are in line_scan_trigger_modes.cpp.
#include "tarv/kit/components/line_scan_trigger.h"

#include <utility>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"
#include "tarv/kit/rows/line_scan_enumerations.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit {

namespace {

using Config = LineScanTriggerConfig;

// How a word parameter's value reaches its register.
enum class Encoding : std::uint8_t {
    // The value goes to the register unchanged.
    Value,
    InputSource,  // the block's input number: input 4 is the software trigger
    LowActive,    // 1 for FG_LOW (0), 0 for FG_HIGH (1)
};

// A parameter of one 32-bit register: its enumeration, or else its range.
struct WordRow {
    // The operation yields the row's cache key, and the role yields its register slot on each
    // port.
    Operation operation;
    RegisterRole role;
    // In every row of kWords exactly one of entries and range is non-null, and wordAccepted tests
    // the value against whichever is set.
    EnumerationTable Config::*entries;
    WordRange Config::*range;
    Encoding encoding;
    bool readBack;  // its get reads the register instead of the cache
};

// clang-format off
constexpr WordRow kWords[] = {
    {Operation::ExsyncOn, RegisterRole::ExsyncEnable, &Config::onOff, nullptr, Encoding::Value, false},
    {Operation::LineTriggerInSource, RegisterRole::LineTriggerSourceA, &Config::inputSources, nullptr, Encoding::InputSource, false},
    {Operation::LineTriggerInPolarity, RegisterRole::LineTriggerPolarity, &Config::inputPolarities, nullptr, Encoding::Value, false},
    {Operation::LineDownscale, RegisterRole::LineTriggerDownscale, nullptr, &Config::downscale, Encoding::Value, false},
    {Operation::LineDownscaleInit, RegisterRole::LineTriggerDownscalePhase, nullptr, &Config::downscale, Encoding::Value, false},
    {Operation::ShaftEncoderInSource, RegisterRole::LineTriggerSourceB, &Config::inputSources, nullptr, Encoding::InputSource, false},
    {Operation::ShaftEncoderLeading, RegisterRole::ShaftEncoderLeading, &Config::leadingSignals, nullptr, Encoding::Value, false},
    {Operation::ShaftEncoderCompensationEnable, RegisterRole::ShaftEncoderCompensation, &Config::onOff, nullptr, Encoding::Value, false},
    // The design counts compensation steps itself: a get answers what it holds now.
    {Operation::ShaftEncoderCompensationCount, RegisterRole::ShaftEncoderCompensationCount, nullptr, &Config::compensationCount, Encoding::Value, true},
    {Operation::ExsyncPolarity, RegisterRole::ExsyncPolarity, &Config::lowHigh, nullptr, Encoding::LowActive, false},
    {Operation::ImageTriggerOn, RegisterRole::ImageTriggerEnable, &Config::onOff, nullptr, Encoding::Value, false},
    {Operation::FlashOn, RegisterRole::FlashEnable, &Config::onOff, nullptr, Encoding::Value, false},
    {Operation::ImageTriggerInSource, RegisterRole::ImageTriggerSource, &Config::imageTriggerSources, nullptr, Encoding::InputSource, false},
    {Operation::ImageTriggerInPolarity, RegisterRole::ImageTriggerPolarity, &Config::inputPolarities, nullptr, Encoding::Value, false},
    {Operation::ImageTriggerGateDelay, RegisterRole::ImageTriggerGateDelay, nullptr, &Config::lineDelay, Encoding::Value, false},
    {Operation::FlashPolarity, RegisterRole::FlashPolarity, &Config::lowHigh, nullptr, Encoding::LowActive, false},
    {Operation::StrobePulseDelay, RegisterRole::FlashDelay, nullptr, &Config::lineDelay, Encoding::Value, false},
    // The pulse is written whatever the image trigger's mode and source.
    {Operation::SendSoftwareTrigger, RegisterRole::ImageSoftwareTriggerPulse, &Config::apply, nullptr, Encoding::Value, false},
    {Operation::SetSoftwareTrigger, RegisterRole::ImageSoftwareTriggerInput, &Config::lowHigh, nullptr, Encoding::Value, false},
};

// A time of one double register.
struct TimeRow {
    // The operation yields the cache key, and the role yields the double register on each port.
    Operation operation;
    RegisterRole role;
    TimeRange Config::*range;
};

// Both debounce rows share one range. The order here fixes the index T used by timeKeys_, each
// port's times slots and the templated handlers.
constexpr TimeRow kTimes[] = {
    {Operation::LineTriggerDebounce, RegisterRole::LineTriggerDebounce, &Config::debounce},
    {Operation::LineTriggerDelay, RegisterRole::ExsyncDelay, &Config::delay},
    {Operation::ImageTriggerDebounce, RegisterRole::ImageTriggerDebounce, &Config::debounce},
};

// The nodes the line trigger mode switches (the shaft encoder's switch last), those the shaft encoder
// switches, and those the image trigger mode switches before the multi-buffer height.
constexpr Operation kLineInputs[] = {Operation::LineTriggerInSource, Operation::LineTriggerInPolarity,
                                     Operation::LineTriggerDebounce, Operation::LineDownscale,
                                     Operation::LineDownscaleInit, Operation::ShaftEncoderOn};
// A position in these arrays is the index into the matching PortNodes array that attachTree fills.
constexpr Operation kEncoderInputs[] = {Operation::ShaftEncoderMode, Operation::ShaftEncoderInSource,
                                        Operation::ShaftEncoderLeading, Operation::ShaftEncoderCompensationEnable,
                                        Operation::ShaftEncoderCompensationCount};
constexpr Operation kImageInputs[] = {Operation::ImageTriggerInSource, Operation::ImageTriggerInPolarity,
                                      Operation::ImageTriggerGateDelay, Operation::ImageTriggerDebounce};
// clang-format on

std::uint32_t encode(Encoding encoding, std::int32_t value) {
    // InputSource keeps 0 to 3, moves 4 and above up by one so register value 4 stays the software
    // trigger, and sends negatives to 4: -1 gives 4, 2 gives 2, 4 gives 5. LowActive inverts: 0
    // gives 1, any other value gives 0.
    switch (encoding) {
        case Encoding::InputSource:
            if (value < 0) return 4;
            return static_cast<std::uint32_t>(value < 4 ? value : value + 1);
        case Encoding::LowActive:
            return value == 0 ? 1 : 0;
        case Encoding::Value:
            break;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

const LineScanTriggerConfig& lineScanTriggerBlock() {
    // A lambda initialises this function-local static once, on the first call, and every caller
    // shares it.
    static const LineScanTriggerConfig config = [] {
        LineScanTriggerConfig c{};
        c.lineTriggerModes = lineTriggerModeEntries;
        c.inputSources = triggerInSourceEntries;
        c.imageTriggerSources = imageTriggerSourceEntries;
        c.inputPolarities = inputPolarityEntries;
        c.lowHigh = lowHighEntries;
        c.onOff = onOffEntries;
        c.shaftEncoderModes = shaftEncoderModeEntries;
        c.leadingSignals = leadingSignalEntries;
        c.imageTriggerModes = imageTriggerModeEntries;
        c.apply = applyEntries;
        // Time ranges hold doubles and word ranges hold integers. Each is checked with holds
        // before a set goes further.
        c.debounce = {0.008, 30.0};
        c.period = {0.512, 2097.144};
        c.exposure = {0.512, 1048.568};
        c.delay = {0.0, 1048.568};
        c.downscale = {1, 255};
        c.compensationCount = {0, 0xFFFFF};
        c.lineDelay = {0, 65535};
        c.asyncHeight = {8, 0x1000000};
        c.digitalOutputs = {0, 3};
        return c;
    }();
    return config;
}

// Resolves every cache key and parameter id from the context once and records each port's register
// slots, so later sets and gets index arrays instead of looking anything up.
LineScanTrigger::LineScanTrigger(const ComponentContext& context, const LineScanTriggerConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE),
      io_(context.io),
      config_(config),
      window_(context),
      lineTriggerMode_(cache_.require(context.idOf(Operation::LineTriggerMode), CacheForm::Int32)),
      period_(cache_.require(context.idOf(Operation::LinePeriod), CacheForm::Double)),
      exposure_(cache_.require(context.idOf(Operation::LineExposure), CacheForm::Double)),
      encoderOn_(cache_.require(context.idOf(Operation::ShaftEncoderOn), CacheForm::Int32)),
      encoderMode_(cache_.require(context.idOf(Operation::ShaftEncoderMode), CacheForm::Int32)),
      imageTriggerMode_(cache_.require(context.idOf(Operation::ImageTriggerMode), CacheForm::Int32)),
      asyncHeight_(cache_.require(context.idOf(Operation::ImageTriggerAsyncHeight), CacheForm::Int32)),
      digitalOutputs_(cache_.require(context.idOf(Operation::DigitalOutputs), CacheForm::Int32)),
      height_(cache_.require(context.idOf(Operation::RoiHeight), CacheForm::Int32)),
      yOffset_(cache_.require(context.idOf(Operation::RoiYOffset), CacheForm::Int32)),
      asyncHeightId_(context.idOf(Operation::ImageTriggerAsyncHeight)),
      exposureId_(context.idOf(Operation::LineExposure)) {
    // Keeps the row tables the same length as the key and slot arrays indexed by W and T.
    static_assert(std::size(kWords) == kWordCount && std::size(kTimes) == kTimeCount);
    for (std::size_t w = 0; w < kWordCount; ++w) {
        wordKeys_[w] = cache_.require(context.idOf(kWords[w].operation), CacheForm::Int32);
    }
    for (std::size_t t = 0; t < kTimeCount; ++t) {
        timeKeys_[t] = cache_.require(context.idOf(kTimes[t].operation), CacheForm::Double);
    }
    for (std::size_t n = 0; n < kLineInputNodes; ++n) lineInputIds_[n] = context.idOf(kLineInputs[n]);
    for (std::size_t n = 0; n < kEncoderNodes; ++n) encoderIds_[n] = context.idOf(kEncoderInputs[n]);
    for (std::size_t n = 0; n < kImageInputNodes; ++n) imageInputIds_[n] = context.idOf(kImageInputs[n]);

    // One PortSlots per port, pushed in port order. The digital outputs take two register slots,
    // numbered 0 and 1.
    for (int port = 0; port < context.portCount; ++port) {
        PortSlots s{};
        for (std::size_t w = 0; w < kWordCount; ++w) s.words[w] = context.slotOf(kWords[w].role, port);
        for (std::size_t t = 0; t < kTimeCount; ++t) s.times[t] = context.slotOf(kTimes[t].role, port);
        s.lineTriggerMode = context.slotOf(RegisterRole::LineTriggerMode, port);
        s.period = context.slotOf(RegisterRole::ExsyncPeriod, port);
        s.exposure = context.slotOf(RegisterRole::ExsyncExposure, port);
        s.encoderMode = context.slotOf(RegisterRole::ShaftEncoderMode, port);
        s.imageTriggerMode = context.slotOf(RegisterRole::ImageTriggerMode, port);
        s.maxGatedHeight = context.slotOf(RegisterRole::ImageTriggerMaxGatedHeight, port);
        s.busy = context.slotOf(RegisterRole::ImageTriggerBusy, port);
        s.inputStatus = context.slotOf(RegisterRole::TriggerInputStatus, port);
        s.outputs = {context.slotOf(RegisterRole::DigitalOutputMode, port, 0),
                     context.slotOf(RegisterRole::DigitalOutputMode, port, 1)};
        slots_.push_back(s);
    }
    // Only the count of node sets is fixed here. The pointers are filled later by attachTree from
    // the parameter map.
    nodes_.resize(slots_.size());
}

template <std::size_t... W, std::size_t... T>
Table<LineScanTrigger::Row> LineScanTrigger::rows(std::index_sequence<W...>, std::index_sequence<T...>) {
    using L = LineScanTrigger;
    // The index packs expand to one Row per kWords entry and per kTimes entry, and each handler
    // carries its row index as a template argument. A Row holds the operation, its set handler,
    // its getter and its value check. The last two rows have no set handler, so those values can
    // only be read.
    static const Row rows[] = {
        {kWords[W].operation, handler<&L::setWord<W>>, getter<&L::getWord<W>>, &L::checkWord<W>}...,
        {kTimes[T].operation, handler<&L::setTime<T>>, getter<&L::time<T>>, &L::checkTime<T>}...,
        {Operation::LineTriggerMode, handler<&L::setLineTriggerMode>, cachedInt32<&L::lineTriggerMode_>,
         holds<&Config::lineTriggerModes, &L::config_>},
        {Operation::LinePeriod, handler<&L::setLinePeriod>, getter<&L::linePeriod>,
         [](const L& l, const SetCall& call) {
             // Period and exposure have no kTimes row, so their range checks are written inline
             // here.
             return valueCheckCode(l.config_.period.holds(call.value.real));
         }},
        {Operation::LineExposure, handler<&L::setLineExposure>, getter<&L::lineExposure>,
         [](const L& l, const SetCall& call) {
             return valueCheckCode(l.config_.exposure.holds(call.value.real));
         }},
        {Operation::ShaftEncoderOn, handler<&L::setShaftEncoderOn>, cachedInt32<&L::encoderOn_>,
         holds<&Config::onOff, &L::config_>},
        {Operation::ShaftEncoderMode, handler<&L::setShaftEncoderMode>, cachedInt32<&L::encoderMode_>,
         holds<&Config::shaftEncoderModes, &L::config_>},
        {Operation::ImageTriggerMode, handler<&L::setImageTriggerMode>, cachedInt32<&L::imageTriggerMode_>,
         holds<&Config::imageTriggerModes, &L::config_>},
        {Operation::ImageTriggerAsyncHeight, handler<&L::setImageTriggerAsyncHeight>,
         cachedInt32<&L::asyncHeight_>,
         [](const L& l, const SetCall& call) {
             return valueCheckCode(l.config_.asyncHeight.holds(call.value.int32));
         }},
        {Operation::DigitalOutputs, handler<&L::setDigitalOutputs>, cachedInt32<&L::digitalOutputs_>,
         [](const L& l, const SetCall& call) {
             return valueCheckCode(l.config_.digitalOutputs.holds(call.value.int32));
         }},
        {Operation::ImageTriggerIsBusy, nullptr, getter<&L::readBusy>},
        {Operation::DigitalInputs, nullptr, getter<&L::readInputs>},
    };
    return rows;
}

Table<LineScanTrigger::Row> LineScanTrigger::operationRows() {
    // The generated indices run from zero, matching the positions in kWords and kTimes.
    return rows(std::make_index_sequence<kWordCount>{}, std::make_index_sequence<kTimeCount>{});
}

void LineScanTrigger::attachTree(FgQmWrapper::ParameterMap& map) {
    const int ports = static_cast<int>(nodes_.size());
    // Each port's node of an id into its place in the port's nodes.
    const auto attach = [&](std::int32_t id, auto place) {
        // nodesPerPort gives one entry per port, null where a port lacks the id. place names the
        // PortNodes field each entry is stored in.
        const std::vector<ParameterNode*> found = nodesPerPort(map, id, ports);
        for (std::size_t p = 0; p < nodes_.size(); ++p) place(nodes_[p]) = found[p];
    };
    for (std::size_t i = 0; i < kLineInputNodes; ++i) {
        attach(lineInputIds_[i], [i](PortNodes& n) -> ParameterNode*& { return n.lineInputs[i]; });
    }
    for (std::size_t i = 0; i < kEncoderNodes; ++i) {
        attach(encoderIds_[i], [i](PortNodes& n) -> ParameterNode*& { return n.encoder[i]; });
    }
    for (std::size_t i = 0; i < kImageInputNodes; ++i) {
        attach(imageInputIds_[i], [i](PortNodes& n) -> ParameterNode*& { return n.imageInputs[i]; });
    }
    attach(asyncHeightId_, [](PortNodes& n) -> ParameterNode*& { return n.asyncHeight; });
    attach(exposureId_, [](PortNodes& n) -> ParameterNode*& { return n.exposure; });
}

bool LineScanTrigger::wordAccepted(std::size_t row, std::int32_t value) const {
    const WordRow& w = kWords[row];
    // Enumerated rows accept only listed values, and ranged rows accept what the range holds.
    return w.entries != nullptr ? holdsValue(config_.*w.entries, value) : (config_.*w.range).holds(value);
}

template <std::size_t W>
std::int32_t LineScanTrigger::checkWord(const LineScanTrigger& trigger, const SetCall& call) {
    return valueCheckCode(trigger.wordAccepted(W, call.value.int32));
}

template <std::size_t W>
std::int32_t LineScanTrigger::setWord(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // A rejected value returns before apply, so neither the cache nor the register is touched.
    if (!wordAccepted(W, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    // apply gets the caller's value, while the register write gets the encoded one: an input
    // source of 5 is written to the register as 6.
    return frame.apply(int32(port, wordKeys_[W]), value,
                       [&] { io_.write32(slots(port).words[W], encode(kWords[W].encoding, value), port); });
}

template <std::size_t W>
void LineScanTrigger::getWord(int port, void* value) {
    // Chosen at compile time. Only the compensation count row reads back, answering the register's
    // current value as uint32 into the caller's buffer.
    if constexpr (kWords[W].readBack) {
        io_.read(slots(port).words[W], value, port, FG_PARAM_TYPE_UINT32_T);
    } else {
        answerInt32(value, int32(port, wordKeys_[W]));
    }
}

template <std::size_t T>
std::int32_t LineScanTrigger::checkTime(const LineScanTrigger& trigger, const SetCall& call) {
    return valueCheckCode((trigger.config_.*kTimes[T].range).holds(call.value.real));
}

template <std::size_t T>
std::int32_t LineScanTrigger::setTime(int port, double value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // Out-of-range times are refused before anything is written.
    if (!(config_.*kTimes[T].range).holds(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(real(port, timeKeys_[T]), value,
                       [&] { io_.writeDouble(slots(port).times[T], value, port); });
}

template <std::size_t T>
double LineScanTrigger::time(int port) const {
    // Answers from the cache without reading the register.
    return cache_.real(port, timeKeys_[T]);
}

double LineScanTrigger::linePeriod(int port) const {
    // Period and exposure are likewise answered from their cached doubles.
    return cache_.real(port, period_);
}

double LineScanTrigger::lineExposure(int port) const {
    return cache_.real(port, exposure_);
}

void LineScanTrigger::readBusy(int port, void* value) {
    // Busy state and input status are read straight from the register on each call. Their rows
    // have no setter.
    io_.read(slots(port).busy, value, port, FG_PARAM_TYPE_UINT32_T);
}

void LineScanTrigger::readInputs(int port, void* value) {
    io_.read(slots(port).inputStatus, value, port, FG_PARAM_TYPE_UINT32_T);
}

}  // namespace tarv::kit
