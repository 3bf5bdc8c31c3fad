// The line-scan trigger's modes and what follows them: the line trigger mode with the inputs it makes
// relevant and the exposure bound, the ExSync period and exposure, the shaft encoder, the image trigger
// mode with its line window, the multi-buffer height and the shared digital outputs.
#include <cfloat>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/components/line_scan_trigger.h"
#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

// Line trigger modes besides GRABBER_CONTROLLED (1): the external trigger, free or gated, and the grabber's
// own generator gated.
constexpr std::int32_t kAsyncTrigger = 2;
constexpr std::int32_t kAsyncGated = 5;
constexpr std::int32_t kGrabberControlledGated = 6;

// Image trigger modes.
constexpr std::int32_t kFreeRun = 0;
constexpr std::int32_t kAsyncTriggerMultiFrame = 8;
constexpr std::int32_t kAsyncGatedMultiFrame = 6;
constexpr std::int32_t kImageAsyncTrigger = 2;

constexpr std::int32_t kOn = 1;

// True for the two modes driven by the external trigger. Under them the line inputs become
// writable and the exposure is limited only by exposure.max, not by the period.
bool externalLineTrigger(std::int32_t mode) {
    return mode == kAsyncTrigger || mode == kAsyncGated;
}

// Gives the register code: mode 2 gives 1, mode 6 gives 2 and mode 5 gives 3. Any other mode,
// GRABBER_CONTROLLED (1) among them, gives 0.
std::uint32_t lineTriggerModeCode(std::int32_t mode) {
    switch (mode) {
        case kAsyncTrigger:
            return 1;
        case kGrabberControlledGated:
            return 2;
        case kAsyncGated:
            return 3;
        default:
            return 0;
    }
}

// Free run gives 0, the two async trigger modes (2 and 8) give 1, and any other mode, such as 6,
// gives 2.
std::uint32_t imageTriggerModeCode(std::int32_t mode) {
    if (mode == kFreeRun) return 0;
    return mode == kImageAsyncTrigger || mode == kAsyncTriggerMultiFrame ? 1 : 2;
}

// A missing node counts as read-only, so setShaftEncoderOn leaves the encoder inputs read-only
// when there is no line input node.
std::int32_t accessOf(const ParameterNode* node) {
    return node != nullptr ? node->access : LineScanTrigger::kReadOnly;
}

}  // namespace

// Checks the mode against the configured list before anything changes. The lambda carries out the
// hardware side under frame.apply, and its result code decides whether the exposure limit is
// refreshed.
std::int32_t LineScanTrigger::setLineTriggerMode(int port, std::int32_t mode, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.lineTriggerModes, mode)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code = frame.apply(int32(port, lineTriggerMode_), mode, [&] {
        // The line inputs matter only under an external trigger. The encoder's inputs follow them
        // only while the encoder is on, so an encoder that is off keeps the access
        // setShaftEncoderOn gave it.
        const std::int32_t access = externalLineTrigger(mode) ? kReadWrite : kReadOnly;
        for (ParameterNode* node : nodes(port).lineInputs) setNodeAccess(node, access);
        if (int32(port, encoderOn_) == kOn) {
            for (ParameterNode* node : nodes(port).encoder) setNodeAccess(node, access);
        }
        io_.write32(slots(port).lineTriggerMode, lineTriggerModeCode(mode), port);
        // A grabber-controlled mode makes the period the bound, so an exposure above it is lowered
        // in both the register and the cache, using the mode that the cache holds when the lambda
        // runs.
        keepExposureWithinBound(port);
    });
    // Only a successful change updates the exposure node's maximum, and it does so inside
    // updateQuietly.
    if (code == FG_OK) updateQuietly([&] { updateExposureLimit(port); });
    return code;
}

std::int32_t LineScanTrigger::setLinePeriod(int port, double micros, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!config_.period.holds(micros)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code = frame.apply(real(port, period_), micros, [&] {
        io_.writeDouble(slots(port).period, micros, port);
        // A shorter period can fall below the current exposure. For example, a period of 100 µs
        // with an exposure of 150 µs writes 100 as the exposure.
        keepExposureWithinBound(port);
    });
    if (code == FG_OK) updateQuietly([&] { updateExposureLimit(port); });
    return code;
}

std::int32_t LineScanTrigger::setLineExposure(int port, double micros, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // With the grabber's own generator and a period of 50 µs, an exposure of 60 µs is refused even
    // when it lies inside exposure's range. Under an external trigger only the range applies.
    if (!config_.exposure.holds(micros) || micros > exposureBound(port)) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    const std::int32_t code = frame.apply(real(port, exposure_), micros,
                                          [&] { io_.writeDouble(slots(port).exposure, micros, port); });
    if (code == FG_OK) updateQuietly([&] { updateExposureLimit(port); });
    return code;
}

