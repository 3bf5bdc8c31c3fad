/*
 * Checks the tree rows that describe each port's nodes: node counts, the order in which category
 * paths first appear, spot limits, units, kinds and texts, the trigger-mode table chosen per port,
 * and which ids carry access code 3. A row can serve several ports through its ports bit mask.
 */
#include "brelmont/tables/tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tarv/kit/fg_ids.h"

namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;
using tarv::kit::NodeKind;
using tarv::kit::TreeRow;

// Bit p of ports marks the row as present on port p, so ports = 0b1010, for example, is on ports 1
// and 3 only.
bool onPort(const TreeRow& row, int port) {
    return (row.ports >> port) & 1;
}

// Returns the first row with the id that is on the port, or nullptr. The port matters because
// FG_AREATRIGGERMODE has a different row on port 0.
const TreeRow* find(int32_t id, int port) {
    for (const auto& row : treeRows)
        if (row.id == id && onPort(row, port)) return &row;
    return nullptr;
}

// Catches nodes lost or added on a port.
TEST(BrelmontTree, NodeCountPerPort) {
    for (int port = 0; port < kPortCount; ++port) {
        // A set of ids, so the count is of distinct nodes on the port, not of rows.
        std::set<int32_t> nodes;
        for (const auto& row : treeRows)
            if (onPort(row, port)) nodes.insert(row.id);
        EXPECT_EQ(nodes.size(), 106u) << port;
    }
}

// Catches categories made in the wrong order (the child order is observable) or an extra category.
TEST(BrelmontTree, CategoriesInCreationOrder) {
    std::vector<std::string> categories;
    // Appends a path only the first time it is seen, so the order of first appearance is kept.
    auto add = [&](const std::string& path) {
        for (const auto& c : categories)
            if (c == path) return;
        categories.push_back(path);
    };
    for (const auto& row : treeRows) {
        const std::string path = row.category;
        // Adds each parent prefix before the full path: Trigger/Trigger Input/External adds
        // Trigger, then Trigger/Trigger Input, then itself.
        for (std::size_t slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1))
            add(path.substr(0, slash));
        add(path);
    }
    EXPECT_EQ(categories.size(), 22u);
    std::vector<std::string> roots, trigger;
    for (const auto& c : categories) {
        if (c.find('/') == std::string::npos) roots.push_back(c);
        // rfind at position 0 is a prefix test. Finding no slash from index 8, the length of
        // Trigger/, keeps only direct children, and substr(8) strips the prefix.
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

// Catches limits, units, kinds and access codes copied wrongly, including the values easy to misread.
TEST(BrelmontTree, SpotNodes) {
    const TreeRow* width = find(FG_WIDTH, 2);
    ASSERT_NE(width, nullptr);
    EXPECT_STREQ(width->category, "ROI");
    EXPECT_EQ(width->kind, NodeKind::Int32);
    EXPECT_EQ(width->intMin, 16);
    EXPECT_EQ(width->intMax, 16384);
    EXPECT_EQ(width->intInc, 16);
    EXPECT_EQ(width->access, 3);
    EXPECT_EQ(width->attribute, 2);
    // intMax must keep unsigned 32-bit maxima and, for FPGA DNA, a value wider than 32 bits.
    EXPECT_EQ(find(FG_TRIGGERIN_DOWNSCALE_PHASE, 0)->intMax, 0xFFFFFFFE);
    EXPECT_EQ(find(FG_TIMEOUT, 0)->intMax, 0x7FFFFFFE);
    EXPECT_EQ(find(FG_SYSTEMMONITOR_FPGA_DNA, 1)->intMax, 0x1FFFFFFFFFFFFFF);
    EXPECT_EQ(find(FG_SYSTEMMONITOR_FPGA_DNA, 1)->kind, NodeKind::UInt64);
    const double rateMin = find(FG_TRIGGER_FRAMESPERSECOND, 3)->min;
    uint64_t bits = 0;
    // Compares the raw 64-bit pattern of the minimum, so the exact double is fixed regardless of
    // how a decimal literal would round.
    std::memcpy(&bits, &rateMin, sizeof bits);
    EXPECT_EQ(bits, 0x3F9DCD64FFFFFFFFu);
    EXPECT_EQ(find(FG_TRIGGER_FRAMESPERSECOND, 3)->inc, 2.220446049250313e-16);
    // Units are compared as exact bytes.
    EXPECT_STREQ(find(FG_TRIGGERIN_DEBOUNCE, 0)->unit, "\xB5s");
    EXPECT_STREQ(find(FG_TRIGGERIN_DEBOUNCE, 0)->category, "Trigger/Trigger Input/External");
    EXPECT_EQ(find(FG_TRIGGERIN_DEBOUNCE, 0)->inc, 0.024);
    EXPECT_STREQ(find(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 0)->unit, "\xB5s");
    const TreeRow* lut = find(FG_LUT_VALUE, 0);
    EXPECT_EQ(lut->kind, NodeKind::Int32Array);
    EXPECT_EQ(lut->elementCount, 256);
    EXPECT_EQ(lut->intMax, 255);
    const TreeRow* current = find(FG_SYSTEMMONITOR_CHANNEL_CURRENT, 0);
    EXPECT_EQ(current->kind, NodeKind::DoubleArray);
    EXPECT_EQ(current->elementCount, 4);
    EXPECT_EQ(current->min, -100000.0);
    EXPECT_STREQ(current->unit, "A");
    EXPECT_STREQ(find(FG_LUT_SAVE_FILE, 0)->text, "*.lut");
    EXPECT_STREQ(find(FG_HAP_FILE, 0)->text, "*.hap");
    EXPECT_STREQ(find(FG_APPLET_ID, 0)->text, "");
    // Display names are checked exactly as the table spells them.
    EXPECT_STREQ(find(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 0)->displayName, "FGPA Temperature");
    EXPECT_STREQ(find(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 0)->displayName, "Clear pulse counter");
    EXPECT_STREQ(find(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 0)->category,
                 "Trigger/Digital Output/Statistics");
}

// Catches port 0 listing the synchronised trigger mode, or ports 1 to 3 lacking it.
TEST(BrelmontTree, AreaTriggerModeDiffersOnPortZero) {
    // Pointer comparisons: each port's row must refer to that very table, not to an equal copy.
    EXPECT_EQ(find(FG_AREATRIGGERMODE, 0)->entries.rows, tarv::kit::areaTriggerModeEntries);
    for (int port = 1; port < kPortCount; ++port)
        EXPECT_EQ(find(FG_AREATRIGGERMODE, port)->entries.rows, tarv::kit::areaTriggerModeWithSyncEntries)
            << port;
}

// Catches access 3 (not passed on to the SDK) outside region of interest and format.
TEST(BrelmontTree, AccessCodes) {
    const std::set<int32_t> plainReadWrite = {FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET, FG_FORMAT};
    for (const auto& row : treeRows) {
        SCOPED_TRACE(row.displayName);
        // The rule holds in both directions for every row on every port: the five listed ids must
        // have access 3, and no other row may.
        EXPECT_EQ(row.access == 3, plainReadWrite.count(row.id) == 1);
    }
}

}  // namespace
