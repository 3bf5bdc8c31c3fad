// Builders of tree rows and configuration-key rows, for the applets' constant tables: each fills the
// fields of its kind and leaves the rest zero.
#pragma once

#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::rows {

// ---- tree rows -------------------------------------------------------------------------------------------

constexpr TreeRow node(const char* category, const char* name, int32_t id, NodeKind kind, int32_t access,
                       int32_t attribute, const char* unit) {
    // Value-initialised, so every field this builder and its callers leave unset (limits, element
    // count, text, entries) stays zero or null.
    TreeRow row{};
    row.category = category;
    row.displayName = name;
    row.id = id;
    row.kind = kind;
    row.access = access;
    row.attribute = attribute;
    row.unit = unit;
    // node always writes this every-port default. enumNode therefore sets its own mask after
    // calling node, or the mask would be overwritten.
    row.ports = kEveryPort;
    return row;
}

constexpr TreeRow intNode(const char* category, const char* name, int32_t id, int64_t min, int64_t max,
                          int64_t inc, int32_t access, int32_t attribute, const char* unit,
                          NodeKind kind = NodeKind::Int32) {
    // The kind parameter lets uint64Node and intArrayNode reuse this range setup under their own
    // kind. The limits stay int64_t whatever the kind.
    TreeRow row = node(category, name, id, kind, access, attribute, unit);
    row.intMin = min;
    row.intMax = max;
    row.intInc = inc;
    return row;
}

constexpr TreeRow uint64Node(const char* category, const char* name, int32_t id, int64_t min, int64_t max,
                             int64_t inc, int32_t access, int32_t attribute, const char* unit) {
    // A 64-bit unsigned node keeps its limits in the int64_t fields. A maximum such as
    // 0x1FFFFFFFFFFFFFF fits, but one above the int64_t maximum cannot be given.
    return intNode(category, name, id, min, max, inc, access, attribute, unit, NodeKind::UInt64);
}

constexpr TreeRow intArrayNode(const char* category, const char* name, int32_t id, int32_t count, int64_t min,
                               int64_t max, int64_t inc, int32_t access, int32_t attribute,
                               const char* unit) {
    TreeRow row = intNode(category, name, id, min, max, inc, access, attribute, unit, NodeKind::Int32Array);
    // The element count of the array, for example 256 for a lookup table's values. min, max and
    // inc are set once for the whole row.
    row.elementCount = count;
    return row;
}

constexpr TreeRow doubleNode(const char* category, const char* name, int32_t id, double min, double max,
                             double inc, int32_t access, int32_t attribute, const char* unit,
                             NodeKind kind = NodeKind::Double) {
    // Double limits go to min, max and inc, apart from intMin, intMax and intInc, which stay zero
    // on a double row.
    TreeRow row = node(category, name, id, kind, access, attribute, unit);
    row.min = min;
    row.max = max;
    row.inc = inc;
    return row;
}

constexpr TreeRow doubleArrayNode(const char* category, const char* name, int32_t id, int32_t count,
                                  double min, double max, double inc, int32_t access, int32_t attribute,
                                  const char* unit) {
    TreeRow row =
        doubleNode(category, name, id, min, max, inc, access, attribute, unit, NodeKind::DoubleArray);
    row.elementCount = count;
    return row;
}

constexpr TreeRow textNode(const char* category, const char* name, int32_t id, const char* text,
                           int32_t access, int32_t attribute, const char* unit) {
    TreeRow row = node(category, name, id, NodeKind::Text, access, attribute, unit);
    // Only the pointer is stored, so it must point at a string that outlives the table, as a
    // literal does.
    row.text = text;
    return row;
}

constexpr TreeRow enumNode(const char* category, const char* name, int32_t id, EnumerationTable entries,
                           int32_t access, int32_t attribute, const char* unit, uint8_t ports = kEveryPort) {
    TreeRow row = node(category, name, id, NodeKind::Enumeration, access, attribute, unit);
    // The entry table is held in the row. ports then replaces node's every-port default, for
    // example 0x01 for port 0 only.
    row.entries = entries;
    row.ports = ports;
    return row;
}

// ---- configuration keys ------------------------------------------------------------------------------

constexpr ConfigKeyRow configKey(const char* key, int32_t id, ConfigForm form, ConfigSave save,
                                 ConfigLoad load, int32_t appliedBy = 0, int32_t onlyWhenId = 0,
                                 int32_t onlyWhenValue = 0) {
    // Aggregate initialisation in ConfigKeyRow's field order, so this argument order must match
    // that struct. The three trailing ints default to zero.
    return {key, id, form, save, load, appliedBy, onlyWhenId, onlyWhenValue};
}

// The usual key: saved from the cache, stored by the first pass, applied by its handler.
constexpr ConfigKeyRow cachedInt(const char* key, int32_t id) {
    return configKey(key, id, ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::Handler);
}
// A double saved from the cache, stored and applied by its handler.
constexpr ConfigKeyRow cachedDouble(const char* key, int32_t id) {
    return configKey(key, id, ConfigForm::Double, ConfigSave::Cached, ConfigLoad::Handler);
}
// A double saved from its get handler (the hardware's read-back), stored and applied by its handler.
constexpr ConfigKeyRow liveDouble(const char* key, int32_t id) {
    return configKey(key, id, ConfigForm::Double, ConfigSave::Getter, ConfigLoad::Handler);
}
// A simulator value the select-mode handler applies.
constexpr ConfigKeyRow simulatorKey(const char* key, int32_t id, ConfigForm form) {
    // Saved from the get handler and loaded as Stored. The value is then applied by the
    // FG_CAMERASIMULATOR_SELECT_MODE handler passed as appliedBy.
    return configKey(key, id, form, ConfigSave::Getter, ConfigLoad::Stored,
                     fg::FG_CAMERASIMULATOR_SELECT_MODE);
}
// A lookup-table value the table-type handler applies.
constexpr ConfigKeyRow lookupTableKey(const char* key, int32_t id, ConfigForm form) {
    // Unlike simulatorKey, the value is saved from the cache. It is applied by FG_LUT_TYPE's
    // handler.
    return configKey(key, id, form, ConfigSave::Cached, ConfigLoad::Stored, fg::FG_LUT_TYPE);
}

}  // namespace tarv::kit::rows
