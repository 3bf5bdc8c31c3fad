// White balance of a port: one gain per colour (instance 0 red, 1 green, 2 blue), by which the
// white-balance stage multiplies that colour's samples. An accepted gain is cached and handed unchanged,
// as a double, to the stage's coefficient register of its colour (role WhiteBalanceCoefficient, instance
// = colour); the stage converts it. A gain outside [gainMin, gainMax] is refused (-6000), NaN and the
// infinities included; a failed write puts the old gain back. The gains touch no lookup table, and the
// component needs no Bayer stage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"

namespace tarv::kit {

struct WhiteBalanceConfig {
    double gainMin;
    double gainMax;
};

// The gains of the colour applets' white-balance stages: 0 to 4095 / 1024 (12-bit coefficients with 10
// fraction bits).
const WhiteBalanceConfig& whiteBalanceGains4095();

class WhiteBalance final : public BoundComponent<WhiteBalance> {
  public:
    static constexpr int kColours = 3;

    // Resolves each colour's FG id (the dispatch rows of the gain, instance = colour), cache entry and
    // register of every port; std::logic_error when the applet's tables lack one.
    WhiteBalance(const ComponentContext& context, const WhiteBalanceConfig& config);

    static Table<Row> operationRows();

    std::int32_t setGain(int port, int colour, double value, bool throwOnError);
    double gain(int port, int colour) const;

  private:
    bool accepted(double value) const { return value >= config_.gainMin && value <= config_.gainMax; }

    RegisterIo& io_;
    WhiteBalanceConfig config_;
    std::array<CacheKey, kColours> keys_{};
    std::array<std::vector<std::size_t>, kColours> slots_;  // per colour, per port
};

}  // namespace tarv::kit
