// The applet under test of the conformance suite: its definition (the tables and component list the
// applet is made of) and where its library, image and golden files are. The suite reads every expectation
// from the definition's tables; an applet's instance file (one small .cpp per applet, built into
// <Name>_conformance) fills the record.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "expectation_rows.h"
#include "tarv/kit/applet_definition.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"
#include "tarv/test_support/info_queries.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tarv/test_support/register_list.h"

namespace conformance {

using tarv::kit::Table;

// One parameter write, on the port being exercised.
struct StateWrite {
    std::int32_t id;
    std::int32_t value;
};

// A settable parameter that takes another value only in a state start-up does not leave, and the writes
// that lead there.
struct Prerequisite {
    std::int32_t id;
    Table<StateWrite> writes;
};

// A set handler whose limit updaters read the hardware at the end of its calls (in the state the sweep
// prepares): a failed read there is swallowed and the set stands.
struct UpdaterReads {
    std::int32_t id;
    std::size_t trailingReads;
};

// A parameter whose get reads back a register its handler writes: once that write is made, a later failure
// leaves the new value in effect. The register is named by the end of its name.
struct ReadBack {
    std::int32_t id;
    const char* registerEnd;
};

// A design parameter that a handler reads or writes by name and whose failure it reports with a code of
// its own (-2031: unreadable or unusable) in place of the SDK's. Named by the end of its name.
struct OwnFailureCode {
    const char* registerEnd;
    std::int32_t code;
};

// What the tables cannot say about driving the applet through a fault sweep and a lifecycle.
struct ExerciseHints {
    // A settable register-backed parameter and a value of it other than its default (proves an object works).
    StateWrite probe;
    Table<Prerequisite> prerequisites;
    Table<UpdaterReads> updaterReads;
    Table<ReadBack> readBacks;
    // Operations of the applet's dispatch rows that no component of its list serves yet: their rows answer
    // -12 on both sides (checked), and the checks of working parameters leave them out.
    Table<tarv::kit::Operation> unserved = {};
    // Settable parameters whose set handlers are still to come: their sets answer -12 and their gets the
    // cached start value; the checks of settable parameters leave them out. With every settable parameter
    // pending the probe is {0, 0} and the checks that need one skip it.
    Table<std::int32_t> pendingSetters = {};
    Table<OwnFailureCode> ownFailureCodes = {};
};

// A table of the definition whose row count the applet documents, and counts over its rows: the
// enumeration tables, their entries and distinct FG names, the tree's distinct ids, the registry's empty
// descriptions, those that end in a blank, the longest and the characters of all, the registers of every
// port, the registers by use (written, read, both), and the keys of a port section that a load's first
// pass stores and its second pass hands to a handler.
enum class CountedTable {
    Registers,
    Parameters,
    Dispatch,
    Cache,
    Tree,
    Defaults,
    ConfigKeys,
    EventAliases,
    Info,
    Enumerations,
    EnumerationEntries,
    EnumerationNames,
    TreeIds,
    EmptyDescriptions,
    DescriptionsEndingInABlank,
    LongestDescription,
    DescriptionCharacters,
    RegistersOfEveryPort,
    RegistersWritten,
    RegistersRead,
    RegistersWrittenAndRead,
    ConfigKeysFirstPass,
    ConfigKeysSecondPass,
};

struct TableCount {
    CountedTable table;
    std::size_t count;
};

// A field of a tree or cache row that the applet documents (a grid step, a bound, an element count, the
// number of entries of an enumeration, a start value).
// Kind and (of the cache) Form as their enumerators' numbers.
enum class RowField {
    IntMin,
    IntMax,
    IntInc,
    Min,
    Max,
    Inc,
    ElementCount,
    EntryCount,
    Access,
    Attribute,
    Kind,
    Start,
    Form
};

constexpr double fieldValue(tarv::kit::NodeKind kind) {
    return static_cast<double>(kind);
}
constexpr double fieldValue(tarv::kit::CacheForm form) {
    return static_cast<double>(form);
}

// An id that a table of the definition does not hold (Parameters, Dispatch, Cache, Tree, Defaults or
// ConfigKeys).
struct AbsentId {
    CountedTable table;
    std::int32_t id;
};

// The row of a parameter on a port (the first the port holds), and one of its fields.
struct RowValue {
    std::int32_t id;
    RowField field;
    double value;
    std::int32_t port = 0;
};

// Registers per "ProcessN" of the register list.
struct ProcessRegisters {
    const char* process;
    int count;
};

// The applet's own answers and rows, written from its documentation as literals: the suite's table-driven
// tests check them against the built library and its definition. An empty table is not checked (its test
// skips).
struct AppletExpectations {
    std::int32_t portCount = 0;  // 0: not pinned
    Table<TableCount> counts;
    Table<RowValue> treeRows;
    Table<RowValue> cacheRows;
    Table<TreeTextValue> treeTexts;
    Table<TreeEntry> treeEntries;
    Table<EnumerationEntrySpot> enumerationEntries;
    Table<AbsentId> absentIds;
    // The registry, dispatch, defaults, configuration keys and event aliases by position or id.
    Table<RegistryRow> registryRows;
    Table<DescriptionOf> descriptions;
    Table<DispatchSpot> dispatchRows;
    Table<RouteIds> routeIds;
    Table<RouteCount> routeCounts;
    Table<DefaultSpot> defaultRows;
    Table<ConfigKeySpot> configKeys;
    Table<ConfigKeyRouting> configKeyRouting;
    Table<ConfigKeyForm> configKeyForms;
    Table<EventAliasSpot> eventAliases;
    // The register list: its length (0: not pinned), rows per process, spot slots (kAnyIndex: found by
    // name) and the registers of a role.
    std::size_t registerCount = 0;
    Table<ProcessRegisters> registersPerProcess;
    Table<tarv::test_support::RegisterSlot> registerSlots;
    Table<RoleCount> registerRoles;
    // Info's answers without an applet object; the design GUIDs are also looked up in the hardware-applet
    // image when it holds both.
    Table<tarv::test_support::InfoQuery> info;
    Table<InfoRowSpot> infoRows;  // the table's rows by query: the forms the queries above cannot show
    bool guidsInImage = false;
    // Nodes of the ports' trees as Fg_getParameterInfo reports them after a start-up with these flags.
    Table<tarv::test_support::SpotNode> spotNodes;
    std::int32_t spotNodeStartFlags = 0;
};

// The applet's definition says what it is (name, ports, tables, hardware-applet file); the record adds
// what the definition cannot say: where the built files are and how to drive the applet.
struct AppletUnderTest {
    const tarv::kit::AppletDefinition* definition;
    const char* libraryPath;
    const char* imagePath;         // the hardware-applet image embedded in the library
    const char* iconPath;          // the icon embedded in the library
    const char* goldenDir;         // startup_registers.txt, startup_bit0_writes.txt, startup_config.kxp
    std::int32_t noDefaultsFlags;  // Std_entry flags that skip the defaults; 0: the applet has none

    ExerciseHints hints;
    AppletExpectations expected = {};
};

// The applet of this conformance binary, defined by its instance file.
const AppletUnderTest& appletUnderTest();

// The suite's parameters: the applet of this binary.
inline const std::vector<const AppletUnderTest*>& appletsUnderTest() {
    static const std::vector<const AppletUnderTest*> applets{&appletUnderTest()};
    return applets;
}

// The built files add_conformance_instance() names to the instance file, in the record's order.
#define CONFORMANCE_BUILT_FILES \
    CONFORMANCE_LIBRARY_PATH, CONFORMANCE_IMAGE_PATH, CONFORMANCE_ICON_PATH, CONFORMANCE_GOLDEN_DIR

// The applet's name as a test-name suffix.
inline std::string nameOf(const AppletUnderTest* applet) {
    return applet->definition->typeName;
}

// Test parameters print as the applet's name.
inline void PrintTo(const AppletUnderTest* applet, std::ostream* os) {
    *os << applet->definition->typeName;
}

}  // namespace conformance
