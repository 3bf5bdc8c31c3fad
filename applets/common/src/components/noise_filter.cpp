/*
 * Exposes a per-port noise-filter switch chosen from a configured enumeration. The operation table
 * sends sets to setSwitch and answers reads from the cached int32. An accepted value is cached and
 * written unchanged to the port's select register.
 */
#include "tarv/kit/components/noise_filter.h"

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

NoiseFilter::NoiseFilter(const ComponentContext& context, const NoiseFilterConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE),
      io_(context.io),
      config_(config),
      switch_(cache_.require(context.idOf(Operation::NoiseFilter), CacheForm::Int32)),
      selectSlots_(context.slotsPerPort(RegisterRole::NoiseFilterSelect)) {}

Table<NoiseFilter::Row> NoiseFilter::operationRows() {
    using N = NoiseFilter;
    static const Row rows[] = {
        {Operation::NoiseFilter, handler<&N::setSwitch>, cachedInt32<&N::switch_>,
         holds<&NoiseFilterConfig::entries, &N::config_>},
    };
    return rows;
}

std::int32_t NoiseFilter::setSwitch(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // A value outside the configured entries is refused before the cache or the register is
    // touched.
    if (!holdsValue(config_.entries, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, switch_), value, [&] {
        io_.write32(selectSlots_[static_cast<std::size_t>(port)], static_cast<std::uint32_t>(value), port);
    });
}

}  // namespace tarv::kit
