#include "tarv/kit/component_context.h"

#include <stdexcept>

namespace tarv::kit {

std::optional<std::int32_t> ComponentContext::findId(Operation operation, int instance) const {
    for (const DispatchRow& row : dispatch) {
        if (row.operation == operation && row.instance == instance) return row.id;
    }
    return std::nullopt;
}

std::int32_t ComponentContext::idOf(Operation operation, int instance) const {
    const std::optional<std::int32_t> id = findId(operation, instance);
    if (!id) throw std::logic_error("component: no dispatch row binds an operation it serves");
    return *id;
}

std::optional<std::size_t> ComponentContext::findSlot(RegisterRole role, int port, int instance) const {
    return slots != nullptr ? slots->find(role, port, instance)
                            : findRegisterSlot(registers, role, port, instance);
}

std::size_t ComponentContext::slotOf(RegisterRole role, int port, int instance) const {
    const std::optional<std::size_t> slot = findSlot(role, port, instance);
    if (!slot) throw std::logic_error("component: the register list has no register of a role it needs");
    return *slot;
}

std::vector<std::size_t> ComponentContext::slotsPerPort(RegisterRole role, int instance) const {
    std::vector<std::size_t> slots;
    for (int port = 0; port < portCount; ++port) slots.push_back(slotOf(role, port, instance));
    return slots;
}

}  // namespace tarv::kit
