/*
 * Reads and defaults applet parameters by port. AppletParameterAccess turns a port into a DMA
 * index, remembering the answer, before calling the get dispatcher, and takes double limits from
 * the SDK parameter map. applyDefaults sends each row's value, built by defaultValue, to the
 * access's apply, for every row on every port.
 */
#include "tarv/kit/defaults_engine.h"

#include <optional>

#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"

namespace tarv::kit {

// A negative cached slot means not yet found. Otherwise DMA indices are scanned upward from 0
// until the registry's camera equals the port or it has none. Example: DMA 0 and 1 belong to ports
// 1 and 0, so port 0 gives 1.
std::int32_t AppletParameterAccess::dmaOf(std::int32_t port) {
    const bool known = port >= 0 && static_cast<std::size_t>(port) < dmaOfPort_.size();
    if (known && dmaOfPort_[static_cast<std::size_t>(port)] >= 0)
        return dmaOfPort_[static_cast<std::size_t>(port)];
    std::int32_t dma = 0;
    for (std::optional<std::int32_t> camera; (camera = applet_.registry().cameraOfDma(dma)); ++dma) {
        if (*camera == port) break;
    }
    // A failed scan also returns and caches the first DMA index without a camera.
    if (known) dmaOfPort_[static_cast<std::size_t>(port)] = dma;
    return dma;
}

void AppletParameterAccess::read(std::int32_t id, std::int32_t port, void* value) {
    // The get dispatcher addresses a port through a DMA index of it.
    parameters_.get(id, value, dmaOf(port), FG_PARAM_TYPE_INT32_T);
}

// Empty when the port or id is not in the map, the node is null or the node is not a double.
std::optional<DoubleLimits> AppletParameterAccess::currentLimits(std::int32_t id, std::int32_t port) const {
    const FgQmWrapper::ParameterMap& map = applet_.sdk().parameterMap();
    const auto nodes = map.find(port);
    if (nodes == map.end()) return std::nullopt;
    const auto node = nodes->second.find(id);
    if (node == nodes->second.end() || node->second == nullptr || node->second->kind != PARAMETER_NODE_DOUBLE)
        return std::nullopt;
    return DoubleLimits{node->second->value.doubleValue.min, node->second->value.doubleValue.max};
}

// Every form other than Double yields the int32 value.
ParameterValue defaultValue(const DefaultRow& row) {
    return row.form == ValueForm::Double ? ParameterValue::ofDouble(row.real)
                                         : ParameterValue::ofInt32(row.int32);
}

void applyDefaults(Table<DefaultRow> rows, int portCount, ParameterAccess& parameters) {
    for (int port = 0; port < portCount; ++port) {
        for (const DefaultRow& row : rows) {
            // The outcome is the handler's own business: a refused default keeps the cached start value.
            (void)parameters.apply(row.id, port, defaultValue(row));
        }
    }
}

}  // namespace tarv::kit
