// Everything the kit needs to make an applet: its tables and its ordered component list. An applet folder
// holds its tables (tables/) and one definition (definition.cpp) that sets its constants and the
// configurations of its components (named fields) and joins them; kit::makeDescriptor turns the definition
// into what the framework's exports read, and the kit's applet object (applet_object.h) serves every slot
// from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "tarv/framework/applet_descriptor.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_component.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit {

// One entry of the component list: a factory and the component's configuration (a struct of named
// fields with static storage). The kit calls make(context, config) once per applet object, in list order;
// the order is the order of each port's postTreeInit and of the operations' binding (a later component
// binding an operation replaces the earlier one).
struct ComponentEntry {
    std::unique_ptr<ParameterComponent> (*make)(const ComponentContext& context, const void* config);
    const void* config;
};

namespace detail {
template <class Component, class Config>
std::unique_ptr<ParameterComponent> makeComponent(const ComponentContext& context, const void* config) {
    return std::make_unique<Component>(context, *static_cast<const Config*>(config));
}
}  // namespace detail

// The list entry of a component type with its configuration: component<AreaTrigger>(triggerConfig()).
template <class Component, class Config>
ComponentEntry component(const Config& config) {
    return {&detail::makeComponent<Component, Config>, &config};
}

// An embedded file (hardware-applet image, icon).
struct EmbeddedFile {
    const unsigned char* data;
    std::size_t size;
};

struct AppletDefinition {
    const char* typeName;  // slot 29; the configuration file's applet type
    const char* version;   // slot 30
    int portCount;         // camera ports: 1, 2 or 4
    const char* hardwareAppletFile;
    EmbeddedFile image;
    EmbeddedFile icon;
    tarv::framework::FlagBit0Policy flagBit0;
    bool requiresParameterAccess;  // see AppletDescriptor
    bool settingsKeepCase;         // "inspect.conf": section and keys compared as written, else upper-cased

    Table<RegisterRow> registers;       // slot k for row k
    Table<ParameterRow> parameters;     // the registry, in enumeration order
    Table<EventAliasRow> eventAliases;  // events the registry also reports under an alias
    bool eventAliasesTogether = false;  // see RegistryInput::aliasesTogether
    Table<CacheRow> cache;              // start values of the cached parameters
    Table<TreeRow> tree;                // the FG_ nodes of every port
    // Joins the category names of a tree row's path; an applet whose names hold '/' picks another.
    const char* treeCategorySeparator = "/";
    Table<DispatchRow> dispatch;             // one row per dispatched id
    Table<DefaultRow> defaults;              // the defaults routine's calls, in order
    Table<ConfigKeyRow> configKeys;          // the keys of a port section of a configuration file
    Table<DefaultRow> configurationClosing;  // set calls after each port section is loaded
    Table<InfoRow> info;
    Table<EnumerationTable> enumerations;  // the tables the tree's enumeration nodes and handlers use
    // The tables whose FG names Info answers by value, where they are not exactly the enumerations (an
    // applet whose Info leaves a name out); empty: the enumerations.
    Table<EnumerationTable> infoNames;
    Table<ComponentEntry> components;
};

// The tables whose FG names Info answers by value.
constexpr Table<EnumerationTable> infoNameTables(const AppletDefinition& definition) {
    return definition.infoNames.size() != 0 ? definition.infoNames : definition.enumerations;
}

// How "inspect.conf" compares a port section's name and keys.
enum class SettingsKeys { AsWritten, UpperCased };

// What an applet is beside its tables, whichever family of the kit it belongs to: the one type every
// family's applet constants hold, set member by member.
struct AppletIdentity {
    const char* typeName = nullptr;  // slot 29
    const char* version = nullptr;   // slot 30
    int portCount = 0;               // camera ports: 1, 2 or 4
    const char* hardwareAppletFile = nullptr;
    SettingsKeys settingsKeys = SettingsKeys::AsWritten;
    bool requiresParameterAccess = true;
    // Bit 0 of Std_entry's flags skips the defaults.
    tarv::framework::FlagBit0Policy flagBit0 = tarv::framework::FlagBit0Policy::SkipDefaults;
};

// An applet's identity with the image and icon its library embeds. Made in the applet's own translation
// unit (an applet folder's definition, or a family's definition template), never in the kit's library:
// only an applet's library has the files.
struct AppletFacts : AppletIdentity {
    EmbeddedFile image{tarv::embedded::applet_image, tarv::embedded::applet_image_size};
    EmbeddedFile icon{tarv::embedded::applet_icon, tarv::embedded::applet_icon_size};
};

