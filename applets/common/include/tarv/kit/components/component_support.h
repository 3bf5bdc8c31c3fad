// Small helpers every feature component uses: checking enumerated values, answering a caller's value and
// finding and changing tree nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// A value check's answer: FG_OK when accepted, else -6000.
inline std::int32_t valueCheckCode(bool accepted) {
    return accepted ? FG_OK : FG_ERR_VALUE_OUT_OF_RANGE;
}

// Whether a row of the table holds the value (rows scanned from the first).
bool holdsValue(EnumerationTable entries, std::int32_t value);

// Writes a 32-bit answer through the caller's pointer; -2070 for a null pointer.
void answerInt32(void* value, std::int32_t answer);

// Sets the maximum of an int32 node (its 32-bit pattern); nothing for a missing node.
void setNodeMaximum(ParameterNode* node, std::uint32_t maximum);

// The node of an id on every port, or null where the port has none.
std::vector<ParameterNode*> nodesPerPort(FgQmWrapper::ParameterMap& map, std::int32_t id, int portCount);

[[noreturn]] inline void throwCode(std::int32_t code) {
    throw static_cast<int>(code);
}

}  // namespace tarv::kit
