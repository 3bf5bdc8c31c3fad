// Position of a parameter id in a fixed list, found with one multiply, one shift and one compare: a
// collision-free (perfect) hash built once from the list. The slots are immutable once placed, so copies
// of an index share them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tarv::kit {

class IdIndex {
  public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // std::invalid_argument for an id listed twice; std::length_error for a list it cannot place.
    IdIndex(const std::int32_t* ids, std::size_t count);

    // The index of a list, placed once per process for each distinct list and shared by every caller that
    // names the same ids in the same order (thread-safe). The same errors as the constructor.
    static IdIndex shared(const std::int32_t* ids, std::size_t count);

    std::size_t find(std::int32_t id) const {
        const Slot& slot = slots_.get()[slotOf(id)];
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

    std::shared_ptr<const Slot> slots_;
    std::uint32_t multiplier_ = 1;
    unsigned shift_ = 31;
};

}  // namespace tarv::kit