inline AppletFacts factsOf(const AppletIdentity& identity) {
    AppletFacts facts;
    static_cast<AppletIdentity&>(facts) = identity;
    return facts;
}

// The tables of an applet, in the order its tables/ folder usually holds them; the ones an applet lacks
// stay empty.
struct AppletTables {
    Table<RegisterRow> registers{};
    Table<ParameterRow> parameters{};
    Table<EventAliasRow> eventAliases{};
    Table<CacheRow> cache{};
    Table<TreeRow> tree{};
    Table<DispatchRow> dispatch{};
    Table<InfoRow> info{};
    Table<EnumerationTable> enumerations{};
    Table<DefaultRow> defaults{};
    Table<ConfigKeyRow> configKeys{};
    Table<DefaultRow> configurationClosing{};
};

namespace detail {
inline void putTable(AppletTables& t, Table<RegisterRow> rows) {
    t.registers = rows;
}
inline void putTable(AppletTables& t, Table<ParameterRow> rows) {
    t.parameters = rows;
}
inline void putTable(AppletTables& t, Table<EventAliasRow> rows) {
    t.eventAliases = rows;
}
inline void putTable(AppletTables& t, Table<CacheRow> rows) {
    t.cache = rows;
}
inline void putTable(AppletTables& t, Table<TreeRow> rows) {
    t.tree = rows;
}
inline void putTable(AppletTables& t, Table<DispatchRow> rows) {
    t.dispatch = rows;
}
inline void putTable(AppletTables& t, Table<InfoRow> rows) {
    t.info = rows;
}
inline void putTable(AppletTables& t, Table<EnumerationTable> rows) {
    t.enumerations = rows;
}
inline void putTable(AppletTables& t, Table<DefaultRow> rows) {
    t.defaults = rows;
}
inline void putTable(AppletTables& t, Table<ConfigKeyRow> rows) {
    t.configKeys = rows;
}

// A table of a family's constants is a part of tablesOf too (never of kit::join: its length is no
// constant).
template <class Row>
struct RowPart<Table<Row>> {
    using RowType = Row;
};

template <class Row, class... Rows>
constexpr bool rowTypesDistinct() {
    if constexpr (sizeof...(Rows) == 0) {
        return true;
    } else {
        return !(std::is_same_v<Row, Rows> || ...) && rowTypesDistinct<Rows...>();
    }
}
}  // namespace detail

// An applet folder's tables, each in the field its rows name (the register rows are the register list,
// the default rows the defaults, ...), in any order; one table per kind of row. The configuration's
// closing calls, rows of the defaults' kind too, are set by name afterwards.
template <class... Parts>
AppletTables tablesOf(const Parts&... parts) {
    static_assert(detail::rowTypesDistinct<typename detail::RowPart<Parts>::RowType...>(),
                  "kit::tablesOf: one table per kind of row");
    AppletTables tables;
    (detail::putTable(tables, Table<typename detail::RowPart<Parts>::RowType>(parts)), ...);
    return tables;
}

// The definition joining an applet's facts, tables and component list; the tree's category separator
// stays "/".
inline AppletDefinition defineApplet(const AppletFacts& facts, const AppletTables& tables,
                                     Table<ComponentEntry> components) {
    AppletDefinition d{};
    d.typeName = facts.typeName;
    d.version = facts.version;
    d.portCount = facts.portCount;
    d.hardwareAppletFile = facts.hardwareAppletFile;
    d.image = facts.image;
    d.icon = facts.icon;
    d.flagBit0 = facts.flagBit0;
    d.requiresParameterAccess = facts.requiresParameterAccess;
    d.settingsKeepCase = facts.settingsKeys == SettingsKeys::AsWritten;
    d.registers = tables.registers;
    d.parameters = tables.parameters;
    d.eventAliases = tables.eventAliases;
    d.cache = tables.cache;
    d.tree = tables.tree;
    d.dispatch = tables.dispatch;
    d.defaults = tables.defaults;
    d.configKeys = tables.configKeys;
    d.configurationClosing = tables.configurationClosing;
    d.info = tables.info;
    d.enumerations = tables.enumerations;
    d.components = components;
    return d;
}

// What the framework's Std_entry and Info know of the applet: its object made from the definition, the
// image and file name, the flag-bit-0 policy and Info answered from the definition's tables. One
// definition per library: the first call fixes it.
tarv::framework::AppletDescriptor makeDescriptor(const AppletDefinition& definition);

}  // namespace tarv::kit
