#include "tarv/kit/components/camera_simulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/register_table.h"

namespace tarv::kit {

namespace {

using camsim::State;

// Pattern value -> the x-enable and y-divisor words of the pattern generator.
struct PatternRow {
    std::int32_t value;
    std::uint32_t enableX, yDivisor;
};
constexpr PatternRow kPatterns[] = {{1, 1, 1}, {2, 0, 256}, {3, 1, 256}};  // horizontal, vertical, diagonal

// Trigger mode value -> the trigger valve's free-run select and mode words.
struct TriggerModeRow {
    std::int32_t value;
    std::uint32_t freeRun, valveMode;
};
constexpr TriggerModeRow kTriggerModes[] = {{0, 1, 2}, {8, 0, 1}, {9, 0, 2}};  // free run, line, frame

// Access of the timing nodes per select mode: pixel frequency, line rate, frame rate, line gap, frame gap.
constexpr std::int32_t kReadWrite = 7;
constexpr std::int32_t kReadOnly = 1;
constexpr std::int32_t kTimingAccess[3][5] = {
    {kReadWrite, kReadOnly, kReadOnly, kReadWrite, kReadWrite},
    {kReadOnly, kReadWrite, kReadOnly, kReadOnly, kReadWrite},
    {kReadOnly, kReadOnly, kReadWrite, kReadOnly, kReadOnly},
};

constexpr std::uint32_t kRollOn = 256;  // frame divisor that moves the pattern every frame
constexpr std::uint32_t kRollOff = 1;
constexpr std::uint32_t kMaxPatternOffset = 255;

template <class Row>
const Row* findRow(const Row (&rows)[3], std::int32_t value) {
    for (const Row& row : rows) {
        if (row.value == value) return &row;
    }
    return nullptr;
}

// A check that may read the hardware: false refuses with -6000, a failed read with the SDK's code.
template <class Check>
std::int32_t validate(const SetFrame& frame, Check&& check) {
    std::int32_t code = FG_OK;
    try {
        if (!check()) code = FG_ERR_VALUE_OUT_OF_RANGE;
    } catch (int thrown) {
        code = thrown;
    }
    return code == FG_OK ? FG_OK : frame.refuse(code);
}

// Steps of a handler without a cached value of its own: a thrown code is the handler's failure.
template <class Steps>
std::int32_t runSteps(const SetFrame& frame, Steps&& steps) {
    try {
        steps();
    } catch (int code) {
        return frame.refuse(code);
    }
    return FG_OK;
}

bool fits(std::uint32_t value, std::int64_t maximum) {
    return static_cast<std::int64_t>(value) <= maximum;
}

std::int32_t clampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

ParameterNode* findNode(FgQmWrapper::ParameterMap& nodes, int port, std::int32_t id) {
    const auto portNodes = nodes.find(port);
    if (portNodes == nodes.end()) return nullptr;
    const auto node = portNodes->second.find(id);
    return node == portNodes->second.end() ? nullptr : node->second;
}

void setIntMaximum(ParameterNode* node, std::int64_t maximum) {
    if (node != nullptr) node->value.int32Value.max = clampToInt32(maximum);
}

// The maximum, or a finite reading above it.
double atLeastReading(double maximum, double reading) {
    return std::isfinite(reading) && reading > maximum ? reading : maximum;
}

void setRateMaximum(ParameterNode* node, double maximum) {
    if (node != nullptr) node->value.doubleValue.max = std::max(maximum, camsim::kSmallestRateMaximum);
}

}  // namespace

CameraSimulator::CameraSimulator(const ComponentContext& context, const CameraSimulatorConfig& config)
    : BoundComponent(context, FG_ERR_INVALID_PARAMETER), config_(config), registers_(context.io) {
    resolve(context);
}

void CameraSimulator::resolve(const ComponentContext& context) {
    using F = CacheForm;
    using Op = Operation;
    ids_ =
        Ids{context.idOf(Op::SimWidth),    context.idOf(Op::SimLineGap),        context.idOf(Op::SimHeight),
            context.idOf(Op::SimFrameGap), context.idOf(Op::SimPixelFrequency), context.idOf(Op::SimLineRate),
            context.idOf(Op::SimFrameRate)};
    ParameterCache& cache = cache_;
    const auto key = [&](Op operation, F form) { return cache.require(context.idOf(operation), form); };
    keys_ = Keys{key(Op::SimEnable, F::Int32),
                 key(Op::SimPattern, F::Int32),
                 key(Op::SimPatternOffset, F::Int32),
                 key(Op::SimRoll, F::Int32),
                 key(Op::SimTriggerMode, F::Int32),
                 cache.require(ids_.lineGap, F::Int32),
                 cache.require(ids_.height, F::Int32),
                 cache.require(ids_.frameGap, F::Int32),
                 key(Op::SimSelectMode, F::Int32),
                 cache.require(ids_.pixelFrequency, F::Double),
                 cache.require(ids_.lineRate, F::Double),
                 cache.require(ids_.frameRate, F::Double)};

    const CameraSimulatorRoles& r = config_.roles;
    ports_.resize(static_cast<std::size_t>(cache.portCount()));
    for (int port = 0; port < portCount(); ++port) {
        const auto need = [&](RegisterRole role) {
            const auto slot = context.findSlot(role, port);
            if (!slot) {
                throw std::logic_error("camera simulator: register role " +
                                       std::to_string(static_cast<int>(role)) + " missing for port " +
                                       std::to_string(port));
            }
            return *slot;
        };
        Port& p = ports_[static_cast<std::size_t>(port)];
        p.slots = Slots{need(r.imageWidth),     need(r.lineGap),         need(r.imageHeight),
                        need(r.frameGap),       need(r.activePixels),    need(r.sequenceLength),
                        need(r.repeatDivisor),  need(r.pixelClockMode),  need(r.enable),
                        need(r.patternEnableX), need(r.patternYDivisor), need(r.patternOffset),
                        need(r.rollDivisor),    need(r.freeRunSelect),   need(r.triggerValveMode)};
        p.nodes = Nodes{};
        resetPort(p);
    }
}

CameraSimulator::Port& CameraSimulator::at(int port) {
    if (port < 0 || port >= portCount()) throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
    return ports_[static_cast<std::size_t>(port)];
}

const CameraSimulator::Port& CameraSimulator::at(int port) const {
    if (port < 0 || port >= portCount()) throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
    return ports_[static_cast<std::size_t>(port)];
}

void CameraSimulator::resetPort(Port& p) {
    p.width = kStartWidth;
    p.lineGap = 0;
    p.frameGap = 0;
    p.timing = camsim::Timing{camsim::kSlotCount, camsim::kSlotCount};
    p.rateLimit = config_.rateLimit;
    p.retainedFrameRate = kStartFrameRate;
}

State CameraSimulator::state(int port) const {
    const Port& p = at(port);
    return State{p.width, p.lineGap, p.frameGap, cachedUint32(port, keys_.height), mode(port), p.rateLimit};
}

std::uint32_t CameraSimulator::read(int port, std::size_t slot) {
    return registers_.read32(slot, port);
}

// ---- ParameterComponent --------------------------------------------------------------------------------

void CameraSimulator::attachTree(FgQmWrapper::ParameterMap& nodes) {
    for (int port = 0; port < portCount(); ++port) {
        ports_[static_cast<std::size_t>(port)].nodes =
            Nodes{findNode(nodes, port, ids_.width),          findNode(nodes, port, ids_.lineGap),
                  findNode(nodes, port, ids_.height),         findNode(nodes, port, ids_.frameGap),
                  findNode(nodes, port, ids_.pixelFrequency), findNode(nodes, port, ids_.lineRate),
                  findNode(nodes, port, ids_.frameRate)};
    }
}

// The line runs in whole clocks: the width and line gap are kept as multiples of the pixels per clock (the
// width rounded up, or down where up would pass its maximum; the gap up, refused where that does not fit
// beside the width), and the pixel frequency as a number of active slots, each worth the frequency of one.
std::optional<ValueGrid> CameraSimulator::grid(Operation operation, int port) const {
    const Port& p = at(port);
    const std::uint32_t clock = config_.pixelsPerClock;
    const auto maximumOf = [](const ParameterNode* node, std::int64_t otherwise) {
        return node != nullptr ? std::int64_t{node->value.int32Value.max} : otherwise;
    };
    const auto multipleAtMost = [clock](std::int64_t maximum) {
        return static_cast<double>(std::max<std::int64_t>(maximum, 0) / clock * clock);
    };
    const State s = state(port);
    switch (operation) {
        case Operation::SimWidth:
            return ValueGrid{
                static_cast<double>(clock), static_cast<double>(clock),
                multipleAtMost(maximumOf(p.nodes.width, camsim::kGeometryLimit - s.lineGapInUse())),
                GridRounding::UpOrDownAtTop};
        case Operation::SimLineGap: {
            const std::int64_t beside = std::int64_t{camsim::kGeometryLimit} - p.width;
            return ValueGrid{static_cast<double>(clock), 0.0,
                             multipleAtMost(std::min(maximumOf(p.nodes.lineGap, beside), beside)),
                             GridRounding::Up};
        }
        case Operation::SimPixelFrequency: {
            const double step = camsim::pixelFrequencyOf(1, config_);
            double highest = config_.reportedPixelFrequency;
            if (p.nodes.pixelFrequency != nullptr) {
                try {
                    const double maximum = p.nodes.pixelFrequency->value.doubleValue.max;
                    highest = camsim::pixelFrequencyOf(camsim::activeSlotsFor(maximum, config_), config_);
                } catch (int) {
                    // A maximum beyond what the clock makes keeps the reported frequency.
                }
            }
            return ValueGrid{step, step, highest, GridRounding::Nearest};
        }
        default:
            return std::nullopt;
    }
}

// ---- value-only checks -----------------------------------------------------------------------------------

namespace {

bool isSwitch(std::int32_t value) {
    return value == 0 || value == 1;
}

// One unsigned comparison: negative values are refused too.
bool patternOffsetAccepted(std::int32_t value) {
    return static_cast<std::uint32_t>(value) <= kMaxPatternOffset;
}

bool selectModeAccepted(std::int32_t value) {
    return value >= 0 && value <= 2;
}

// Written so that a value that is not a number fails.
bool rateAtLeastMinimum(double hertz) {
    return hertz >= camsim::kMinRate;
}

}  // namespace

// What each value must be whatever the other values are: the geometry's single values within the
// geometry limit, rates at least the minimum, the pixel frequency one the clock can make. The slot
// counts are read-only (-12); they mean something only in pixel-frequency mode, elsewhere the caller's
// value stays.
Table<CameraSimulator::Row> CameraSimulator::operationRows() {
    using S = CameraSimulator;
    static constexpr auto sizeCheck = [](const S&, const SetCall& call) {
        const auto u = static_cast<std::uint32_t>(call.value.int32);
        return valueCheckCode(u >= 1 && fits(u, camsim::kGeometryLimit));
    };
    static constexpr auto gapCheck = [](const S&, const SetCall& call) {
        return valueCheckCode(fits(static_cast<std::uint32_t>(call.value.int32), camsim::kGeometryLimit));
    };
    static constexpr auto readOnly = [](S&, const SetCall& call) {
        return SetFrame(call.throwOnError).refuse(FG_ERR_NOT_AVAILABLE);
    };
    static const Row rows[] = {
        {Operation::SimEnable, handler<&S::setEnable>, cachedInt32<&Keys::enable, &S::keys_>,
         accepts<&isSwitch>},
        {Operation::SimWidth, handler<&S::setWidth>,
         [](S& s, const GetCall& call) { answer(call.value, s.at(call.port).width); }, sizeCheck},
        {Operation::SimLineGap, handler<&S::setLineGap>,
         [](S& s, const GetCall& call) {
             answer(call.value, s.mode(call.port) == 0 ? s.at(call.port).lineGap : 0u);
         },
         gapCheck},
        {Operation::SimHeight, handler<&S::setHeight>, cachedInt32<&Keys::height, &S::keys_>, sizeCheck},
        {Operation::SimFrameGap, handler<&S::setFrameGap>,
         [](S& s, const GetCall& call) {
             answer(call.value, s.mode(call.port) == 2 ? 0u : s.at(call.port).frameGap);
         },
         gapCheck},
        {Operation::SimPattern, handler<&S::setPattern>, cachedInt32<&Keys::pattern, &S::keys_>,
         [](const S&, const SetCall& call) {
             return valueCheckCode(findRow(kPatterns, call.value.int32) != nullptr);
         }},
        {Operation::SimPatternOffset, handler<&S::setPatternOffset>,
         cachedInt32<&Keys::patternOffset, &S::keys_>, accepts<&patternOffsetAccepted>},
        {Operation::SimRoll, handler<&S::setRoll>, cachedInt32<&Keys::roll, &S::keys_>, accepts<&isSwitch>},
        {Operation::SimSelectMode, handler<&S::setSelectMode>, cachedInt32<&Keys::selectMode, &S::keys_>,
         accepts<&selectModeAccepted>},
        {Operation::SimPixelFrequency, handler<&S::setPixelFrequency>,
         [](S& s, const GetCall& call) {
             answer(call.value, s.pixelFrequency(call.port, s.mode(call.port)));
         },
         [](const S& s, const SetCall& call) -> std::int32_t {
             try {
                 camsim::activeSlotsFor(call.value.real, s.config_);
             } catch (int code) {
                 return code;
             }
             return FG_OK;
         }},
        {Operation::SimLineRate, handler<&S::setLineRate>,
         [](S& s, const GetCall& call) { answer(call.value, s.lineRate(call.port, s.mode(call.port))); },
         accepts<&rateAtLeastMinimum>},
        {Operation::SimFrameRate, handler<&S::setFrameRate>,
         [](S& s, const GetCall& call) { answer(call.value, s.frameRate(call.port, s.mode(call.port))); },
         accepts<&rateAtLeastMinimum>},
        {Operation::SimTriggerMode, handler<&S::setTriggerMode>, cachedInt32<&Keys::triggerMode, &S::keys_>,
         [](const S&, const SetCall& call) {
             return valueCheckCode(findRow(kTriggerModes, call.value.int32) != nullptr);
         }},
        {Operation::SimActivePixels, readOnly,
         [](S& s, const GetCall& call) {
             if (s.mode(call.port) == 0) {
                 s.registers_.read(s.at(call.port).slots.activePixels, call.value, call.port,
                                   FG_PARAM_TYPE_UINT32_T);
             }
         }},
        {Operation::SimPassivePixels, readOnly,
         [](S& s, const GetCall& call) {
             if (s.mode(call.port) == 0) {
                 answer(call.value,
                        camsim::kSlotCount - s.read(call.port, s.at(call.port).slots.activePixels));
             }
         }},
    };
    return rows;
}

// ---- image source and pattern --------------------------------------------------------------------------

std::int32_t CameraSimulator::setEnable(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!isSwitch(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const Slots& s = at(port).slots;
    return frame.apply(cache_.int32(port, keys_.enable), value,
                       [&] { write(port, s.enable, static_cast<std::uint32_t>(value)); });
}

std::int32_t CameraSimulator::setPattern(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    const PatternRow* row = findRow(kPatterns, value);
    if (row == nullptr) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const Slots& s = at(port).slots;
    return frame.apply(cache_.int32(port, keys_.pattern), value, [&] {
        write(port, s.patternEnableX, row->enableX);
        write(port, s.patternYDivisor, row->yDivisor);
    });
}

std::int32_t CameraSimulator::setPatternOffset(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!patternOffsetAccepted(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const Slots& s = at(port).slots;
    return frame.apply(cache_.int32(port, keys_.patternOffset), value,
                       [&] { write(port, s.patternOffset, static_cast<std::uint32_t>(value)); });
}

std::int32_t CameraSimulator::setRoll(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!isSwitch(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const Slots& s = at(port).slots;
    return frame.apply(cache_.int32(port, keys_.roll), value,
                       [&] { write(port, s.rollDivisor, value == 1 ? kRollOn : kRollOff); });
}

std::int32_t CameraSimulator::setTriggerMode(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    const TriggerModeRow* row = findRow(kTriggerModes, value);
    if (row == nullptr) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const Slots& s = at(port).slots;
    return frame.apply(cache_.int32(port, keys_.triggerMode), value, [&] {
        write(port, s.freeRunSelect, row->freeRun);
        write(port, s.triggerValveMode, row->valveMode);
    });
}

// ---- geometry ------------------------------------------------------------------------------------------

std::int32_t CameraSimulator::setWidth(int port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // The width in use stays within the maximum the value was checked against: a width that rounded up
    // past it (48823 to 48824 under a bound of 48823) is rounded down instead; none when no clock fits.
    std::uint64_t width = 0;
    const std::int32_t checked = validate(frame, [&] {
        const std::int64_t maximum = camsim::widthMaximum(state(port), modeRate(port), config_);
        width = camsim::roundToClockWithin(value, maximum, config_.pixelsPerClock);
        State after = state(port);
        after.width = static_cast<std::uint32_t>(width);
        return value >= 1 && fits(value, maximum) && width >= 1 && withinLimits(after, at(port).timing);
    });
    if (checked != FG_OK) return checked;
    const std::int32_t result = runSteps(frame, [&] {
        writeLineGeometry(port, static_cast<std::uint32_t>(width), state(port).lineGapInUse());
    });
    if (result == FG_OK) {
        updateLineGapLimit(port);
        updateHeightLimit(port);
        updateLineRateLimit(port);
        updateFrameRateLimit(port);
    }
    return result;
}

std::int32_t CameraSimulator::setLineGap(int port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    const std::int32_t checked = validate(frame, [&] {
        State after = state(port);
        after.lineGap = static_cast<std::uint32_t>(camsim::roundUpToClock(value, config_.pixelsPerClock));
        return fits(value, camsim::lineGapMaximum(state(port), modeRate(port), config_)) &&
               withinLimits(after, at(port).timing);
    });
    if (checked != FG_OK) return checked;
    const std::int32_t result =
        frame.apply(cache_.int32(port, keys_.lineGap), static_cast<std::int32_t>(value),
                    [&] { writeLineGeometry(port, at(port).width, value); });
    if (result == FG_OK) {
        updateWidthLimit(port);
        updateRateLimits(port);
    }
    return result;
}

std::int32_t CameraSimulator::setHeight(int port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // In frame-rate mode the frame rate is applied again for the new height, and checks it.
    const std::int32_t checked = validate(frame, [&] {
        State after = state(port);
        after.height = value;
        return value >= 1 && fits(value, heightMaximum(port)) &&
               (after.mode == 2 || withinLimits(after, at(port).timing));
    });
    if (checked != FG_OK) return checked;
    const Port before = at(port);
    const std::int32_t result =
        frame.apply(cache_.int32(port, keys_.height), static_cast<std::int32_t>(value), [&] {
            writeFrameGeometry(port, value, state(port).frameGapInUse());
            if (mode(port) == 2)
                setFrameRate(port, frameRateWithinMaximum(port, cache_.real(port, keys_.frameRate)), true);
        });
    if (result == FG_ERR_VALUE_OUT_OF_RANGE) restoreGeometry(port, before);
    if (result == FG_OK) {
        updateWidthLimit(port);
        updateFrameGapLimit(port);
        updateFrameRateLimit(port);
    }
    return result;
}

std::int32_t CameraSimulator::setFrameGap(int port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    State after = state(port);
    after.frameGap = value;
    if (!fits(value, camsim::frameGapMaximum(after)) || !withinLimits(after, at(port).timing)) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    const std::int32_t result =
        frame.apply(cache_.int32(port, keys_.frameGap), static_cast<std::int32_t>(value),
                    [&] { writeFrameGeometry(port, cachedUint32(port, keys_.height), value); });
    if (result == FG_OK) {
        updateHeightLimit(port);
        updateRateLimits(port);
    }
    return result;
}

void CameraSimulator::writeLineGeometry(int port, std::uint32_t width, std::uint32_t lineGap) {
    Port& p = at(port);
    const std::uint32_t clock = config_.pixelsPerClock;
    if (!camsim::lineGeometryFits(width, lineGap, clock)) throw static_cast<int>(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::uint64_t w = camsim::roundUpToClock(width, clock);
    const std::uint64_t g = camsim::roundUpToClock(lineGap, clock);
    write(port, p.slots.imageWidth, static_cast<std::uint32_t>((w + g) / clock));
    write(port, p.slots.lineGap, static_cast<std::uint32_t>(w / clock));
    // The geometry in use changes only once both registers hold it: after a failed write the width and
    // line gap read back as they were, not as the set that failed asked.
    p.width = static_cast<std::uint32_t>(w);
    p.lineGap = static_cast<std::uint32_t>(g);
}

void CameraSimulator::writeFrameGeometry(int port, std::uint32_t height, std::uint32_t frameGap) {
    Port& p = at(port);
    if (!camsim::frameGeometryFits(height, frameGap)) throw static_cast<int>(FG_ERR_VALUE_OUT_OF_RANGE);
    write(port, p.slots.imageHeight, height + frameGap);
    write(port, p.slots.frameGap, height);
    p.frameGap = frameGap;  // as above: only once both registers hold it
}

// ---- timing ----------------------------------------------------------------------------------------------

std::int32_t CameraSimulator::setPixelFrequency(int port, double megahertz, bool throwOnError) {
    const SetFrame frame(throwOnError);
    std::uint32_t slots = 0;
    const std::int32_t checked = validate(frame, [&] {
        slots = camsim::activeSlotsFor(megahertz, config_);
        return true;
    });
    if (checked != FG_OK) return checked;
    Port& p = at(port);
    const camsim::Timing timing{slots, camsim::kSlotCount};
    if (!withinLimits(state(port), timing)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t result = frame.apply(cache_.real(port, keys_.pixelFrequency), megahertz, [&] {
        write(port, p.slots.activePixels, slots);
        write(port, p.slots.repeatDivisor, camsim::repeatDivisorFor(slots));
        write(port, p.slots.sequenceLength, camsim::kSlotCount);
        p.timing = timing;
        p.retainedFrameRate = frameRate(port, mode(port));
    });
    if (result == FG_OK) {
        adoptTimingInForce(port, 0, false);
        updateRateLimits(port);
    }
    return result;
}

std::int32_t CameraSimulator::setLineRate(int port, double hertz, bool throwOnError) {
    const SetFrame frame(throwOnError);
    const camsim::State s = state(port);
    if (!(rateAtLeastMinimum(hertz) && hertz <= camsim::lineRateMaximum(s, config_))) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    std::uint32_t nearest = camsim::sequenceLengthForLineRate(hertz);
    // As for the frame rate: whole clocks can take the frame rate of line-rate mode just below the
    // minimum; the next shorter sequence then.
    State lineMode = s;
    lineMode.mode = 1;
    if (nearest > 1 &&
        camsim::frameRateFromLineRate(camsim::rateOfSequence(nearest), lineMode) < camsim::kMinRate) {
        --nearest;
    }
    const std::uint32_t sequence = camsim::lineSequenceWithin(nearest, s, config_);
    State after = s;
    after.lineGap = 0;
    const camsim::Timing timing{1, sequence};
    if (!withinLimits(after, timing)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    // A rate that only a longer sequence than the nearest keeps within the bounds is kept as the rate in
    // use: a later mode switch applies that, as a configuration file that saved it does.
    const double kept = sequence == nearest ? hertz : camsim::rateOfSequence(sequence);
    Port& p = at(port);
    const std::int32_t result = frame.apply(cache_.real(port, keys_.lineRate), kept, [&] {
        write(port, p.slots.sequenceLength, sequence);
        write(port, p.slots.activePixels, 1);
        p.timing = timing;
        writeLineGeometry(port, p.width, 0);
        p.retainedFrameRate = frameRate(port, mode(port));
    });
    if (result == FG_OK) {
        adoptTimingInForce(port, 1, false);
        updateWidthLimit(port);
        updateLineGapLimit(port);
        updateRateLimits(port);
    }
    return result;
}

std::int32_t CameraSimulator::setFrameRate(int port, double hertz, bool throwOnError) {
    const SetFrame frame(throwOnError);
    const camsim::State s = state(port);
    if (!(rateAtLeastMinimum(hertz) && hertz <= camsim::frameRateMaximum(s, config_))) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    const std::uint32_t height = cachedUint32(port, keys_.height);
    camsim::State after = s;
    after.height = height;
    std::uint32_t sequence = camsim::sequenceLengthForFrameRate(hertz, height);
    // Whole clocks can take the rate in use of a tall frame just below the smallest rate a set takes (and
    // a load of it would refuse): the next shorter sequence then.
    if (sequence > 1 && camsim::frameRateOfSequence(sequence, after) < camsim::kMinRate) --sequence;
    // The sequence is the line rate in use in line-rate mode, and bounds the width in frame-rate mode:
    // either keeps within its bounds as after a set of its own.
    if (s.mode == 1) sequence = camsim::lineSequenceWithin(sequence, s, config_);
    if (s.mode == 2) sequence = camsim::frameSequenceWithin(sequence, after, config_);
    after.lineGap = 0;
    after.frameGap = 0;
    const camsim::Timing timing{1, sequence};
    if (!withinLimits(after, timing)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    Port& p = at(port);
    const std::int32_t result = frame.apply(cache_.real(port, keys_.frameRate), hertz, [&] {
        write(port, p.slots.sequenceLength, sequence);
        write(port, p.slots.activePixels, 1);
        p.timing = timing;
        writeLineGeometry(port, p.width, 0);
        writeFrameGeometry(port, height, 0);
    });
    if (result == FG_OK) {
        adoptTimingInForce(port, 2, true);
        updateWidthLimit(port);
        updateHeightLimit(port);
        updateRateLimits(port);
    }
    return result;
}

std::int32_t CameraSimulator::setSelectMode(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!selectModeAccepted(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    Port& p = at(port);
    // The gaps the new mode applies again must fit beside the width and height in use: checked before
    // anything changes.
    const std::uint32_t lineGap = value == 0 ? cachedUint32(port, keys_.lineGap) : 0;
    const std::uint32_t frameGap = value == 2 ? 0 : cachedUint32(port, keys_.frameGap);
    if (!camsim::lineGeometryFits(p.width, lineGap, config_.pixelsPerClock) ||
        !camsim::frameGeometryFits(cachedUint32(port, keys_.height), frameGap)) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    const std::int32_t old = mode(port);
    const Port before = p;
    // After a failure the mode goes back, and the access and the limits follow the mode that stays; after
    // a refusal of the timing the registers written for the new mode go back too.
    const std::int32_t result = SetFrame(false).apply(cache_.int32(port, keys_.selectMode), value, [&] {
        setTimingAccess(port, value);
        write(port, p.slots.pixelClockMode, value == 0 ? 0 : 1);
        // A gap the new mode hides is written as 0, as its rate handler writes it: the requested gap
        // stays cached for the mode that uses it and cannot refuse a mode that does not.
        writeLineGeometry(port, p.width, lineGap);
        writeFrameGeometry(port, cachedUint32(port, keys_.height), frameGap);
        if (value == 0) {
            setPixelFrequency(port, cache_.real(port, keys_.pixelFrequency), true);
        } else if (value == 1) {
            // Bounded to the rates the frame allows: at most the maximum, and at least the rate that keeps
            // the frame rate at its minimum.
            const State now = state(port);
            const double allowed = camsim::lineRateMaximum(now, config_);
            const double least = camsim::kMinRate * static_cast<double>(std::uint64_t{now.height} + frameGap);
            setLineRate(
                port, std::clamp(cache_.real(port, keys_.lineRate), std::min(least, allowed), allowed), true);
        } else {
            setFrameRate(port, frameRateWithinMaximum(port, p.retainedFrameRate), true);
        }
    });
    if (result != FG_OK) setTimingAccess(port, old);
    if (result == FG_ERR_VALUE_OUT_OF_RANGE) {
        restoreGeometry(port, before);
        updateQuietly([&] { write(port, p.slots.pixelClockMode, old == 0 ? 0 : 1); });
    }
    updateLimits(port);
    return result == FG_OK ? FG_OK : frame.refuse(result);
}

// The line and frame geometry registers as they were for the geometry in use before a set that a check
// refused after they were written (a failing SDK call ends the handler instead: nothing more is written).
// A timing handler refuses before its own writes, so these and the clock mode are all a refusal leaves.
void CameraSimulator::restoreGeometry(int port, const Port& before) noexcept {
    updateQuietly([&] {
        writeLineGeometry(port, before.width, before.lineGap);
        writeFrameGeometry(port, cachedUint32(port, keys_.height), before.frameGap);
    });
}

void CameraSimulator::adoptTimingInForce(int port, std::int32_t setMode, bool gapsWritten) {
    const std::int32_t m = mode(port);
    if (m == setMode) return;
    const Port& p = at(port);
    const State s = state(port);
    if (m == 0) {
        cache_.real(port, keys_.pixelFrequency) = camsim::pixelFrequencyOf(p.timing.activeSlots, config_);
        cache_.int32(port, keys_.lineGap) = static_cast<std::int32_t>(p.lineGap);
    } else if (m == 1) {
        cache_.real(port, keys_.lineRate) = camsim::lineRateIn(s, p.timing, config_);
    } else {
        cache_.real(port, keys_.frameRate) = camsim::frameRateIn(s, p.timing, config_);
    }
    if (gapsWritten && m != 2) cache_.int32(port, keys_.frameGap) = static_cast<std::int32_t>(p.frameGap);
}

void CameraSimulator::updateLimits(int port) noexcept {
    updateWidthLimit(port);
    updateLineGapLimit(port);
    updateHeightLimit(port);
    updateFrameGapLimit(port);
    updateRateLimits(port);
}

void CameraSimulator::setTimingAccess(int port, std::int32_t mode) {
    const Nodes& n = at(port).nodes;
    ParameterNode* const nodes[] = {n.pixelFrequency, n.lineRate, n.frameRate, n.lineGap, n.frameGap};
    for (int k = 0; k < 5; ++k) {
        if (nodes[k] != nullptr) nodes[k]->access = kTimingAccess[mode][k];
    }
}

double CameraSimulator::pixelFrequency(int port, std::int32_t mode) {
    if (mode != 0) return config_.reportedPixelFrequency;
    return camsim::pixelFrequencyOf(read(port, at(port).slots.activePixels), config_);
}

double CameraSimulator::lineRate(int port, std::int32_t mode) {
    switch (mode) {
        case 0:
            return camsim::lineRateFromPixelFrequency(pixelFrequency(port, 0), state(port));
        case 1:
            return camsim::rateOfSequence(read(port, at(port).slots.sequenceLength));
        case 2:
            return camsim::lineRateOfWidth(state(port), config_);
        default:
            throw static_cast<int>(FG_ERR_VALUE_NOT_SUPPORTED);
    }
}

double CameraSimulator::frameRate(int port, std::int32_t mode) {
    switch (mode) {
        case 0:
            return camsim::frameRateFromPixelFrequency(pixelFrequency(port, 0), state(port));
        case 1:
            return camsim::frameRateFromLineRate(lineRate(port, 1), state(port));
        case 2:
            return camsim::frameRateOfSequence(read(port, at(port).slots.sequenceLength), state(port));
        default:
            throw static_cast<int>(FG_ERR_VALUE_NOT_SUPPORTED);
    }
}

double CameraSimulator::modeRate(int port) {
    const std::int32_t m = mode(port);
    if (m == 1) return lineRate(port, 1);
    if (m != 2) return 0.0;
    // The requested frame rate is applied again by a height set and a load: the width it leaves room for
    // bounds the width as well as the rate in use does. It bounds as the rate a configuration file's twelve
    // digits can have rounded up to it: a loaded reading of a rate at its maximum would otherwise bound the
    // width it was read with a rounding step too low, and the load, which applies that rate as its
    // maximum, would refuse the width.
    const double requested = cache_.real(port, keys_.frameRate) / (1.0 + camsim::kRateTolerance);
    return std::max(frameRate(port, 2), requested);
}

// A rate above the maximum by less than a configuration file's twelve digits resolve (a loaded rate saved
// at its bound), or by the last bit of the division (a rate adopted from a sequence whose frame is at its
// maximum), is the maximum.
double CameraSimulator::frameRateWithinMaximum(int port, double rate) const {
    const double allowed = camsim::frameRateMaximum(state(port), config_);
    return rate > allowed && rate <= allowed * (1.0 + camsim::kRateTolerance) ? allowed : rate;
}

std::int64_t CameraSimulator::heightMaximum(int port) {
    State s = state(port);
    if (s.mode != 2) return camsim::heightMaximum(s, 0.0, config_);
    // The rate in use can lie below the requested one (the sequence length is whole clocks); the bound
    // comes from the requested rate, and a height whose rounded frame-rate maximum would still refuse
    // that rate is taken off.
    // The bound is searched from one above the rounded formula: the division can land a hair below a height
    // whose maximum still takes the rate.
    const double requested = cache_.real(port, keys_.frameRate);
    std::int64_t maximum = std::min(camsim::heightMaximum(s, requested, config_) + 1,
                                    static_cast<std::int64_t>(camsim::kGeometryLimit));
    for (; maximum > 0; --maximum) {
        s.height = static_cast<std::uint32_t>(maximum);
        if (requested <= camsim::frameRateMaximum(s, config_) * (1.0 + camsim::kRateTolerance)) break;
    }
    return maximum;
}

// ---- limit updaters ------------------------------------------------------------------------------------

void CameraSimulator::updateWidthLimit(int port) noexcept {
    updateQuietly([&] {
        const std::int64_t maximum = camsim::widthMaximum(state(port), modeRate(port), config_);
        setIntMaximum(at(port).nodes.width, maximum);
    });
}

void CameraSimulator::updateLineGapLimit(int port) noexcept {
    updateQuietly([&] {
        const std::int64_t maximum = camsim::lineGapMaximum(state(port), modeRate(port), config_);
        setIntMaximum(at(port).nodes.lineGap, maximum);
    });
}

void CameraSimulator::updateHeightLimit(int port) noexcept {
    updateQuietly([&] { setIntMaximum(at(port).nodes.height, heightMaximum(port)); });
}

void CameraSimulator::updateFrameGapLimit(int port) noexcept {
    updateQuietly([&] { setIntMaximum(at(port).nodes.frameGap, camsim::frameGapMaximum(state(port))); });
}

// The rate maxima are never written below the rate the node reads in the current mode: outside their own
// mode the readings leave out the clock the maxima keep free, and in it the whole-clock sequence length
// can round the reading a little above the rate that was set.
void CameraSimulator::updateLineRateLimit(int port) noexcept {
    updateQuietly([&] {
        const double maximum = camsim::lineRateMaximum(state(port), config_);
        setRateMaximum(at(port).nodes.lineRate, atLeastReading(maximum, lineRate(port, mode(port))));
    });
}

void CameraSimulator::updateFrameRateLimit(int port) noexcept {
    updateQuietly([&] {
        const double maximum = camsim::frameRateMaximum(state(port), config_);
        setRateMaximum(at(port).nodes.frameRate, atLeastReading(maximum, frameRate(port, mode(port))));
    });
}

void CameraSimulator::updateRateLimits(int port) noexcept {
    updateLineRateLimit(port);
    updateFrameRateLimit(port);
    // The pixel frequency accepts more than the applet's maximum; a reading above it raises the maximum.
    updateQuietly([&] {
        ParameterNode* node = at(port).nodes.pixelFrequency;
        if (node != nullptr) {
            node->value.doubleValue.max =
                atLeastReading(config_.reportedPixelFrequency, pixelFrequency(port, mode(port)));
        }
    });
}

// ---- start-up ------------------------------------------------------------------------------------------

void CameraSimulator::postTreeInit(int port) {
    Port& p = at(port);
    resetPort(p);
    if (p.nodes.pixelFrequency != nullptr) {
        p.nodes.pixelFrequency->value.doubleValue.max = config_.reportedPixelFrequency;
    }
}

// ---- configuration load ----------------------------------------------------------------------------------

void CameraSimulator::beforeConfigurationApply(int port) noexcept {
    if (port < 0 || port >= portCount() || mode(port) != 2) return;
    at(port).retainedFrameRate = cache_.real(port, keys_.frameRate);
}

void CameraSimulator::afterConfigurationLoad(int port) noexcept {
    if (port < 0 || port >= portCount()) return;
    const std::int32_t m = mode(port);
    if (selectModeAccepted(m)) setTimingAccess(port, m);
    updateLimits(port);
}

}  // namespace tarv::kit
