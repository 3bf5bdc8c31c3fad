// The cached value of every settable parameter, per camera port, with the start values of the applet's
// cache table. Set handlers store an accepted value here and put the old one back on failure; get
// handlers and the configuration save read it.
//
// A handler finds its entry once, at set-up (keyOf / require), and keeps the key: every access on the
// parameter path is an index into typed per-port storage, never a search.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarv/kit/tables.h"

namespace tarv::kit {

// Where one parameter's value lives: its form and its position among the values of that form.
struct CacheKey {
    CacheForm form;
    std::uint32_t index;
};

// The cached values of one port. Copyable, so that a caller can snapshot a port and put it back.
struct PortCache {
    std::vector<std::int32_t> int32Values;
    std::vector<double> doubleValues;
    std::vector<std::string> textValues;
    std::vector<std::vector<std::uint32_t>> arrayValues;
};

class ParameterCache {
  public:
    // Every port starts with the rows' start values. Refuses (std::invalid_argument) a table with an id
    // twice or an array without elements.
    ParameterCache(Table<CacheRow> rows, int portCount);

    int portCount() const { return static_cast<int>(ports_.size()); }
    bool holds(std::int32_t id) const;
    // The key of a parameter of the given form; std::logic_error when the table has no such row (a
    // handler wired to a parameter the applet does not cache is a build fault, found at start-up).
    CacheKey require(std::int32_t id, CacheForm form) const;

    // Typed access; the port is checked (std::out_of_range), the key is one that require() gave.
    std::int32_t& int32(int port, CacheKey key) { return portAt(port).int32Values[key.index]; }
    double& real(int port, CacheKey key) { return portAt(port).doubleValues[key.index]; }
    std::string& text(int port, CacheKey key) { return portAt(port).textValues[key.index]; }
    std::vector<std::uint32_t>& array(int port, CacheKey key) { return portAt(port).arrayValues[key.index]; }
    std::int32_t int32(int port, CacheKey key) const { return portAt(port).int32Values[key.index]; }
    double real(int port, CacheKey key) const { return portAt(port).doubleValues[key.index]; }
    const std::string& text(int port, CacheKey key) const { return portAt(port).textValues[key.index]; }
    const std::vector<std::uint32_t>& array(int port, CacheKey key) const {
        return portAt(port).arrayValues[key.index];
    }

    // Whole-port snapshot and restore.
    const PortCache& port(int port) const { return portAt(port); }
    void restore(int port, const PortCache& values) { portAt(port) = values; }

  private:
    struct Entry {
        std::int32_t id;
        CacheKey key;
    };
    PortCache& portAt(int port) { return ports_.at(static_cast<std::size_t>(port)); }
    const PortCache& portAt(int port) const { return ports_.at(static_cast<std::size_t>(port)); }

    std::vector<Entry> entries_;  // sorted by id
    std::vector<PortCache> ports_;
};

}  // namespace tarv::kit
