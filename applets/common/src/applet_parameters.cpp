/*
 * Gathers an applet's parameter components behind one object. add binds each component to the
 * dispatcher and keeps it. buildTree then fills the SDK's per-port parameter map and hands that
 * map to every added component. The other methods pass lookups through to the applet's registry,
 * SDK and cache. Components have to be added before buildTree runs, because attachTree reaches
 * only those already in the list.
 */
#include "tarv/kit/applet_parameters.h"

#include "tarv/framework/parameter_info_tree.h"

namespace tarv::kit {

AppletParameters::AppletParameters(AppletCore& applet, Table<DispatchRow> dispatchRows, const TreePlan& tree)
    : applet_(applet), cache_(applet.cache()), tree_(tree), dispatcher_(dispatchRows, *this) {}

void AppletParameters::add(ParameterComponent& component) {
    dispatcher_.bind(component);
    components_.push_back(&component);
}

void AppletParameters::buildTree() {
    FgQmWrapper& sdk = applet_.sdk();
    tarv::framework::ParameterInfoTree& tree = sdk.getParameterInfoTree();
    FgQmWrapper::ParameterMap& map = sdk.parameterMap();
    // Each port has its own node map. The tree plan builds it first, and then the optional direct
    // register and direct QM access nodes are added to that same map.
    for (std::int32_t port = 0; port < applet_.portCount(); ++port) {
        FgQmWrapper::PortParameterMap& nodes = map[port];
        tree_.build(tree, nodes, port);
        if (sdk.directRegisterAccess()) {
            buildDirectRegisterAccess(tree, nodes, sdk.getHardwareAppletHandle(), port);
        }
        // The SDK's tree is asked for only when there is something to copy out of it.
        const auto& exported = applet_.registry().directAccessIds();
        if (!exported.empty()) {
            buildDirectQmAccess(tree, nodes, exported, sdk.sdkGetParameterInfo(), categoryNames_, port);
        }
    }
    // Components get the whole map only once every port is built, so they can look up nodes of any
    // port.
    for (ParameterComponent* component : components_) component->attachTree(map);
}

const std::vector<std::int32_t>& AppletParameters::camerasByDma() const {
    return applet_.registry().camerasByDma();
}

std::int32_t AppletParameters::sdkGetParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                                       std::int32_t valueType) const {
    return applet_.sdk().sdkGetParameterWithType(id, value, dmaIndex, valueType);
}

ParameterCache& AppletParameters::cache() {
    return cache_;
}

const char* AppletParameters::description(std::int32_t port, const char* fgName) const {
    return applet_.registry().description(port, fgName);
}

}  // namespace tarv::kit
