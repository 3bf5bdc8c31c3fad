// Text forms for the applet shell: error codes, tree nodes (kind, limits, access), parameter values in
// both directions (parsed from and printed in the form the node gives) and design-parameter writes of the
// simulated board's trace.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tarv/abi/records.h"
#include "tarv/host/simulated_board.h"

namespace applet_shell {

// "error -6000 (value out of range)"; codes without a name give "error -N".
std::string errorText(std::int64_t code);

// How a parameter's value is passed: chosen by its tree node's kind. A parameter without a node is
// taken as a signed 32-bit integer.
enum class Form {
    Unsigned32,
    Signed32,
    Enumeration,
    Text,
    Double,
    Unsigned64,
    Signed64,
    Array32,
    ArrayDouble
};
Form formOf(const ParameterNode* node);
// The value-type code a get or set passes for the form (arrays: the block record, 4096).
std::int32_t valueTypeOf(Form form);
bool isArray(Form form);

// The buffer every get and set goes through. It is larger than any value so that an applet that reads or
// writes the parameter's own form (a text, a double) never runs past it whatever the form the shell chose.
struct ValueBuffer {
    alignas(8) std::array<unsigned char, 4096> bytes{};
    void* data() { return bytes.data(); }
    const void* data() const { return bytes.data(); }
};

// "int32", "enum", "text", ... ("-" without a node).
const char* kindName(const ParameterNode* node);
// Bit 0 readable, bit 1 writable, bit 2 passed to the SDK: "rw", "r-", "rw sdk", ...
std::string accessText(std::int32_t access);
// How an enumeration's limits list its entries: all of them, or as many as fit in about 40 characters
// followed by "... (13 entries)".
enum class Entries { Whole, Short };
constexpr std::size_t kShortEntriesWidth = 40;
// The node's limits: "16..4096 step 16", "0..1.5", "4 x 0..255"; enumerations list their entries. Bounds
// are printed so that they read back as the same value; a step no coarser than the type's resolution (1
// for integers, the double's epsilon) is not shown.
std::string limitsText(const ParameterNode* node, Entries entries = Entries::Whole);
// The grid a set rounds a value to, where the node has no step of its own (the applet's grid query): a
// value taken is kept as a multiple of `step`, rounded up (refused where that passes the top), up or down
// at the top, or to the nearest one, and the values kept now run from `lowest` to `highest`.
enum class Rounding { Up = 0, UpOrDownAtTop = 1, Nearest = 2 };
struct Grid {
    double step = 0;  // 0: values are kept as given
    double lowest = 0, highest = 0;
    Rounding rounding = Rounding::Up;
};
// ", kept on a grid of 12: 12..65532" for list's limits ("" without a grid).
std::string gridSuffix(const Grid& grid);
// describe's line: "12: a value is kept rounded up to a multiple of 12 (down at the top), now 12..65532".
std::string gridRule(const Grid& grid);
// True when the value lies within the node's limits (an enumeration: is one of its entries); values of
// other forms, and values without a node, always are.
bool withinLimits(const ParameterNode* node, const ValueBuffer& value);
// True when two values of the node's form are the same value.
bool sameValue(const ParameterNode* node, const ValueBuffer& a, const ValueBuffer& b);
// The shortest text that reads back as the same double ("0.1", "12500000", "2.5e-20").
std::string doubleText(double value);
// Text the user typed, as messages show it: whole up to kLongestShown characters, else its start and
// its length.
constexpr std::size_t kLongestShown = 64;
std::string cut(const std::string& text);
// A value read in the node's form; enumeration values carry their entry name: "ATM_GENERATOR (1)".
std::string valueText(const ParameterNode* node, const ValueBuffer& value);

// Parses `text` in the node's form into `out` (zero-filled first). Integers take decimal or 0x-hex and
// must fit the form (32-bit forms take -2^31 .. 2^32-1, the applet checks the real limits); enumerations
// take an entry's FG name or display name (exact, else ignoring case) or a number. An int32 array takes
// "index=value" and is passed as one element (value type 4098). Empty on success, else the reason.
std::string parseValue(const ParameterNode* node, const std::string& text, ValueBuffer& out);
// The value type a set of the parsed value passes (the element record 4098 for arrays).
std::int32_t setValueTypeOf(Form form);

// One write of the trace: "Device1_Process0_Foo_Width  dma 0  1024"; a refused write ends with
// "(refused: error ...)".
std::string writeText(const tarv::host::TraceEntry& entry);

}  // namespace applet_shell
