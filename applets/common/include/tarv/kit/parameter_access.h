// What the defaults routine and the configuration files need of an applet's parameters: the set and get
// handlers by id and port, the value-only checks, the cache, and the limits a double's node holds now.
#pragma once

#include <cstdint>
#include <optional>

#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/parameter_component.h"

namespace tarv::kit {

// The limits a double parameter's node holds on a port.
struct DoubleLimits {
    double min;
    double max;
};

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

}  // namespace tarv::kit
