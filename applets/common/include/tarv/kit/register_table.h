// The register table of an applet: one design-parameter handle per row of the applet's register list,
// slot k for row k. Start-up resolves every name once, in list order (the SDK sees that order); from then
// on every register access passes the stored handle and looks nothing up by name.
//
// The accessors implement one contract for every slot of every applet:
//   - a null value is refused with -2070 when the caller asks for throws, and ignored otherwise; the SDK
//     is not called in either case;
//   - otherwise exactly one SDK call, with the slot's handle and the caller's value, DMA index and type
//     unchanged (a missing SDK entry answers -12 and is never called);
//   - a nonzero result is thrown as the int code when asked, and dropped otherwise.
// The Sdk type is the applet object (FgQmWrapper's SDK forwarding) or a test double with the same calls.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// The slot of a register by what it does: the row of this port (and instance), else a board-wide row of
// the role. For set-up; components keep the slot, never search on the access path.
std::optional<std::size_t> findRegisterSlot(Table<RegisterRow> list, RegisterRole role, int port,
                                            int instance = 0);

// The slots of a register list grouped by role, so that a search looks only at the rows of its role; the
// same answers as findRegisterSlot. It refers to the list, which outlives it.
class RegisterSlots {
  public:
    explicit RegisterSlots(Table<RegisterRow> list);
    std::optional<std::size_t> find(RegisterRole role, int port, int instance = 0) const;

  private:
    Table<RegisterRow> list_;
    std::vector<std::uint32_t> slots_;        // by role, each role's in slot order
    std::vector<std::uint32_t> firstOfRole_;  // where each role's slots start; one more entry than roles
};

class RegisterTable {
  public:
    // Every handle 0 until resolve() runs.
    explicit RegisterTable(Table<RegisterRow> list) : list_(list), handles_(list.size(), 0) {}

    // One SDK name look-up per row, in list order; each answer is kept as it is (never checked).
    template <class Sdk>
    void resolve(const Sdk& sdk) {
        for (std::size_t slot = 0; slot < list_.size(); ++slot) {
            handles_[slot] = sdk.sdkGetParameterIdByName(list_[slot].name);
        }
    }

    std::size_t size() const { return handles_.size(); }
    std::int32_t handle(std::size_t slot) const { return handles_.at(slot); }
    const RegisterRow& row(std::size_t slot) const { return list_[slot]; }

    std::optional<std::size_t> slotOf(RegisterRole role, int port, int instance = 0) const {
        return findRegisterSlot(list_, role, port, instance);
    }

  private:
    Table<RegisterRow> list_;
    std::vector<std::int32_t> handles_;
};

namespace detail {
template <class Call>
void finishAccess(const void* value, bool throwOnError, Call&& call) {
    if (value == nullptr) {
        if (throwOnError) throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
        return;
    }
    const std::int32_t result = call();
    if (throwOnError && result != FG_OK) throw static_cast<int>(result);
}
}  // namespace detail

// Writes the register of a slot through the SDK.
template <class Sdk>
void setRegisterSlot(const Sdk& sdk, const RegisterTable& table, std::size_t slot, const void* value,
                     std::int32_t dmaIndex, std::int32_t valueType, bool throwOnError) {
    detail::finishAccess(value, throwOnError, [&] {
        return sdk.sdkSetParameterWithType(table.handle(slot), value, dmaIndex, valueType);
    });
}

// Reads the register of a slot through the SDK; a failed read leaves whatever the SDK left in *value.
template <class Sdk>
void getRegisterSlot(const Sdk& sdk, const RegisterTable& table, std::size_t slot, void* value,
                     std::int32_t dmaIndex, std::int32_t valueType, bool throwOnError) {
    detail::finishAccess(value, throwOnError, [&] {
        return sdk.sdkGetParameterWithType(table.handle(slot), value, dmaIndex, valueType);
    });
}

}  // namespace tarv::kit
