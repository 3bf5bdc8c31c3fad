// Brelmont's tables where its four-port design shows: the port copies of each register, the tree's
// categories in creation order, the access code of the region and format nodes, and the 64-bit maximum of
// the FPGA DNA (its documented counts and spot rows are its conformance instance's).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "brelmont/tables/tables.h"
#include "tarv/kit/fg_ids.h"

namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;
using tarv::kit::kAllPorts;
using tarv::kit::RegisterRole;
using tarv::kit::RegisterUse;
using tarv::kit::TreeRow;

// Catches a row tagged with the wrong port or instance: port copies differ only in the port digit; and a
// use flag copied wrongly at the trigger input's debounce and the list's last row.
TEST(BrelmontFourPorts, PortCopiesDifferOnlyInThePortDigit) {
    std::map<std::pair<RegisterRole, int>, std::map<int, const char*>> byRole;
    for (const auto& row : registerList) {
        if (row.port != kAllPorts) byRole[{row.role, row.instance}][row.port] = row.name;
    }
    for (const auto& [key, ports] : byRole) {
        const auto& [port0, name0] = *ports.begin();
        for (const auto& [port, name] : ports) {
            SCOPED_TRACE(name);
            ASSERT_EQ(std::strlen(name), std::strlen(name0));
            int differing = 0;
            for (std::size_t i = 0; name[i] != '\0'; ++i) {
                if (name[i] == name0[i]) continue;
                ++differing;
                EXPECT_EQ(name[i], '0' + port);
                EXPECT_EQ(name0[i], '0' + port0);
            }
            EXPECT_EQ(differing, port == port0 ? 0 : 1);
        }
        // Every per-port register exists on all four ports, except the slave-mode switch of ports 1 to 3.
        const std::size_t expected = key.first == RegisterRole::TriggerSlaveMode ? 3 : 4;
        EXPECT_EQ(ports.size(), expected) << name0;
    }
    EXPECT_EQ(registerList[205].use, RegisterUse::WrittenAndRead);
    EXPECT_EQ(registerList[366].use, RegisterUse::Written);
}

// Catches categories made in the wrong order (the child order is observable) or an extra category.
TEST(BrelmontFourPorts, CategoriesInCreationOrder) {
    std::vector<std::string> categories;
    auto add = [&](const std::string& path) {
        for (const auto& c : categories)
            if (c == path) return;
        categories.push_back(path);
    };
    for (const auto& row : treeRows) {
        const std::string path = row.category;
        for (std::size_t slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1))
            add(path.substr(0, slash));
        add(path);
    }
    EXPECT_EQ(categories.size(), 22u);
    std::vector<std::string> roots, trigger;
    for (const auto& c : categories) {
        if (c.find('/') == std::string::npos) roots.push_back(c);
        if (c.rfind("Trigger/", 0) == 0 && c.find('/', 8) == std::string::npos)
            trigger.push_back(c.substr(8));
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"CoaXPress", "ROI", "Trigger", "Overflow", "Image Selector",
                                               "Lookup Table", "Processing", "Output Format",
                                               "Camera Simulator", "Miscellaneous"}));
    EXPECT_EQ(trigger, (std::vector<std::string>{"Trigger Input", "Sequencer", "Queue",
                                                 "Pulse Form Generator 0", "Pulse Form Generator 1",
                                                 "Camera Out Signal Mapping", "Digital Output"}));
}

// Catches access 3 (not passed on to the SDK) outside region of interest and format, and the FPGA DNA's
// 57-bit maximum rounded (a double cannot hold it).
TEST(BrelmontFourPorts, AccessCodesAndTheDnaMaximum) {
    const std::set<int32_t> plainReadWrite = {FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET, FG_FORMAT};
    const TreeRow* dna = nullptr;
    for (const auto& row : treeRows) {
        SCOPED_TRACE(row.displayName);
        EXPECT_EQ(row.access == 3, plainReadWrite.count(row.id) == 1);
        if (row.id == FG_SYSTEMMONITOR_FPGA_DNA && ((row.ports >> 1) & 1) != 0) dna = &row;
    }
    ASSERT_NE(dna, nullptr);
    EXPECT_EQ(dna->intMax, 0x1FFFFFFFFFFFFFF);
}

}  // namespace
