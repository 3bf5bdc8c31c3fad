// The front of a port's trigger channel: input selection (source, polarity, bypass source), the debounce
// filter that all ports share (one register; the last writer wins for every port, each port keeps its own
// cached value), the input downscaler with its phase, the pulse multiplier (sequencer) and the input
// statistics: pulse count, measured frequency and, where the register list has them, the lowest and
// highest frequency seen with their clear (elsewhere those answer -2070).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "tarv/kit/components/trigger_context.h"

namespace tarv::kit {

class TriggerInput {
  public:
    static constexpr std::uint32_t kMaximumDownscale = 2147483647;
    static constexpr std::int32_t kMaximumMultiplyPulses = 65535;

    explicit TriggerInput(TriggerContext& context) : c_(context) {}

    static bool multiplyPulsesAccepted(std::int32_t value) {
        return value >= 1 && value <= kMaximumMultiplyPulses;
    }

    std::int32_t setDebounce(int port, double micros, bool throwOnError);
    std::int32_t setSource(int port, std::int32_t value, bool throwOnError);
    std::int32_t setPolarity(int port, std::int32_t value, bool throwOnError);
    std::int32_t setBypassSource(int port, std::int32_t value, bool throwOnError);
    std::int32_t clearPulseCount(int port, std::int32_t value, bool throwOnError);
    // The clear of the lowest and highest frequency seen toggles its register: 1 when it reads 0, else 0.
    std::int32_t clearMinMaxFrequency(int port, std::int32_t value, bool throwOnError);
    std::int32_t minMaxFrequencyClear(int port);  // the cached clear value
    bool hasMinMaxFrequency(int port) const { return c_.slots(port).inputClearMinMax.has_value(); }
    // 1 .. 65535; the two sequence registers are written in the order that keeps the selected pulse from
    // exceeding the downscale between the writes, then the sequencer's downscale is cleared.
    std::int32_t setMultiplyPulses(int port, std::int32_t value, bool throwOnError);
    // Downscale: cached phase + 1 .. 2^31 - 1. Phase: up to downscale - 1, written + 1. Each moves its
    // partner's node limit after success.
    std::int32_t setDownscale(int port, std::uint32_t value, bool throwOnError);
    std::int32_t setPhase(int port, std::uint32_t value, bool throwOnError);

    // Hardware reads.
    double debounce(int port);      // the shared register, in microseconds
    double frequency(int port);     // the measured input period as hertz
    double minFrequency(int port);  // from the longest period seen
    double maxFrequency(int port);  // from the shortest period seen
    void readPulseCount(int port, void* value);
    void readDigitalInputs(int port, void* value);
    void readCameraTriggerInput(int port, void* value);
    void readCameraGpiInputs(int port, void* value);

  private:
    // The slot of a minimum and maximum frequency register; -2070 where the port has none.
    static std::size_t present(const std::optional<std::size_t>& slot);
    std::int32_t setSelect(int port, CacheKey key, std::size_t slot, const EnumerationTable& entries,
                           std::int32_t value, bool throwOnError);

    TriggerContext& c_;
};

}  // namespace tarv::kit
