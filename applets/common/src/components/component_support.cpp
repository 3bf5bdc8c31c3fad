/*
 * Shared component helpers that write an int32 answer into a caller's buffer, read a register with
 * an optional expected-value check, and collect one parameter node per port.
 */
#include "tarv/kit/components/component_support.h"

#include <cstring>

#include "tarv/abi/errors.h"

namespace tarv::kit {

void answerInt32(void* value, std::int32_t answer) {
    if (value == nullptr) throwCode(FG_ERR_INVALID_PARAMETER);
    std::memcpy(value, &answer, sizeof answer);
}

void readOwnRegister(RegisterIo& io, std::size_t slot, void* value, int port, std::int32_t valueType,
                     std::int32_t expected, std::int32_t mismatchCode) {
    io.read(slot, value, port, valueType);
    // A zero mismatch code turns the check off. Otherwise the first four bytes read must equal
    // expected.
    if (mismatchCode == 0) return;
    std::int32_t read;
    std::memcpy(&read, value, sizeof read);
    if (read != expected) throwCode(mismatchCode);
}

void setNodeMaximum(ParameterNode* node, std::uint32_t maximum) {
    if (node != nullptr) node->value.int32Value.max = static_cast<std::int32_t>(maximum);
}

// Returns exactly portCount entries indexed by port, with null where the port or the id has no
// node.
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
