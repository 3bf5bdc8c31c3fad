// The design-parameter writes the simulated board accepted, as end-to-end tests compare them: register
// name, DMA index and value.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host_session.h"

namespace tarv::test_support {

struct Write {
    std::string name;
    std::int32_t dma;
    std::uint64_t value;
    bool operator==(const Write& o) const { return name == o.name && dma == o.dma && value == o.value; }
};
inline std::ostream& operator<<(std::ostream& os, const Write& w) {
    return os << w.name << " [" << w.dma << "] = " << w.value;
}

// The writes the board accepted since the last clearTrace().
inline std::vector<Write> accepted() {
    std::vector<Write> out;
    for (const auto& e : simulatedBoard().writes()) out.push_back({e.name, e.dma, e.intValue});
    return out;
}

}  // namespace tarv::test_support
