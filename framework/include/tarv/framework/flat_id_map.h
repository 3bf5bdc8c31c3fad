// An ordered map from parameter ids to values kept in one sorted array: a port's few hundred tree nodes
// are found by binary search and freed at once, where a node-based map allocates and frees every entry on
// its own. The map's interface as far as the applets use it; inserting moves later entries, so a
// reference to a value is good until the next insertion.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarv::framework {

template <class Value>
class FlatIdMap {
  public:
    using value_type = std::pair<std::int32_t, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // The value of `id`, inserted value-initialised when absent.
    Value& operator[](std::int32_t id) {
        const iterator at = lowerBound(id);
        if (at != entries_.end() && at->first == id) return at->second;
        return entries_.insert(at, value_type{id, Value{}})->second;
    }
    iterator find(std::int32_t id) {
        const iterator at = lowerBound(id);
        return at != entries_.end() && at->first == id ? at : entries_.end();
    }
    const_iterator find(std::int32_t id) const {
        const auto at = std::lower_bound(entries_.begin(), entries_.end(), id, before);
        return at != entries_.end() && at->first == id ? at : entries_.end();
    }
    // std::out_of_range when `id` is absent.
    const Value& at(std::int32_t id) const {
        const const_iterator found = find(id);
        if (found == entries_.end()) throw std::out_of_range("FlatIdMap::at: no such id");
        return found->second;
    }
    std::size_t count(std::int32_t id) const { return find(id) == entries_.end() ? 0 : 1; }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    void reserve(std::size_t n) { entries_.reserve(n); }

  private:
    static bool before(const value_type& entry, std::int32_t id) { return entry.first < id; }
    iterator lowerBound(std::int32_t id) {
        return std::lower_bound(entries_.begin(), entries_.end(), id, before);
    }

    std::vector<value_type> entries_;
};

}  // namespace tarv::framework
