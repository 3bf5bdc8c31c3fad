// Position of a parameter id in a fixed list, found with one multiply, one shift and one compare: a
// collision-free (perfect) hash built once from the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarv::kit {

class IdIndex {
  public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // std::invalid_argument for an id listed twice; std::length_error for a list it cannot place.
    IdIndex(const std::int32_t* ids, std::size_t count);

    std::size_t find(std::int32_t id) const {
        const Slot& slot = slots_[slotOf(id)];
        return slot.id == id && slot.position != kEmpty ? slot.position : npos;
    }

  private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    struct Slot {
        std::int32_t id;
        std::uint32_t position;
    };

    std::size_t slotOf(std::int32_t id) const {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(id) * multiplier_) >> shift_);
    }
    bool tryPlace(const std::int32_t* ids, std::size_t count, unsigned bits, std::uint32_t multiplier);

    std::vector<Slot> slots_;
    std::uint32_t multiplier_ = 1;
    unsigned shift_ = 31;
};

}  // namespace tarv::kit
