/*
 * Builds a collision-free index from distinct int32 ids to their positions in the given list. The
 * constructor first refuses repeated ids. It then tries table sizes from the smallest power of two
 * with at least four slots per id up to 65536 slots, and for each size up to 512 multipliers. It
 * keeps the first placement in which no two ids share a slot. shared keeps one index per exact id
 * list behind a mutex, and copies of an index share its slot array.
 */
#include "tarv/kit/id_index.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace tarv::kit {

namespace {

constexpr unsigned kMaxBits = 16;  // at most 65536 slots
constexpr unsigned kMultipliersPerSize = 512;

// Odd multipliers spread over the 32-bit range (a Weyl sequence on the golden ratio).
std::uint32_t multiplierAt(unsigned attempt) {
    return (0x9E3779B9u * (attempt + 1u)) | 1u;
}

void refuseRepeatedIds(const std::int32_t* ids, std::size_t count) {
    std::vector<std::int32_t> sorted(ids, ids + count);
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        throw std::invalid_argument("id index: an id is listed twice");
}

}  // namespace

IdIndex::IdIndex(const std::int32_t* ids, std::size_t count) {
    refuseRepeatedIds(ids, count);
    unsigned bits = 1;
    while ((std::size_t{1} << bits) < 4 * count) ++bits;
    std::vector<std::size_t> taken;  // the slots an attempt filled, emptied again when it fails
    taken.reserve(count);
    for (; bits <= kMaxBits; ++bits) {
        // Each size gets a fresh table in which every slot is marked kEmpty.
        auto slots = std::make_shared<std::vector<Slot>>(std::size_t{1} << bits, Slot{0, kEmpty});
        shift_ = 32 - bits;
        for (unsigned attempt = 0; attempt < kMultipliersPerSize; ++attempt) {
            multiplier_ = multiplierAt(attempt);
            std::size_t i = 0;
            for (; i < count; ++i) {
                const std::size_t at = slotOf(ids[i]);
                Slot& slot = (*slots)[at];
                // A slot that is already filled means two ids collide under this multiplier, so
                // the attempt stops early and i stays below count.
                if (slot.position != kEmpty) break;
                slot = Slot{ids[i], static_cast<std::uint32_t>(i)};
                taken.push_back(at);
            }
            if (i == count) {
                // The aliasing constructor points at the vector's data while sharing ownership of
                // the vector, which keeps the slots alive as long as any copy of the index exists.
                slots_ = std::shared_ptr<const Slot>(slots, slots->data());
                return;
            }
            // Only the slots this attempt filled are cleared, so the same table serves the next
            // multiplier without a new allocation.
            for (std::size_t at : taken) (*slots)[at] = Slot{0, kEmpty};
            taken.clear();
        }
    }
    // This is reached when every size and multiplier collides. It is also reached when more than
    // 16384 ids are given, because the starting bits then already exceed kMaxBits and no attempt
    // runs.
    throw std::length_error("id index: no collision-free placement");
}

IdIndex IdIndex::shared(const std::int32_t* ids, std::size_t count) {
    static std::mutex mutex;
    static std::map<std::vector<std::int32_t>, IdIndex> placed;
    std::vector<std::int32_t> list(ids, ids + count);
    const std::lock_guard<std::mutex> lock(mutex);
    const auto known = placed.find(list);
    // A list seen before returns a copy of the stored index, which shares its slots instead of
    // placing the ids again.
    if (known != placed.end()) return known->second;
    IdIndex index(ids, count);
    placed.emplace(std::move(list), index);
    return index;
}

}  // namespace tarv::kit
