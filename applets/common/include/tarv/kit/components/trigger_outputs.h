// The outputs at the end of a port's trigger channel: the camera trigger, the eight camera GPOs and the
// trigger outputs, each driven by a source select and a polarity invert; the output pulse statistics and
// the missing-camera-frame flag.
//
// A source value is written as the select code and invert flag of its row in the applet's output-source
// table; values without a row are refused (-6000). The trigger outputs are left untouched while the port's
// trigger state is the asynchronous stop: a value set then is only cached and reaches the hardware with
// the next re-apply.
#pragma once

#include <cstdint>

#include "tarv/kit/components/trigger_context.h"

namespace tarv::kit {

// The row of a source value in the applet's output-source table, or null when the value is not accepted.
const OutputSourceRow* findOutputSource(const TriggerConfig& config, std::int32_t value);

class TriggerOutputs {
  public:
    explicit TriggerOutputs(TriggerContext& context) : c_(context) {}

    std::int32_t setCameraTrigger(int port, std::int32_t value, bool throwOnError);
    std::int32_t setGpo(int port, int gpo, std::int32_t value, bool throwOnError);
    std::int32_t setTriggerOut(int port, int output, std::int32_t value, bool throwOnError);
    std::int32_t setStatsSource(int port, std::int32_t value, bool throwOnError);
    std::int32_t clearPulseCount(int port, std::int32_t value, bool throwOnError);
    std::int32_t clearMissingFrame(int port, std::int32_t value, bool throwOnError);

    // Outputs off: the constant level to the GPOs' source selects, the camera trigger's, then the trigger
    // outputs' (the invert bits stay, so an output rests at its invert bit's level).
    void park(int port);
    // Outputs on: every output's set handler again with its cached value, throwing.
    void reapply(int port);

    // Hardware reads: the output pulse count straight into the caller's 32 bits; the port's bit of the
    // shared missing-frame status word (bit 2 + 3 x port).
    void readPulseCount(int port, void* value);
    std::int32_t missingFrame(int port);

  private:
    std::int32_t setSelect(int port, CacheKey key, std::size_t sourceSlot, std::size_t invertSlot, bool write,
                           std::int32_t value, bool throwOnError);
    std::int32_t clearCommand(int port, CacheKey key, std::size_t slot, std::int32_t value,
                              bool throwOnError);

    TriggerContext& c_;
};

}  // namespace tarv::kit
