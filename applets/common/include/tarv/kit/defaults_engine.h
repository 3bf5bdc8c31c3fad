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
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/parameter_component.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit {

// The limits a double parameter's node holds on a port.
struct DoubleLimits {
    double min;
    double max;
};

// What the defaults routine and the configuration files need of an applet's parameters.
class ParameterAccess {
  public:
    // The set handler of an id on a port with the throw flag clear: FG_OK when the value was accepted and
    // applied, else the code.
    virtual std::int32_t apply(std::int32_t id, std::int32_t port, ParameterValue value) = 0;
    // The get handler of an id on a port; failures are thrown int codes.
    virtual void read(std::int32_t id, std::int32_t port, void* value) = 0;
    // The value-only check of the set handler of an id: FG_OK or the refusal code; nullopt when the id
    // has no set handler or no check of its own.
    virtual std::optional<std::int32_t> checkValue(std::int32_t id, std::int32_t port,
                                                   ParameterValue value) = 0;
    virtual ParameterCache& cache() = 0;
    // A port's first pass stored the file's values; its set handlers are about to run.
    virtual void stored(std::int32_t /*port*/) {}
    // A port's load ended: its keys were loaded whole and its closing calls made, or it ended early and
    // the values it had stored went back.
    virtual void loaded(std::int32_t /*port*/) {}
    // The limits the port's node of a double parameter holds now (limit updaters move them after other
    // values); nullopt without such a node.
    virtual std::optional<DoubleLimits> currentLimits(std::int32_t /*id*/, std::int32_t /*port*/) const {
        return std::nullopt;
    }

  protected:
    ~ParameterAccess() = default;
};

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
