// The defaults routine: at start-up, every port in turn receives the applet's default of every row, in
// row order, through the parameter's set handler with the throw flag clear. A handler that refuses its
// default or fails to write restores its own cache; the routine goes on and never fails, and the last
// error is not touched.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tarv/kit/applet_core.h"
#include "tarv/kit/applet_parameters.h"
#include "tarv/kit/parameter_access.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/parameter_component.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit {

// An applet's parameters as the defaults and the configuration files reach them: the set handlers through
// the dispatcher's direct call, the get handlers through the get dispatcher with a DMA index of the port.
class AppletParameterAccess final : public ParameterAccess {
  public:
    AppletParameterAccess(AppletCore& applet, AppletParameters& parameters)
        : applet_(applet), parameters_(parameters) {}
    std::int32_t apply(std::int32_t id, std::int32_t port, ParameterValue value) override {
        return parameters_.apply(id, port, value, false);
    }
    void read(std::int32_t id, std::int32_t port, void* value) override;
    std::optional<std::int32_t> checkValue(std::int32_t id, std::int32_t port,
                                           ParameterValue value) override {
        return parameters_.checkValue(id, port, value);
    }
    ParameterCache& cache() override { return applet_.cache(); }
    void stored(std::int32_t port) override { applet_.beforeConfigurationApply(port); }
    void loaded(std::int32_t port) override { applet_.afterConfigurationLoad(port); }
    std::optional<DoubleLimits> currentLimits(std::int32_t id, std::int32_t port) const override;

  private:
    // The get dispatcher's address of a port: the first DMA index of it, found once per port.
    std::int32_t dmaOf(std::int32_t port);

    AppletCore& applet_;
    AppletParameters& parameters_;
    std::array<std::int32_t, 4> dmaOfPort_{-1, -1, -1, -1};  // -1: not found yet
};

// The value of a row as a set handler takes it.
ParameterValue defaultValue(const DefaultRow& row);

void applyDefaults(Table<DefaultRow> rows, int portCount, ParameterAccess& parameters);

}  // namespace tarv::kit
