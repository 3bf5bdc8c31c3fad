#include "tarv/kit/applet_parameters.h"

#include "tarv/kit/applet_object.h"

namespace tarv::kit {

AppletParameters::AppletParameters(AppletObject& applet, Table<DispatchRow> dispatchRows,
                                   const TreePlan& tree)
    : applet_(applet), tree_(tree), dispatcher_(dispatchRows, *this) {}

void AppletParameters::add(ParameterComponent& component) {
    dispatcher_.bind(component);
    components_.push_back(&component);
}

void AppletParameters::buildTree() {
    tarv::framework::ParameterInfoTree& tree = applet_.getParameterInfoTree();
    FgQmWrapper::ParameterMap& map = applet_.parameterMap();
    for (std::int32_t port = 0; port < applet_.portCount(); ++port) {
        FgQmWrapper::PortParameterMap& nodes = map[port];
        tree_.build(tree, nodes, port);
        if (applet_.directRegisterAccess()) {
            buildDirectRegisterAccess(tree, nodes, applet_.getHardwareAppletHandle(), port);
        }
        // The SDK's tree is asked for only when there is something to copy out of it.
        const auto& exported = applet_.registry().directAccessIds();
        if (!exported.empty()) {
            buildDirectQmAccess(tree, nodes, exported, applet_.sdkGetParameterInfo(), categoryNames_, port);
        }
    }
    for (ParameterComponent* component : components_) component->attachTree(map);
}

const std::vector<std::int32_t>& AppletParameters::camerasByDma() const {
    return applet_.registry().camerasByDma();
}

std::int32_t AppletParameters::sdkGetParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                                       std::int32_t valueType) const {
    return applet_.sdkGetParameterWithType(id, value, dmaIndex, valueType);
}

ParameterCache& AppletParameters::cache() {
    return applet_.cache();
}

const char* AppletParameters::description(std::int32_t port, const char* fgName) const {
    return applet_.registry().description(port, fgName);
}

}  // namespace tarv::kit
