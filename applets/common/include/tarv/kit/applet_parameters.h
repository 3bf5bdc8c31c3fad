// The parameter side of an applet object: its tree (slot 7) and its dispatchers (slots 8 and 9 reach
// them through the framework's hooks), over the applet's tables and the feature components it adds.
//
// An applet object holds one, over its AppletCore, and adds its components to it:
//   buildParameterTree()    -> parameters.buildTree()
//   dispatchSetParameter()  -> parameters.set(...)
//   dispatchGetParameter()  -> parameters.get(...)
// The defaults routine and the configuration load call apply() with the throw flag clear; the
// configuration save reads through read().
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tarv/kit/applet_core.h"
#include "tarv/kit/direct_access_tree.h"
#include "tarv/kit/dispatcher.h"
#include "tarv/kit/parameter_component.h"
#include "tarv/kit/tree_builder.h"

namespace tarv::kit {

class AppletParameters : private DispatchContext {
  public:
    // The plan is the applet's shared one (SharedTables): it outlives the object.
    AppletParameters(AppletCore& applet, Table<DispatchRow> dispatchRows, const TreePlan& tree);
    AppletParameters(const AppletParameters&) = delete;
    AppletParameters& operator=(const AppletParameters&) = delete;

    // Binds the component's operations; it is attached to the tree once the tree is built.
    void add(ParameterComponent& component);

    // Per port: the FG_ nodes, then "Direct Register Access" (when on), then "Direct QM Access" (when
    // the registry exports design parameters); then the components attach to their nodes.
    void buildTree();

    void set(std::int32_t id, const void* value, std::int32_t dmaIndex, std::int32_t valueType) {
        dispatcher_.set(id, value, dmaIndex, valueType);
    }
    void get(std::int32_t id, void* value, std::int32_t dmaIndex, std::int32_t valueType) {
        dispatcher_.get(id, value, dmaIndex, valueType);
    }
    std::int32_t apply(std::int32_t id, std::int32_t port, ParameterValue value, bool throwOnError) {
        return dispatcher_.apply(id, port, value, throwOnError);
    }
    void read(std::int32_t id, std::int32_t port, void* value) { dispatcher_.read(id, port, value); }
    std::optional<std::int32_t> checkValue(std::int32_t id, std::int32_t port, ParameterValue value) const {
        return dispatcher_.checkValue(id, port, value);
    }
    const Dispatcher& dispatcher() const { return dispatcher_; }

  private:
    const std::vector<std::int32_t>& camerasByDma() const final;
    std::int32_t sdkGetParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                         std::int32_t valueType) const final;
    const char* description(std::int32_t port, const char* fgName) const final;
    ParameterCache& cache() final;

    AppletCore& applet_;
    ParameterCache& cache_;
    const TreePlan& tree_;
    Dispatcher dispatcher_;
    std::vector<ParameterComponent*> components_;
    CategoryNameStore categoryNames_;
};

}  // namespace tarv::kit
