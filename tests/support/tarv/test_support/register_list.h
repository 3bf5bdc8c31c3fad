// Checks on an applet's register list that every applet's suite makes with its own numbers: the rows each
// process holds, spot slots, and the names a start-up must look up in list order.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "tarv/kit/tables.h"

namespace tarv::test_support {

// One slot of a register list as the applet documents it.
struct RegisterSlot {
    std::size_t slot;
    const char* name;
    kit::RegisterRole role;
    std::int8_t port;
    std::int8_t instance;
};

// Each slot holds the named register with its role, port and instance.
inline void expectRegisterSlots(kit::Table<kit::RegisterRow> list, kit::Table<RegisterSlot> slots) {
    for (const RegisterSlot& s : slots) {
        SCOPED_TRACE(s.slot);
        ASSERT_LT(s.slot, list.size());
        const kit::RegisterRow& row = list[s.slot];
        EXPECT_STREQ(row.name, s.name);
        EXPECT_EQ(row.role, s.role);
        EXPECT_EQ(row.port, s.port);
        EXPECT_EQ(row.instance, s.instance);
    }
}

inline void expectRegisterSlots(kit::Table<kit::RegisterRow> list,
                                std::initializer_list<RegisterSlot> slots) {
    expectRegisterSlots(list, kit::Table<RegisterSlot>(slots.begin(), slots.size()));
}

// Rows per process, keyed by the "ProcessN" that follows "Device1_" in every name.
inline std::map<std::string, int> registersPerProcess(kit::Table<kit::RegisterRow> list) {
    std::map<std::string, int> perProcess;
    for (const kit::RegisterRow& row : list) ++perProcess[std::string(row.name).substr(8, 8)];
    return perProcess;
}

// A register list of `count` rows, `perProcess` of them in each "ProcessN", with the spot slots as listed.
inline void expectRegisterList(kit::Table<kit::RegisterRow> list, std::size_t count,
                               const std::map<std::string, int>& perProcess,
                               std::initializer_list<RegisterSlot> slots) {
    ASSERT_EQ(list.size(), count);
    EXPECT_EQ(registersPerProcess(list), perProcess);
    expectRegisterSlots(list, slots);
}

// The register names in list order: what a start-up looks up, one each, in this order.
inline std::vector<std::string> registerNames(kit::Table<kit::RegisterRow> list) {
    std::vector<std::string> names;
    for (const kit::RegisterRow& row : list) names.emplace_back(row.name);
    return names;
}

}  // namespace tarv::test_support
