// Lookup tables as the simulated board holds them (a LUTcontent register of a DMA index read whole) and as
// the exports read and write them in blocks, and the identity table a processing curve of gain 1 and gamma
// 1 gives.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host_session.h"
#include "tarv/abi/records.h"
#include "tarv/host/applet.h"

namespace tarv::test_support {

// The register's first `entries` values (all ones where the read fails).
inline std::vector<std::uint32_t> boardTable(const std::string& name, std::int32_t dma,
                                             std::size_t entries = 256) {
    std::vector<std::uint32_t> values(entries, 0xFFFFFFFFu);
    BlockAccess block{2, 0, static_cast<std::uint32_t>(entries), values.data()};
    EXPECT_EQ(simulatedBoard().readRegister(name, dma, 4096, &block), 0) << name;
    return values;
}

// A table of a port read through the exports as one block of `entries` (all ones where the read fails).
inline std::vector<std::uint32_t> exportedTable(host::Applet& applet, std::int32_t id, std::int32_t port,
                                                std::size_t entries) {
    std::vector<std::uint32_t> values(entries, 0xFFFFFFFFu);
    BlockAccess block{2, 0, static_cast<std::uint32_t>(entries), values.data()};
    EXPECT_EQ(applet.getParameterWithType(id, &block, port, 4096), 0) << id;
    return values;
}

// Sets `count` entries from `first` to `value` through the exports, as one block.
inline std::int32_t setTableBlock(host::Applet& applet, std::int32_t id, std::int32_t port,
                                  std::uint32_t first, std::uint32_t count, std::uint32_t value) {
    std::vector<std::uint32_t> values(count, value);
    BlockAccess block{2, first, count, values.data()};
    return applet.setParameterWithType(id, &block, port, 4096);
}

inline std::vector<std::uint32_t> identityTable(std::size_t entries = 256) {
    std::vector<std::uint32_t> table(entries);
    for (std::size_t i = 0; i < entries; ++i) table[i] = static_cast<std::uint32_t>(i);
    return table;
}

}  // namespace tarv::test_support
