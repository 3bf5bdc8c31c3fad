// Row types of the per-applet tables. Every applet describes itself with constant arrays of these plain
// aggregates (registers, parameters, enumerations, Info answers, cache start values, tree and dispatch
// rows); the kit's engines read them. Rows hold only literals and pointers to other constant rows, so
// every table is constant-initialised and needs no start-up code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/kit/operations.h"
#include "tarv/kit/register_roles.h"

namespace tarv::kit {

// A view of a constant array of rows: the rows and their count.
template <class Row>
struct Table {
    const Row* rows = nullptr;
    std::size_t count = 0;

    constexpr Table() = default;
    constexpr Table(const Row* first, std::size_t n) : rows(first), count(n) {}
    template <std::size_t N>
    constexpr Table(const Row (&array)[N]) : rows(array), count(N) {}  // NOLINT: implicit by design
    template <std::size_t N>
    constexpr Table(const std::array<Row, N>& array)  // NOLINT: implicit by design (kit::join's tables)
        : rows(array.data()), count(N) {}
    // The first n rows of a joined table (at most all of them).
    template <std::size_t N>
    constexpr Table(const std::array<Row, N>& array, std::size_t n)
        : rows(array.data()), count(n < N ? n : N) {}

    constexpr const Row* begin() const { return rows; }
    constexpr const Row* end() const { return rows + count; }
    constexpr std::size_t size() const { return count; }
    constexpr const Row& operator[](std::size_t i) const { return rows[i]; }
};

// Port of a register that serves the whole board (one register for every port).
constexpr int8_t kAllPorts = -1;

// How the applet's handlers use a register (bit flags).
enum class RegisterUse : uint8_t { Written = 1, Read = 2, WrittenAndRead = 3 };

// One entry of an applet's register list; the row's position is its register slot. The name is the
// design parameter the SDK resolves at start-up.
struct RegisterRow {
    const char* name;
    RegisterRole role;
    int8_t port;      // camera port, or kAllPorts
    int8_t instance;  // output or generator number for families of one role, else 0
    RegisterUse use;
};

// One FG_ parameter of the registry, in enumeration order. The description is the same on every port.
struct ParameterRow {
    const char* fgName;
    int32_t id;
    const char* description;
};

// An event of the hardware applet that the registry also reports under an alias.
struct EventAliasRow {
    const char* eventName;
    const char* alias;
};

// One legal value of an enumerated parameter, named three ways.
struct EnumerationEntry {
    const char* displayName;
    int32_t value;
    const char* fgName;
};

using EnumerationTable = Table<EnumerationEntry>;

// How Info answers one query.
enum class InfoAnswer : uint8_t {
    Result,                // returns value
    Text,                  // text through textOut; returns 0
    Icon,                  // icon size through valueOut (64 bits), its address through textOut; returns 0
    HardwareAppletImage,   // the same for the embedded hardware-applet image
    Value32,               // value through valueOut (32 bits); returns 0
    BoardHandle,           // board handle of the last start-up through valueOut (64 bits); returns 0
    HardwareAppletHandle,  // hardware-applet handle of the last start-up, likewise
    EnumValueByName,       // value of the enumeration FG name held at valueOut, or -2070
    PerPortResult,         // value for an index below the port count, else -2070
    PerPortIndex,          // the index for an index below the port count and sub-index 0, else -2070
    // The icon as Icon for index 0 and sub-index 0; otherwise null through both outputs; returns 0
    IconOfIndexZero,
};

// Queries missing from an applet's Info table are answered with this code.
constexpr int32_t kInfoUnknownQuery = -2130;

struct InfoRow {
    int32_t query;
    InfoAnswer answer;
    int32_t value;
    const char* text;
};

// Form of a cached parameter value.
enum class CacheForm : uint8_t { Int32, Double, Text, UInt32Array };

// Start value of one cached parameter, the same on every port. Integers are held exactly in the
// double; an array starts with every element at that value; a text starts empty.
struct CacheRow {
    int32_t id;
    CacheForm form;
    int32_t elementCount;
    double start;
};

// Kind of a parameter node in the tree.
enum class NodeKind : uint8_t { Int32, Enumeration, Double, Text, Int32Array, DoubleArray, UInt64 };

// Ports a tree row applies to: bit p stands for port p.
constexpr uint8_t kEveryPort = 0xFF;

// One parameter node of a port's tree. Categories are made on first use, in row order, from the path of
// category names joined by '/'; a node is its category's next child. The FG name is the registry's name
// of the id. Limits live in the fields of the node's kind: integers (Int32 as its 32-bit pattern,
// Int32Array, UInt64) or doubles (Double, DoubleArray).
struct TreeRow {
    const char* category;
    const char* displayName;
    int32_t id;
    NodeKind kind;
    int32_t access;     // bit 0 read, bit 1 write, bit 2 passed on to the SDK
    int32_t attribute;  // passed on to the SDK
    const char* unit;   // "" for none; Windows-1252
    int64_t intMin, intMax, intInc;
    double min, max, inc;
    int32_t elementCount;
    EnumerationTable entries;
    const char* text;
    uint8_t ports;
};

// How the set dispatcher reads the caller's value, whatever value type the caller names.
enum class ValueForm : uint8_t { None, Int32, Double, Pointer };

// Where the dispatcher sends a request.
enum class DispatchRoute : uint8_t {
    ReadOnly,     // set only: refused with -12
    Handler,      // the row's operation
    ByValueType,  // the row's operation in its block form for value type 4096, its single form otherwise
    Sdk,          // get only: the SDK's own parameter of that id, with the caller's value, DMA index and type
    CachedText,   // get only: the port's cached text of the parameter, copied to the caller
    Description,  // get only: the caller's buffer holds an FG name and receives its description
    CachedInt32,  // get only: the port's cached 32-bit value of the parameter, no component
    CachedDouble,  // get only: the port's cached double of the parameter, no component
};

// One dispatched id, the same on every port.
struct DispatchRow {
    int32_t id;
    ValueForm form;
    DispatchRoute set;
    DispatchRoute get;
    Operation operation;
    int8_t instance;
};

}  // namespace tarv::kit
