/*
 * Resolves which dispatch id serves an operation instance and which register slot serves a role.
 * It scans the tables directly, or uses the indexed OperationIds and slot lookups when the context
 * holds them. The idOf and slotOf forms turn a missing binding into a logic_error, so a component
 * that needs a binding fails as soon as it asks for it.
 */
#include "tarv/kit/component_context.h"

#include <algorithm>
#include <stdexcept>

namespace tarv::kit {

std::optional<std::int32_t> findOperationId(Table<DispatchRow> rows, Operation operation, int instance) {
    for (const DispatchRow& row : rows) {
        if (row.operation == operation && row.instance == instance) return row.id;
    }
    return std::nullopt;
}

// firstOfOperation_ has kOperationCount + 2 entries. After the prefix sum, entry g is where group
// g starts in rowsByOperation_ and entry g + 1 is where it ends. With rows for operations 2, 0, 2
// the counts land in entries 3, 1 and 3, and the sums give group 0 the range 0 to 1, group 1 the
// empty range 1 to 1, and group 2 the range 1 to 3.
OperationIds::OperationIds(Table<DispatchRow> rows) : rows_(rows), firstOfOperation_(kOperationCount + 2, 0) {
    // Counting sort by operation; operations outside the enumeration share the last group.
    const auto groupOf = [](Operation operation) {
        return std::min(static_cast<std::size_t>(operation), kOperationCount);
    };
    for (const DispatchRow& row : rows) ++firstOfOperation_[groupOf(row.operation) + 1];
    for (std::size_t g = 1; g < firstOfOperation_.size(); ++g)
        firstOfOperation_[g] += firstOfOperation_[g - 1];
    rowsByOperation_.resize(rows.size());
    // next starts at each group's first position and advances as rows are placed. This keeps rows
    // in table order within a group, so find returns the same first match as the linear scan in
    // findOperationId.
    std::vector<std::uint32_t> next(firstOfOperation_.begin(), firstOfOperation_.end() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rowsByOperation_[next[groupOf(rows[i].operation)]++] = static_cast<std::uint32_t>(i);
}

std::optional<std::int32_t> OperationIds::find(Operation operation, int instance) const {
    const std::size_t group = std::min(static_cast<std::size_t>(operation), kOperationCount);
    // Only the rows of the operation's group are scanned. The equality test is still needed
    // because the last group mixes every operation at or past kOperationCount.
    for (std::uint32_t i = firstOfOperation_[group]; i < firstOfOperation_[group + 1]; ++i) {
        const DispatchRow& row = rows_[rowsByOperation_[i]];
        if (row.operation == operation && row.instance == instance) return row.id;
    }
    return std::nullopt;
}

std::optional<std::int32_t> ComponentContext::findId(Operation operation, int instance) const {
    return ids != nullptr ? ids->find(operation, instance) : findOperationId(dispatch, operation, instance);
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
    // Every port from 0 to portCount - 1 is asked, so a single port without the role makes the
    // whole call throw.
    for (int port = 0; port < portCount; ++port) slots.push_back(slotOf(role, port, instance));
    return slots;
}

}  // namespace tarv::kit
