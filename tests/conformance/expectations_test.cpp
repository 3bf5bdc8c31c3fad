// The applet's own documented answers and rows (its instance's AppletExpectations, literals each) against
// the built library and its definition: Info's answers, the tables' row counts, the tree's grids and
// bounds, the start values, and the register list.
#include <map>
#include <string>

#include "conformance_support.h"

namespace conformance {
namespace {

using tarv::kit::CacheRow;
using tarv::kit::TreeRow;

std::size_t sizeOf(const tarv::kit::AppletDefinition& d, CountedTable table) {
    switch (table) {
        case CountedTable::Registers:
            return d.registers.size();
        case CountedTable::Parameters:
            return d.parameters.size();
        case CountedTable::Dispatch:
            return d.dispatch.size();
        case CountedTable::Cache:
            return d.cache.size();
        case CountedTable::Tree:
            return d.tree.size();
        case CountedTable::Defaults:
            return d.defaults.size();
        case CountedTable::ConfigKeys:
            return d.configKeys.size();
        case CountedTable::EventAliases:
            return d.eventAliases.size();
    }
    return 0;
}

const char* tableName(CountedTable table) {
    static const char* const names[] = {"registers", "parameters", "dispatch",    "cache",
                                        "tree",      "defaults",   "config keys", "event aliases"};
    return names[static_cast<int>(table)];
}

double fieldOf(const TreeRow& row, RowField field) {
    switch (field) {
        case RowField::IntMin:
            return static_cast<double>(row.intMin);
        case RowField::IntMax:
            return static_cast<double>(row.intMax);
        case RowField::IntInc:
            return static_cast<double>(row.intInc);
        case RowField::Min:
            return row.min;
        case RowField::Max:
            return row.max;
        case RowField::ElementCount:
            return row.elementCount;
        case RowField::EntryCount:
            return static_cast<double>(row.entries.size());
        case RowField::Access:
            return row.access;
        case RowField::Start:
            break;
    }
    ADD_FAILURE() << "a tree row has no field " << static_cast<int>(field);
    return -1;
}

double fieldOf(const CacheRow& row, RowField field) {
    switch (field) {
        case RowField::Start:
            return row.start;
        case RowField::ElementCount:
            return row.elementCount;
        default:
            break;
    }
    ADD_FAILURE() << "a cache row has no field " << static_cast<int>(field);
    return -1;
}

class Expected : public ConformanceTest {
  protected:
    const AppletExpectations& expected() const { return under().expected; }
};

// Catches a constant, text, per-port or enumeration answer other than the applet documents (another
// applet's texts, GUIDs, versions or counts kept), a name matched in another letter case, a per-port
// query that lets a port or sub-index beyond the applet's through, and a GUID the image does not hold.
TEST_P(Expected, InfoAnswers) {
    if (expected().info.size() == 0) GTEST_SKIP() << "no documented Info answers";
    const std::string image = expected().guidsInImage ? readFile(under().imagePath) : std::string();
    for (const tarv::test_support::InfoQuery& q : expected().info)
        tarv::test_support::expectInfoAnswer(*library(), q, expected().guidsInImage ? &image : nullptr);
}

// Catches a table of another length (a row lost, doubled or taken from another applet) and another
// port count.
TEST_P(Expected, TableCounts) {
    if (expected().portCount == 0 && expected().counts.size() == 0) GTEST_SKIP() << "no documented counts";
    if (expected().portCount != 0) {
        EXPECT_EQ(definition().portCount, expected().portCount);
    }
    for (const TableCount& c : expected().counts)
        EXPECT_EQ(sizeOf(definition(), c.table), c.count) << tableName(c.table);
}

// Catches a grid, bound, element count, entry count or access of the tree other than the applet's (another
// family member's width grid in particular).
TEST_P(Expected, TreeRows) {
    if (expected().treeRows.size() == 0) GTEST_SKIP() << "no documented tree rows";
    for (const RowValue& v : expected().treeRows) {
        SCOPED_TRACE(::testing::Message()
                     << "id " << v.id << " port " << v.port << " field " << static_cast<int>(v.field));
        const TreeRow* found = nullptr;
        for (const TreeRow& row : definition().tree) {
            if (row.id == v.id && ((row.ports >> v.port) & 1) != 0) {
                found = &row;
                break;
            }
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(fieldOf(*found, v.field), v.value);
    }
}

// Catches a start value or element count of the cache other than the applet's.
TEST_P(Expected, CacheRows) {
    if (expected().cacheRows.size() == 0) GTEST_SKIP() << "no documented cache rows";
    for (const RowValue& v : expected().cacheRows) {
        SCOPED_TRACE(::testing::Message() << "id " << v.id << " field " << static_cast<int>(v.field));
        const CacheRow* found = nullptr;
        for (const CacheRow& row : definition().cache)
            if (row.id == v.id) found = &row;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(fieldOf(*found, v.field), v.value);
    }
}

// Catches a register list of another length, a slot moved or given another role, port or instance (a
// buffer, memory or colour mixed up), and a block of another process.
TEST_P(Expected, RegisterList) {
    if (expected().registerCount == 0) GTEST_SKIP() << "no documented register list";
    const tarv::kit::Table<tarv::kit::RegisterRow> list = definition().registers;
    ASSERT_EQ(list.size(), expected().registerCount);
    std::map<std::string, int> perProcess;
    for (const ProcessRegisters& p : expected().registersPerProcess) perProcess[p.process] = p.count;
    EXPECT_EQ(tarv::test_support::registersPerProcess(list), perProcess);
    tarv::test_support::expectRegisterSlots(list, expected().registerSlots);
}

// Catches a node with another kind, display name (trailing blanks kept), access, attribute, unit (the micro
// sign as the single byte 0xB5), limits or increment after start-up (a bound the region or the simulator
// sets from the values in use in particular), and a node missing from its port.
TEST_P(Expected, SpotNodesAfterStartUp) {
    if (expected().spotNodes.size() == 0) GTEST_SKIP() << "no documented nodes";
    const auto applet = start(expected().spotNodeStartFlags);
    ASSERT_NE(applet, nullptr);
    std::map<std::int32_t, std::map<std::int32_t, const ParameterNode*>> ports;
    for (const tarv::test_support::SpotNode& s : expected().spotNodes) {
        SCOPED_TRACE(::testing::Message() << "id " << s.id << " port " << s.port);
        if (ports.count(s.port) == 0)
            ports[s.port] = tarv::test_support::nodesById(applet->parameterInfo(s.port));
        const auto found = ports[s.port].find(s.id);
        ASSERT_NE(found, ports[s.port].end());
        tarv::test_support::expectSpotNode(*found->second, s);
    }
}

CONFORMANCE_INSTANTIATE(Expected);

}  // namespace
}  // namespace conformance
