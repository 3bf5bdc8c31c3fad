// The applet's own documented answers and rows (its instance's AppletExpectations, literals each) against
// the built library and its definition: Info's answers, the tables' row counts, the tree's grids and
// bounds, the start values, and the register list.
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "conformance_support.h"
#include "tarv/test_support/config_key_passes.h"

namespace conformance {
namespace {

using tarv::kit::CacheRow;
using tarv::kit::TreeRow;

std::size_t countOfEnumerations(const tarv::kit::AppletDefinition& d, bool distinctNames) {
    std::size_t entries = 0;
    std::set<std::string> names;
    for (const tarv::kit::EnumerationTable& table : d.enumerations) {
        entries += table.size();
        for (const tarv::kit::EnumerationEntry& entry : table) names.insert(entry.fgName);
    }
    return distinctNames ? names.size() : entries;
}

// Over the registry's descriptions: those that are empty, those that end in a blank, the longest, all
// characters.
std::size_t countOfDescriptions(const tarv::kit::AppletDefinition& d, CountedTable what) {
    std::size_t count = 0;
    for (const tarv::kit::ParameterRow& row : d.parameters) {
        const std::size_t n = std::strlen(row.description);
        switch (what) {
            case CountedTable::EmptyDescriptions:
                count += n == 0 ? 1 : 0;
                break;
            case CountedTable::DescriptionsEndingInABlank:
                count += n > 0 && row.description[n - 1] == ' ' ? 1 : 0;
                break;
            case CountedTable::LongestDescription:
                count = std::max(count, n);
                break;
            default:
                count += n;
        }
    }
    return count;
}

std::size_t countOfRegisters(const tarv::kit::AppletDefinition& d, CountedTable what) {
    using tarv::kit::RegisterUse;
    std::size_t count = 0;
    for (const tarv::kit::RegisterRow& row : d.registers) {
        const int use = static_cast<int>(row.use);
        switch (what) {
            case CountedTable::RegistersOfEveryPort:
                count += row.port == tarv::kit::kAllPorts ? 1 : 0;
                break;
            case CountedTable::RegistersWritten:
                count += (use & static_cast<int>(RegisterUse::Written)) != 0 ? 1 : 0;
                break;
            case CountedTable::RegistersRead:
                count += (use & static_cast<int>(RegisterUse::Read)) != 0 ? 1 : 0;
                break;
            default:
                count += row.use == RegisterUse::WrittenAndRead ? 1 : 0;
        }
    }
    return count;
}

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
        case CountedTable::Info:
            return d.info.size();
        case CountedTable::Enumerations:
            return d.enumerations.size();
        case CountedTable::EnumerationEntries:
        case CountedTable::EnumerationNames:
            return countOfEnumerations(d, table == CountedTable::EnumerationNames);
        case CountedTable::TreeIds: {
            std::set<std::int32_t> ids;
            for (const TreeRow& row : d.tree) ids.insert(row.id);
            return ids.size();
        }
        case CountedTable::EmptyDescriptions:
        case CountedTable::DescriptionsEndingInABlank:
        case CountedTable::LongestDescription:
        case CountedTable::DescriptionCharacters:
            return countOfDescriptions(d, table);
        case CountedTable::RegistersOfEveryPort:
        case CountedTable::RegistersWritten:
        case CountedTable::RegistersRead:
        case CountedTable::RegistersWrittenAndRead:
            return countOfRegisters(d, table);
        case CountedTable::ConfigKeysFirstPass:
            return static_cast<std::size_t>(tarv::test_support::configKeyPasses(d.configKeys).firstPass);
        case CountedTable::ConfigKeysSecondPass:
            return static_cast<std::size_t>(tarv::test_support::configKeyPasses(d.configKeys).secondPass);
    }
    return 0;
}

const char* tableName(CountedTable table) {
    static const char* const names[] = {"registers",
                                        "parameters",
                                        "dispatch",
                                        "cache",
                                        "tree",
                                        "defaults",
                                        "config keys",
                                        "event aliases",
                                        "info",
                                        "enumerations",
                                        "enumeration entries",
                                        "enumeration names",
                                        "tree ids",
                                        "empty descriptions",
                                        "descriptions ending in a blank",
                                        "longest description",
                                        "description characters",
                                        "registers of every port",
                                        "registers written",
                                        "registers read",
                                        "registers written and read",
                                        "keys of a load's first pass",
                                        "keys of a load's second pass"};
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
        case RowField::Inc:
            return row.inc;
        case RowField::ElementCount:
            return row.elementCount;
        case RowField::EntryCount:
            return static_cast<double>(row.entries.size());
        case RowField::Access:
            return row.access;
        case RowField::Attribute:
            return row.attribute;
        case RowField::Kind:
            return fieldValue(row.kind);
        case RowField::Start:
        case RowField::Form:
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
        case RowField::Form:
            return fieldValue(row.form);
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

// Catches a table of another length (a row lost, doubled or taken from another applet), another port
// count, and counts over the rows other than the applet's (enumeration entries and names, tree ids,
// empty or blank-ended descriptions, registers of every port or of a use).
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

// Catches a start value, form or element count of the cache other than the applet's.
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
// buffer, memory or colour mixed up), a block of another process, and a role held by another number of
// registers (a second slave-mode switch).
TEST_P(Expected, RegisterList) {
    if (expected().registerCount == 0 && expected().registerSlots.size() == 0 &&
        expected().registerRoles.size() == 0)
        GTEST_SKIP() << "no documented register list";
    const tarv::kit::Table<tarv::kit::RegisterRow> list = definition().registers;
    if (expected().registerCount != 0) {
        ASSERT_EQ(list.size(), expected().registerCount);
    }
    std::map<std::string, int> perProcess;
    for (const ProcessRegisters& p : expected().registersPerProcess) perProcess[p.process] = p.count;
    if (!perProcess.empty()) {
        EXPECT_EQ(tarv::test_support::registersPerProcess(list), perProcess);
    }
    for (const tarv::test_support::RegisterSlot& s : expected().registerSlots) {
        if (s.slot != kAnyIndex) {
            tarv::test_support::expectRegisterSlots(list, {s});
            continue;
        }
        // Found by its name where the applet documents no slot.
        SCOPED_TRACE(s.name);
        const tarv::kit::RegisterRow* row = nullptr;
        for (const tarv::kit::RegisterRow& r : list)
            if (std::strcmp(r.name, s.name) == 0) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role, s.role);
        EXPECT_EQ(row->port, s.port);
        EXPECT_EQ(row->instance, s.instance);
    }
    for (const RoleCount& r : expected().registerRoles) {
        std::size_t count = 0;
        for (const tarv::kit::RegisterRow& row : list) count += row.role == r.role ? 1 : 0;
        EXPECT_EQ(count, r.count) << "role " << static_cast<int>(r.role);
    }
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
