/*
 * Routes the trigger outputs (camera trigger, camera GPOs and trigger outputs) by looking up the
 * requested value in config.outputSources and writing that row's select code and invert bit. park
 * forces every output source to the constant level without touching the cached selections. reapply
 * runs the setters again with those cached values to restore routing. Also handles the statistics
 * source, the clear commands, and reading the missing-frame status bit.
 */
#include "tarv/kit/components/trigger_outputs.h"

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/components/trigger_transitions.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {}  // namespace

// Linear search that returns the first row with a matching value, or nullptr. In the
// four-generator preset, value 11 maps to select code 4 with invert 1.
const OutputSourceRow* findOutputSource(const TriggerConfig& config, std::int32_t value) {
    for (const OutputSourceRow& row : config.outputSources) {
        if (row.value == value) return &row;
    }
    return nullptr;
}

std::int32_t TriggerOutputs::setSelect(int port, CacheKey key, std::size_t sourceSlot, std::size_t invertSlot,
                                       bool write, std::int32_t value, bool throwOnError) {
    const OutputSourceRow* row = findOutputSource(c_.config, value);
    if (row == nullptr) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return SetFrame(throwOnError).apply(c_.int32(port, key), value, [&] {
        // With write false, the value is still checked and cached, but the source and invert
        // registers are left as they are.
        if (!write) return;
        c_.write(port, sourceSlot, row->selectCode);
        c_.write(port, invertSlot, row->invert);
    });
}

std::int32_t TriggerOutputs::setCameraTrigger(int port, std::int32_t value, bool throwOnError) {
    const TriggerPortSlots& s = c_.slots(port);
    return setSelect(port, c_.keys.cameraOutSelect, s.cameraTriggerSource, s.cameraTriggerInvert, true, value,
                     throwOnError);
}

std::int32_t TriggerOutputs::setGpo(int port, int gpo, std::int32_t value, bool throwOnError) {
    const TriggerPortSlots& s = c_.slots(port);
    // gpo and output are used here without a bounds check. AreaTrigger::set checks them against
    // kCameraGpoCount and triggerOutputCount first.
    return setSelect(port, c_.keys.cameraGpo[gpo], s.gpoSource[gpo], s.gpoInvert[gpo], true, value,
                     throwOnError);
}

std::int32_t TriggerOutputs::setTriggerOut(int port, int output, std::int32_t value, bool throwOnError) {
    const TriggerPortSlots& s = c_.slots(port);
    // While the trigger state is kAsyncStop, a new trigger output selection is only cached. It
    // reaches the registers through a later reapply made outside that state.
    const bool write = c_.int32(port, c_.keys.triggerState) != trigger_state::kAsyncStop;
    return setSelect(port, c_.keys.triggerOut[output], s.triggerOutSource[output], s.triggerOutInvert[output],
                     write, value, throwOnError);
}

std::int32_t TriggerOutputs::setStatsSource(int port, std::int32_t value, bool throwOnError) {
    if (!holdsValue(c_.config.enumerations.statsSources, value)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    return SetFrame(throwOnError).apply(c_.int32(port, c_.keys.outStatsSource), value, [&] {
        c_.write(port, c_.slots(port).outStatsSource, static_cast<std::uint32_t>(value));
    });
}

// Shared by the two clear operations. The value only has to belong to the apply enumeration and is
// cached, and the hardware action is always a pulse on the slot.
std::int32_t TriggerOutputs::clearCommand(int port, CacheKey key, std::size_t slot, std::int32_t value,
                                          bool throwOnError) {
    if (!holdsValue(c_.config.enumerations.apply, value)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    return SetFrame(throwOnError).apply(c_.int32(port, key), value, [&] { c_.pulse(port, slot); });
}

std::int32_t TriggerOutputs::clearPulseCount(int port, std::int32_t value, bool throwOnError) {
    return clearCommand(port, c_.keys.outPulseCountClear, c_.slots(port).outClearPulses, value, throwOnError);
}

std::int32_t TriggerOutputs::clearMissingFrame(int port, std::int32_t value, bool throwOnError) {
    return clearCommand(port, c_.keys.missingFrameClear, c_.slots(port).clearMissingFrame, value,
                        throwOnError);
}

void TriggerOutputs::park(int port) {
    const TriggerPortSlots& s = c_.slots(port);
    const std::uint32_t level = c_.config.constantLevelCode;
    // Only the source slots are overwritten. Invert slots and cached selections stay as they are,
    // so reapply can restore every output.
    for (int k = 0; k < kCameraGpoCount; ++k) c_.write(port, s.gpoSource[k], level);
    c_.write(port, s.cameraTriggerSource, level);
    for (int k = 0; k < c_.config.triggerOutputCount; ++k) c_.write(port, s.triggerOutSource[k], level);
}

// Each setter is called with throwOnError true, so a refused cached value throws out of reapply,
// and the outputs after it are left parked.
void TriggerOutputs::reapply(int port) {
    setCameraTrigger(port, c_.int32(port, c_.keys.cameraOutSelect), true);
    for (int k = 0; k < kCameraGpoCount; ++k) setGpo(port, k, c_.int32(port, c_.keys.cameraGpo[k]), true);
    for (int k = 0; k < c_.config.triggerOutputCount; ++k) {
        setTriggerOut(port, k, c_.int32(port, c_.keys.triggerOut[k]), true);
    }
}

void TriggerOutputs::readPulseCount(int port, void* value) {
    c_.readInto(port, c_.slots(port).outPulseCount, value);
}

std::int32_t TriggerOutputs::missingFrame(int port) {
    const std::uint64_t status = c_.read64(port, c_.slots(port).queueStatus);
    // Each port owns three bits of the queue status word, and the missing-frame flag is bit 2 + 3
    // × port. For port 1 that is bit 5.
    return static_cast<std::int32_t>((status >> (2 + 3 * port)) & 1u);
}

}  // namespace tarv::kit
