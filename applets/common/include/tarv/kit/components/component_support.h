// Small helpers every feature component uses: checking enumerated values, answering a caller's value,
// reading a value that is its own register's and finding and changing tree nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/register_io.h"
#include "tarv/kit/table_helpers.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// A value check's answer: FG_OK when accepted, else -6000.
inline std::int32_t valueCheckCode(bool accepted) {
    return accepted ? FG_OK : FG_ERR_VALUE_OUT_OF_RANGE;
}

// Writes a 32-bit answer through the caller's pointer; -2070 for a null pointer.
void answerInt32(void* value, std::int32_t answer);

// The kit's getter of a value that is its own register's: the register read with the value type straight
// into the caller's buffer (a failed read throws the SDK's code). With a nonzero mismatch code, a 32-bit
// value other than `expected` is refused with that code; the value read stays in the buffer.
void readOwnRegister(RegisterIo& io, std::size_t slot, void* value, int port, std::int32_t valueType,
                     std::int32_t expected = 0, std::int32_t mismatchCode = 0);

// Sets the maximum of an int32 node (its 32-bit pattern); nothing for a missing node.
void setNodeMaximum(ParameterNode* node, std::uint32_t maximum);

// The node of an id on every port, or null where the port has none.
std::vector<ParameterNode*> nodesPerPort(FgQmWrapper::ParameterMap& map, std::int32_t id, int portCount);

[[noreturn]] inline void throwCode(std::int32_t code) {
    throw static_cast<int>(code);
}

}  // namespace tarv::kit
