// Rows of an applet's own tables that it documents by position or by id: registry, dispatch, defaults,
// configuration keys, event aliases and enumeration entries (applet_under_test.h holds the counts, tree
// and cache fields, register list, Info and node rows). Each is a literal of the applet's expectations
// file; an empty table is not checked.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace conformance {

using tarv::kit::Table;

// A registry row at its index (the enumeration order is observable): its name unless null, its id unless
// kAnyId, and unless null its description byte for byte and a part its description holds.
constexpr std::int32_t kAnyId = INT32_MIN;
constexpr std::size_t kAnyIndex = static_cast<std::size_t>(-1);
struct RegistryRow {
    std::size_t index;
    const char* fgName;
    std::int32_t id = kAnyId;
    const char* description = nullptr;
    const char* descriptionHolds = nullptr;
};

// An Info row of the table by its query: how it answers (its form), its value and, unless null, its text.
struct InfoRowSpot {
    std::int32_t query;
    tarv::kit::InfoAnswer answer;
    std::int32_t value;
    const char* text = nullptr;
};

// A parameter's description by its name: its length (help texts pinned without restating them) and,
// unless null, its text byte for byte.
struct DescriptionOf {
    const char* fgName;
    std::size_t length;
    const char* text = nullptr;
};

// The dispatch row of an id, every field; `index` pins its position where the applet documents one.
struct DispatchSpot {
    std::int32_t id;
    tarv::kit::DispatchRoute get;
    tarv::kit::DispatchRoute set;
    tarv::kit::ValueForm form;
    tarv::kit::Operation operation;
    std::int8_t instance;
    std::size_t index = kAnyIndex;
};

enum class DispatchSide { Get, Set };

// Exactly these ids take this route on this side of the dispatcher.
struct RouteIds {
    DispatchSide side;
    tarv::kit::DispatchRoute route;
    Table<std::int32_t> ids;
};

// This many dispatch rows take this route on this side.
struct RouteCount {
    DispatchSide side;
    tarv::kit::DispatchRoute route;
    std::size_t count;
};

// A call of the defaults routine at its index (kAnyIndex: the first call of the id): the id, its form and
// its value (int32 or real by form); form None: the id alone is documented.
struct DefaultSpot {
    std::size_t index;
    std::int32_t id;
    tarv::kit::ValueForm form;
    double value;
};

// Registers of a role in the list.
struct RoleCount {
    tarv::kit::RegisterRole role;
    std::size_t count;
};

// A key of a port section at its index.
struct ConfigKeySpot {
    std::size_t index;
    const char* key;
};

// How a key at its index is saved and loaded: its id, save and load steps, the id whose handler applies it
// (0: its own) and the condition of a conditional step (0, 0: none).
struct ConfigKeyRouting {
    std::size_t index;
    std::int32_t id;
    tarv::kit::ConfigSave save;
    tarv::kit::ConfigLoad load;
    std::int32_t appliedBy;
    std::int32_t onlyWhenId = 0;
    std::int32_t onlyWhenValue = 0;
};

// The form a key at its index is written in.
struct ConfigKeyForm {
    std::size_t index;
    tarv::kit::ConfigForm form;
};

// An event alias at its index.
struct EventAliasSpot {
    std::size_t index;
    const char* eventName;
    const char* alias;
};

// An entry of a tree row's enumeration (the first row of the id on the port), at its index: its value and,
// unless null, its display and FG names.
struct TreeEntry {
    std::int32_t id;
    std::int32_t port;
    std::size_t index;
    std::int32_t value;
    const char* displayName = nullptr;
    const char* fgName = nullptr;
};

// An entry of an enumeration table of the definition's list (the tables Info reads), at its index.
struct EnumerationEntrySpot {
    std::size_t table;
    std::size_t index;
    std::int32_t value;
    const char* displayName = nullptr;
    const char* fgName = nullptr;
};

// A text of a tree row (the first row of the id on the port), byte for byte.
enum class TreeText { Category, DisplayName, Unit, Text };
struct TreeTextValue {
    std::int32_t id;
    std::int32_t port;
    TreeText field;
    const char* value;
};

}  // namespace conformance
