// Small pieces every feature component uses: resolving its register slots by role at set-up, checking
// enumerated values, and the common forms of register writes and cached reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarv/kit/applet_object.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// The slot of a role for each port (instance as given); std::logic_error when the applet's register list
// lacks one (a wiring fault, found when the applet object is made).
std::vector<std::size_t> slotsPerPort(const RegisterTable& registers, RegisterRole role, int portCount,
                                      int instance = 0);
std::size_t requireSlot(const RegisterTable& registers, RegisterRole role, int port, int instance = 0);

// Whether a row of the table holds the value (rows scanned from the first).
bool holdsValue(EnumerationTable entries, std::int32_t value);

// Writes a 32-bit word through a register slot: the port as DMA index, value type 2, failures thrown.
void writeRegisterWord(const AppletObject& applet, std::size_t slot, std::uint32_t word, std::int32_t port);
// Reads a 32-bit word the same way.
std::uint32_t readRegisterWord(const AppletObject& applet, std::size_t slot, std::int32_t port);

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
