// The median noise filter of every camera port, switched on or off. The filter itself runs in the
// hardware applet; the port's select register takes the switch value as it is (1 on, 0 off).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

struct NoiseFilterConfig {
    EnumerationTable entries;  // On 1, Off 0
};

class NoiseFilter final : public BoundComponent<NoiseFilter> {
  public:
    // Resolves every port's select register (role NoiseFilterSelect) and the cache key of the switch.
    NoiseFilter(const ComponentContext& context, const NoiseFilterConfig& config);

    static Table<Row> operationRows();

    std::int32_t setSwitch(int port, std::int32_t value, bool throwOnError);

  private:
    RegisterIo& io_;
    NoiseFilterConfig config_;
    CacheKey switch_;
    std::vector<std::size_t> selectSlots_;
};

}  // namespace tarv::kit
