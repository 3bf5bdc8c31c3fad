// What the kit's engines reach of the applet object they serve: the parameter side (tree, dispatchers),
// the defaults routine, the configuration keys and the register access take an AppletCore, never the
// applet object itself. The applet object (applet_object.h) implements it over what it owns; the engines
// include this header and stay below the object that holds them.
#pragma once

#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/parameter_registry.h"
#include "tarv/kit/register_table.h"

namespace tarv::kit {

class AppletCore {
  public:
    // The SDK binding: the typed accesses of a parameter by id, the name lookup, the parameter tree and
    // its map of nodes by port and id, the direct-register-access switch.
    virtual FgQmWrapper& sdk() = 0;
    virtual const FgQmWrapper& sdk() const = 0;
    virtual int portCount() const = 0;
    virtual const ParameterRegistry& registry() const = 0;
    virtual const RegisterTable& registerHandles() const = 0;
    virtual ParameterCache& cache() = 0;
    // Each component's steps before the set handlers of a port's configuration load run, and after the
    // port's load ended.
    virtual void beforeConfigurationApply(int port) = 0;
    virtual void afterConfigurationLoad(int port) = 0;

  protected:
    AppletCore() = default;
    AppletCore(const AppletCore&) = default;
    AppletCore& operator=(const AppletCore&) = default;
    ~AppletCore() = default;
};

}  // namespace tarv::kit
