// The pulse-form generators of a port's trigger channel (2 or 4 per port, by the applet's configuration).
// Each passes one of every `downscale` trigger pulses at a selectable phase and gives it a delay and a
// width. The fit check keeps the longer of delay and width, divided by the downscale, strictly below the
// trigger period; the partner values come from what the hardware holds.
#pragma once

#include <cstdint>
#include <optional>

#include "tarv/kit/components/trigger_context.h"

namespace tarv::kit {

class PulseFormGenerators {
  public:
    static constexpr std::uint32_t kMaximumDownscale = 7;
    static constexpr double kMaximumDelay = 34000000.0;  // microseconds
    static constexpr double kMinimumWidth = 1.0;
    // The largest width the 32-bit register of 8 ns ticks holds, rounded or truncated: 0xFFFFFFFF ticks.
    static constexpr double kMaximumWidth = 34359738.36;

    explicit PulseFormGenerators(TriggerContext& context) : c_(context) {}

    // Downscale: cached phase + 1 .. 7, else -6000; -2078 when the pulse form would no longer fit. Phase:
    // up to downscale - 1, written + 1. Delay 0 .. 34e6 µs and width 1 .. 34359738.36 µs (0xFFFFFFFF
    // ticks), -2079 when they would not fit. Each updates its partner's node limit after success.
    std::int32_t setDownscale(int port, int generator, std::uint32_t value, bool throwOnError);
    std::int32_t setPhase(int port, int generator, std::uint32_t value, bool throwOnError);
    std::int32_t setDelay(int port, int generator, double micros, bool throwOnError);
    std::int32_t setWidth(int port, int generator, double micros, bool throwOnError);

    // Tick counts of an accepted delay or width (within its range, fitting the 32-bit register), else
    // nothing: the value-only checks.
    static std::optional<std::uint32_t> delayTicks(double micros);
    std::optional<std::uint32_t> widthTicks(int generator, double micros) const;

    // Read back from the hardware, in microseconds.
    double delay(int port, int generator);
    double width(int port, int generator);

    // The period every generator of the port needs (the rate check): delay, then width, of each generator
    // in turn, divided by its cached downscale.
    double demandMicros(int port);

  private:
    bool fits(int port, double downscale, double delayMicros, double widthMicros) const;

    TriggerContext& c_;
};

}  // namespace tarv::kit
