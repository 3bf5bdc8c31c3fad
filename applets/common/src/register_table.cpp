/*
 * Finds which register row serves a role, port and instance. findRegisterSlot scans a list in
 * order and returns the first row with the exact port. If there is none, it returns the first row
 * of that role and instance marked kAllPorts, or nothing. RegisterSlots gives the same answer with
 * less scanning: its constructor groups row indices by role once, and find walks only the asked
 * role's group. Roles outside the enumeration fall back to the linear scan.
 */
#include "tarv/kit/register_table.h"

#include <algorithm>

namespace tarv::kit {

std::optional<std::size_t> findRegisterSlot(Table<RegisterRow> list, RegisterRole role, int port,
                                            int instance) {
    std::optional<std::size_t> boardWide;
    for (std::size_t slot = 0; slot < list.size(); ++slot) {
        const RegisterRow& r = list[slot];
        if (r.role != role || r.instance != instance) continue;
        // An exact port returns at once even when a board-wide row came earlier; e.g. rows
        // [kAllPorts at slot 0, port 1 at slot 3] asked for port 1 give 3.
        if (r.port == port) return slot;
        if (r.port == kAllPorts && !boardWide) boardWide = slot;
    }
    return boardWide;
}

// The role count plus two offsets: one group per role, one shared group for out-of-range roles,
// and a closing offset that ends the last group.
RegisterSlots::RegisterSlots(Table<RegisterRow> list)
    : list_(list), firstOfRole_(static_cast<std::size_t>(RegisterRole::Count) + 2, 0) {
    // Counting sort by role; roles outside the enumeration share the last group.
    const auto groupOf = [](RegisterRole role) {
        return std::min(static_cast<std::size_t>(role), static_cast<std::size_t>(RegisterRole::Count));
    };
    // Counts are stored one place to the right, so after the prefix sum firstOfRole_[g] is where
    // group g starts; e.g. roles [1,0,1] with Count 2 give [0,1,3,3].
    for (const RegisterRow& row : list) ++firstOfRole_[groupOf(row.role) + 1];
    for (std::size_t g = 1; g < firstOfRole_.size(); ++g) firstOfRole_[g] += firstOfRole_[g - 1];
    slots_.resize(list.size());
    std::vector<std::uint32_t> next(firstOfRole_.begin(), firstOfRole_.end() - 1);
    // Rows are placed in list order, so each group keeps the list's order and find's first match
    // equals the linear scan's; the example above gives slots_ = [1,0,2].
    for (std::size_t slot = 0; slot < list.size(); ++slot)
        slots_[next[groupOf(list[slot].role)]++] = static_cast<std::uint32_t>(slot);
}

std::optional<std::size_t> RegisterSlots::find(RegisterRole role, int port, int instance) const {
    const auto group = static_cast<std::size_t>(role);
    // The last group mixes every out-of-range role and its loop checks no role, so these roles
    // need the linear scan.
    if (group >= static_cast<std::size_t>(RegisterRole::Count))
        return findRegisterSlot(list_, role, port, instance);
    std::optional<std::size_t> boardWide;
    for (std::uint32_t i = firstOfRole_[group]; i < firstOfRole_[group + 1]; ++i) {
        const RegisterRow& r = list_[slots_[i]];
        if (r.instance != instance) continue;
        if (r.port == port) return slots_[i];
        if (r.port == kAllPorts && !boardWide) boardWide = slots_[i];
    }
    return boardWide;
}

}  // namespace tarv::kit
