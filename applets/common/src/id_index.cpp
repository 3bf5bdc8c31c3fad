#include "tarv/kit/id_index.h"

#include <stdexcept>

namespace tarv::kit {

namespace {

constexpr unsigned kMaxBits = 16;  // at most 65536 slots
constexpr unsigned kMultipliersPerSize = 512;

// Odd multipliers spread over the 32-bit range (a Weyl sequence on the golden ratio).
std::uint32_t multiplierAt(unsigned attempt) {
    return (0x9E3779B9u * (attempt + 1u)) | 1u;
}

}  // namespace

IdIndex::IdIndex(const std::int32_t* ids, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (ids[i] == ids[j]) throw std::invalid_argument("id index: an id is listed twice");
        }
    }
    unsigned bits = 1;
    while ((std::size_t{1} << bits) < 4 * count) ++bits;
    for (; bits <= kMaxBits; ++bits) {
        for (unsigned attempt = 0; attempt < kMultipliersPerSize; ++attempt) {
            if (tryPlace(ids, count, bits, multiplierAt(attempt))) return;
        }
    }
    throw std::length_error("id index: no collision-free placement");
}

bool IdIndex::tryPlace(const std::int32_t* ids, std::size_t count, unsigned bits, std::uint32_t multiplier) {
    multiplier_ = multiplier;
    shift_ = 32 - bits;
    slots_.assign(std::size_t{1} << bits, Slot{0, kEmpty});
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = slots_[slotOf(ids[i])];
        if (slot.position != kEmpty) return false;
        slot = Slot{ids[i], static_cast<std::uint32_t>(i)};
    }
    return true;
}

}  // namespace tarv::kit
