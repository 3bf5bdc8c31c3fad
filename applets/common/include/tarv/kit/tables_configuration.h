// Row types of the per-applet tables that drive start-up defaults and camera configuration files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tarv/kit/tables.h"

namespace tarv::kit {

// Longest text the applet keeps for later copies into caller buffers and files (file names): the copies
// go into 1024-byte buffers with the terminating NUL.
constexpr std::size_t kMaxFileNameLength = 1023;

// One call of the defaults routine: the set operation of an id with its default value, the same on
// every port.
struct DefaultRow {
    std::int32_t id;
    ValueForm form;  // Int32 or Double
    std::int32_t int32;
    double real;
};

constexpr DefaultRow intDefault(std::int32_t id, std::int32_t value) {
    return {id, ValueForm::Int32, value, 0.0};
}
constexpr DefaultRow doubleDefault(std::int32_t id, double value) {
    return {id, ValueForm::Double, 0, value};
}

// How a key's value is written and read: "%d", 12 significant digits, or quoted text.
enum class ConfigForm : std::uint8_t { Int32, Double, Text };

// Where a save takes a key's value from.
enum class ConfigSave : std::uint8_t {
    Cached,        // the port's cached value of the id
    Getter,        // the id's get handler (a live reading); the cached value when the reading fails
    GetterWhile,   // as Getter while the cached value of `onlyWhenId` equals `onlyWhenValue`, else the
                   // cached (requested) value: for a reading that means nothing outside one mode
    GetterUnless,  // as Getter unless the cached value of `onlyWhenId` equals `onlyWhenValue`, then the
                   // cached (requested) value: for a reading one mode hides
};

// What a load does with a key.
enum class ConfigLoad : std::uint8_t {
    Skip,               // not read
    Handler,            // first pass: stored in the cache; second pass: read again, the set handler called
    HandlerOnly,        // second pass only: the set handler called (nothing stored before)
    HandlerIfPresent,   // as HandlerOnly, but a file without the key loads as if the key were not known
    Stored,             // first pass only: stored, within the tree's static limits; applied by the handler
                        // of `appliedBy`
    StoredThenHandler,  // first pass: stored likewise; right after the handler of `appliedBy` its own set
                        // handler is called with the file's value (only while the cached value of
                        // `onlyWhenId` equals `onlyWhenValue`, when onlyWhenId is not 0)
};

// One key of a port section, in file order. The key is the FG name of the id.
struct ConfigKeyRow {
    const char* key;
    std::int32_t id;
    ConfigForm form;
    ConfigSave save;
    ConfigLoad load;
    std::int32_t appliedBy;
    std::int32_t onlyWhenId;  // the condition of StoredThenHandler's own handler and of GetterWhile
    std::int32_t onlyWhenValue;
};

}  // namespace tarv::kit