// Returns exposure.max under an external trigger or when the period reaches exposure.max, and
// otherwise the period itself. For example, with a max of 1000 and a period of 200 the bound is
// 200.
double LineScanTrigger::exposureBound(int port) const {
    const double period = cache_.real(port, period_);
    if (externalLineTrigger(cache_.int32(port, lineTriggerMode_)) || period >= config_.exposure.max) {
        return config_.exposure.max;
    }
    return period;
}

void LineScanTrigger::keepExposureWithinBound(int port) {
    const double bound = exposureBound(port);
    // The comparison is negated so that a NaN exposure counts as within the bound and is left as
    // it is.
    if (!(real(port, exposure_) > bound)) return;
    io_.writeDouble(slots(port).exposure, bound, port);
    real(port, exposure_) = bound;
}

// Publishes the same bound that exposureBound gives as the node's maximum, except that a period at
// or below DBL_MIN, such as 0, publishes DBL_MIN. Without a node nothing changes.
void LineScanTrigger::updateExposureLimit(int port) {
    ParameterNode* node = nodes(port).exposure;
    if (node == nullptr) return;
    double maximum = config_.exposure.max;
    if (!externalLineTrigger(int32(port, lineTriggerMode_))) {
        const double period = real(port, period_);
        if (period <= DBL_MIN) {
            maximum = DBL_MIN;
        } else if (period <= maximum) {
            maximum = period;
        }
    }
    node->value.doubleValue.max = maximum;
}

std::int32_t LineScanTrigger::setShaftEncoderOn(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.onOff, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(int32(port, encoderOn_), value, [&] {
        const bool on = value == kOn;
        // Switched on, the encoder's inputs are as relevant as the switch itself: writable exactly under
        // an external line trigger.
        const std::int32_t access = on ? accessOf(nodes(port).lineInputs.back()) : kReadOnly;
        // Switching off writes encoder mode 0, while the chosen mode stays cached and is written
        // again when the encoder is switched back on.
        const std::int32_t mode = on ? int32(port, encoderMode_) : 0;
        io_.write32(slots(port).encoderMode, static_cast<std::uint32_t>(mode), port);
        for (ParameterNode* node : nodes(port).encoder) setNodeAccess(node, access);
    });
}

std::int32_t LineScanTrigger::setShaftEncoderMode(int port, std::int32_t mode, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.shaftEncoderModes, mode)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(int32(port, encoderMode_), mode, [&] {
        // While the encoder is off the register keeps 0, and the new mode is only cached.
        if (int32(port, encoderOn_) != 0)
            io_.write32(slots(port).encoderMode, static_cast<std::uint32_t>(mode), port);
    });
}

std::int32_t LineScanTrigger::setImageTriggerMode(int port, std::int32_t mode, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.imageTriggerModes, mode)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(int32(port, imageTriggerMode_), mode, [&] {
        const PortNodes& n = nodes(port);
        // The image trigger inputs are writable in every mode except free run, and the async
        // height is writable only under the multi-frame async trigger (8).
        for (ParameterNode* node : n.imageInputs)
            setNodeAccess(node, mode == kFreeRun ? kReadOnly : kReadWrite);
        setNodeAccess(n.asyncHeight, mode == kAsyncTriggerMultiFrame ? kReadWrite : kReadOnly);
        const PortSlots& s = slots(port);
        io_.write32(s.imageTriggerMode, imageTriggerModeCode(mode), port);
        // The gated-height flag is 1 only for mode 6, the async gated multi-frame mode.
        io_.write32(s.maxGatedHeight, mode == kAsyncGatedMultiFrame ? 1 : 0, port);
        // The line window receives the new mode together with the cached height and y offset.
        window_.write(port, mode, static_cast<std::uint32_t>(int32(port, height_)),
                      static_cast<std::uint32_t>(int32(port, yOffset_)));
    });
}

std::int32_t LineScanTrigger::setImageTriggerAsyncHeight(int port, std::int32_t lines, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!config_.asyncHeight.holds(lines)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(int32(port, asyncHeight_), lines, [&] {
        // Outside mode 8 the new height is only cached, and the window registers are left as they
        // are.
        if (int32(port, imageTriggerMode_) != kAsyncTriggerMultiFrame) return;
        window_.writeLines(port, static_cast<std::uint32_t>(lines),
                           static_cast<std::uint32_t>(int32(port, yOffset_)));
    });
}

std::int32_t LineScanTrigger::setDigitalOutputs(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!config_.digitalOutputs.holds(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(int32(port, digitalOutputs_), value, [&] {
        const auto v = static_cast<std::uint32_t>(value);
        const PortSlots& s = slots(port);
        // Bit 0 drives output 0 and bit 1 drives output 1, so a value of 2 writes 0 and then 1.
        // Higher bits are dropped.
        io_.write32(s.outputs[0], v & 1U, port);
        io_.write32(s.outputs[1], (v >> 1) & 1U, port);
    });
}

}  // namespace tarv::kit
