/*
 * Builds per-port parameter caches from a row table. Each row's start value is appended to the
 * matching typed store (int32, double, text or uint32 array) of one template PortCache, and the
 * row's id is paired with a key giving its form and its index in that store. Entries are sorted by
 * id so that holds and require can use binary search. The template is copied once per port, so
 * every port starts from the same values.
 */
#include "tarv/kit/parameter_cache.h"

#include <algorithm>
#include <stdexcept>

namespace tarv::kit {

namespace {

std::uint32_t append(PortCache& cache, const CacheRow& row) {
    switch (row.form) {
        case CacheForm::Int32:
            // The start value is converted to int32 for this form; for the double form it is kept
            // as it is.
            cache.int32Values.push_back(static_cast<std::int32_t>(row.start));
            // The index counts within its own store: rows of forms Int32, Double and Int32 get
            // indices 0, 0 and 1.
            return static_cast<std::uint32_t>(cache.int32Values.size() - 1);
        case CacheForm::Double:
            cache.doubleValues.push_back(row.start);
            return static_cast<std::uint32_t>(cache.doubleValues.size() - 1);
        case CacheForm::Text:
            // A text entry always starts empty, whatever the row's start value is.
            cache.textValues.emplace_back();
            return static_cast<std::uint32_t>(cache.textValues.size() - 1);
        case CacheForm::UInt32Array:
            if (row.elementCount < 1) throw std::invalid_argument("cache table: array without elements");
            // An array row holds elementCount elements, each set to the start value.
            cache.arrayValues.emplace_back(static_cast<std::size_t>(row.elementCount),
                                           static_cast<std::uint32_t>(row.start));
            return static_cast<std::uint32_t>(cache.arrayValues.size() - 1);
    }
    // Reached only when a row holds a form outside the listed cases.
    throw std::invalid_argument("cache table: unknown form");
}

}  // namespace

ParameterCache::ParameterCache(Table<CacheRow> rows, int portCount) {
    PortCache start;
    for (const CacheRow& row : rows) entries_.push_back({row.id, {row.form, append(start, row)}});
    // Sorting by id allows binary search and also places any repeated id next to its twin for the
    // check that follows.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    const auto twice = std::adjacent_find(entries_.begin(), entries_.end(),
                                          [](const Entry& a, const Entry& b) { return a.id == b.id; });
    if (twice != entries_.end()) throw std::invalid_argument("cache table: an id appears twice");
    // A negative port count yields no ports rather than an error.
    ports_.assign(static_cast<std::size_t>(std::max(portCount, 0)), start);
}

bool ParameterCache::holds(std::int32_t id) const {
    // The probe entry carries only the id, since the comparison looks at ids alone.
    return std::binary_search(entries_.begin(), entries_.end(), Entry{id, {}},
                              [](const Entry& a, const Entry& b) { return a.id < b.id; });
}

CacheKey ParameterCache::require(std::int32_t id, CacheForm form) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Entry& e, std::int32_t wanted) { return e.id < wanted; });
    // require also throws when the id exists under a different form, while holds checks only the
    // id.
    if (it == entries_.end() || it->id != id || it->key.form != form) {
        throw std::logic_error("parameter cache: no entry of this id and form");
    }
    return it->key;
}

}  // namespace tarv::kit
