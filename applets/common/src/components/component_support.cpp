#include "tarv/kit/components/component_support.h"

#include <cstring>
#include <optional>
#include <stdexcept>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"

namespace tarv::kit {

std::size_t requireSlot(const RegisterTable& registers, RegisterRole role, int port, int instance) {
    const std::optional<std::size_t> slot = registers.slotOf(role, port, instance);
    if (!slot) throw std::logic_error("component: the register list has no register of a role it needs");
    return *slot;
}

std::vector<std::size_t> slotsPerPort(const RegisterTable& registers, RegisterRole role, int portCount,
                                      int instance) {
    std::vector<std::size_t> slots;
    for (int port = 0; port < portCount; ++port)
        slots.push_back(requireSlot(registers, role, port, instance));
    return slots;
}

bool holdsValue(EnumerationTable entries, std::int32_t value) {
    for (const EnumerationEntry& entry : entries) {
        if (entry.value == value) return true;
    }
    return false;
}

void writeRegisterWord(const AppletObject& applet, std::size_t slot, std::uint32_t word, std::int32_t port) {
    applet.setRegisterSlot(slot, &word, port, FG_PARAM_TYPE_UINT32_T, true);
}

std::uint32_t readRegisterWord(const AppletObject& applet, std::size_t slot, std::int32_t port) {
    std::uint32_t word = 0;
    applet.getRegisterSlot(slot, &word, port, FG_PARAM_TYPE_UINT32_T, true);
    return word;
}

void answerInt32(void* value, std::int32_t answer) {
    if (value == nullptr) throwCode(FG_ERR_INVALID_PARAMETER);
    std::memcpy(value, &answer, sizeof answer);
}

void setNodeMaximum(ParameterNode* node, std::uint32_t maximum) {
    if (node != nullptr) node->value.int32Value.max = static_cast<std::int32_t>(maximum);
}

std::vector<ParameterNode*> nodesPerPort(FgQmWrapper::ParameterMap& map, std::int32_t id, int portCount) {
    std::vector<ParameterNode*> nodes;
    for (int port = 0; port < portCount; ++port) {
        ParameterNode* node = nullptr;
        const auto portNodes = map.find(port);
        if (portNodes != map.end()) {
            const auto found = portNodes->second.find(id);
            if (found != portNodes->second.end()) node = found->second;
        }
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace tarv::kit
