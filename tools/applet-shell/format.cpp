/*
 * Converts between the applet's raw values and the shell's text, and supplies the labels the
 * commands print. kindRow maps a tree node's kind to a Form through kKinds, and the parsing,
 * printing, limit and comparison functions all switch on that Form; a null node or an unknown kind
 * is treated as a signed 32-bit integer. Values travel in a ValueBuffer as raw bytes copied at
 * offset 0, so a parse and a later print or compare must use the same Form. errorText and
 * writeText render error codes and trace entries for refusals and for the `writes` listing.
 */
#include "format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/platform/platform.h"

namespace applet_shell {
namespace {

struct CodeName {
    std::int64_t code;
    const char* name;
};

// The codes of errors.h, and the SDK's timeout of a blocking picture wait.
constexpr CodeName kCodeNames[] = {
    {FG_OK, "ok"},
    {FG_ERR_IMAGE_WRITE_FAILED, "image write failed"},
    {FG_ERR_NOT_AVAILABLE, "not available"},
    {FG_ERR_SOFTWARE_TRIGGER_BUSY, "software trigger busy"},
    {FG_ERR_APPLET_INIT_FAILED, "applet initialisation failed"},
    {FG_ERR_BUFFER_TOO_SMALL, "buffer too small"},
    {FG_ERR_INVALID_APPLET_HANDLE, "invalid applet handle"},
    {FG_ERR_OUT_OF_MEMORY, "out of memory"},
    {FG_ERR_SDK_LIBRARY_MISSING, "SDK library or function missing"},
    {FG_ERR_INVALID_PARAMETER, "invalid parameter"},
    {FG_ERR_VALUE_NOT_SUPPORTED, "value not supported"},
    {FG_ERR_FILE_NOT_FOUND, "file not found"},
    {FG_ERR_DOWNSCALE_CHECK_FAILED, "downscale check failed"},
    {FG_ERR_DEPENDENT_CHECK_FAILED, "dependent parameter check failed"},
    {PELCORE5_SIM_ERR_TIMEOUT, "timeout"},
    {FG_ERR_SHADING_NOT_SUPPORTED, "not supported"},
    {FG_ERR_TRIGGER_MODE_NOT_SOFTWARE, "trigger mode is not software"},
    {FG_ERR_TRIGGER_NOT_ACTIVE, "trigger not active"},
    {FG_ERR_CONFIG_LOAD_FAILED, "configuration load failed"},
    {FG_ERR_FILE_ACCESS_FAILED, "file access failed"},
    {FG_ERR_VALUE_OUT_OF_RANGE, "value out of range"},
    {FG_ERR_WIDTH_NOT_ALIGNED, "width not aligned"},
    {FG_ERR_KEY_NOT_FOUND, "key not found"},
};

// Copies sizeof(T) bytes from the start of the buffer with memcpy, which sidesteps alignment and
// aliasing rules for the byte storage.
template <typename T>
T load(const ValueBuffer& value) {
    T v{};
    std::memcpy(&v, value.data(), sizeof v);
    return v;
}

// Writes the bytes of `v` at `offset`; the value parsers all store at 0.
template <typename T>
void store(ValueBuffer& value, T v, std::size_t offset = 0) {
    std::memcpy(value.bytes.data() + offset, &v, sizeof v);
}

// These overloads choose a formatter by the argument's type, so the range and grid templates can
// print any value type; 32-bit unsigned values go through the 64-bit unsigned formatter.
std::string number(double value) {
    return doubleText(value);
}
std::string number(std::int64_t value) {
    return tarv::platform::formatInt(value);
}
std::string number(std::uint64_t value) {
    return tarv::platform::formatUInt64(value);
}
std::string number(std::int32_t value) {
    return tarv::platform::formatInt(value);
}
std::string number(std::uint32_t value) {
    return tarv::platform::formatUInt64(value);
}

// The finest step a value of the type can take: a step no coarser than it says nothing.
template <typename T>
T resolution() {
    if constexpr (std::is_floating_point_v<T>)
        return std::numeric_limits<T>::epsilon();
    else
        return T{1};
}

// "min..max", with " step inc" unless the increment is 0 or the type's resolution.
template <typename T>
std::string range(T min, T max, T inc) {
    // An increment of 1 for an integer, or epsilon or less for a double, is left out. For example
    // range<std::uint32_t>(0, 100, 4) gives "0..100 step 4", while an increment of 1 gives
    // "0..100".
    return number(min) + ".." + number(max) + (inc <= resolution<T>() ? "" : " step " + number(inc));
}

template <typename T>
bool inRange(T value, T min, T max) {
    return value >= min && value <= max;
}

// An integer token: optional '-', decimal digits or 0x and hex digits, nothing after them.
struct Integer {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// The magnitude is parsed without a sign, so "-0x10" gives negative with magnitude 16. "--5",
// "+5", an empty string and trailing characters are all refused.
bool parseInteger(const std::string& text, Integer& out) {
    const char* p = text.data();
    const char* end = p + text.size();
    out = Integer{};
    if (p != end && *p == '-') {
        out.negative = true;
        ++p;
    }
    int base = 10;
    // Requires at least one character after "0x"; "0x" alone is read in decimal, where the 'x' is
    // left over and the parse fails.
    if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    if (p == end) return false;
    // from_chars reports overflow of the 64-bit magnitude as an error, so values above 2^64-1 are
    // refused.
    const auto result = std::from_chars(p, end, out.magnitude, base);
    return result.ec == std::errc() && result.ptr == end;
}

// -2^31 .. 2^32-1 as a 32-bit pattern (the applet sees the bits).
bool fitsWord(const Integer& v, std::uint32_t& bits) {
    if (v.negative ? v.magnitude > 0x80000000u : v.magnitude > 0xFFFFFFFFu) return false;
    // A negative value wraps to its two's-complement bits: "-1" gives 0xFFFFFFFF and "-2147483648"
    // gives 0x80000000.
    bits = static_cast<std::uint32_t>(v.negative ? 0 - v.magnitude : v.magnitude);
    return true;
}

bool parseWord(const std::string& text, std::uint32_t& bits) {
    Integer v;
    return parseInteger(text, v) && fitsWord(v, bits);
}

// Compares lengths first, then folds only ASCII A-Z, so bytes outside that range must match
// exactly.
bool equalIgnoringCase(const char* a, const std::string& b) {
    if (std::strlen(a) != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Entry i of an enumeration node; null texts where the node has none.
struct Entry {
    const char* name;
    const char* fgName;
    std::int32_t value;
};

// Yields 0 when the node has no value table or a non-positive count, so the loops over entries
// never touch a missing table.
std::int32_t entryCount(const ParameterNode& node) {
    const auto& e = node.value.enumeration;
    return e.entryValues != nullptr && e.entryCount > 0 ? e.entryCount : 0;
}

// The names are optional, but the value table is read unguarded; callers stay below entryCount,
// which is 0 whenever that table is null.
Entry entryOf(const ParameterNode& node, std::int32_t i) {
    const auto& e = node.value.enumeration;
    return {e.entryNames ? e.entryNames[i] : nullptr, e.entryFgNames ? e.entryFgNames[i] : nullptr,
            e.entryValues[i]};
}

// Prefers the FG name, then the plain name, then "?" when the entry has neither.
const char* entryLabel(const Entry& entry) {
    if (entry.fgName != nullptr) return entry.fgName;
    return entry.name != nullptr ? entry.name : "?";
}

std::string parseEnumeration(const ParameterNode& node, const std::string& text, ValueBuffer& out) {
    // Exact names first, so that a case-insensitive match never shadows an exact one.
    for (const bool exact : {true, false}) {
        for (std::int32_t i = 0; i < entryCount(node); ++i) {
            const Entry entry = entryOf(node, i);
            // Within each pass an entry's FG name is tried before its plain name.
            for (const char* name : {entry.fgName, entry.name}) {
                if (name != nullptr && (exact ? text == name : equalIgnoringCase(name, text))) {
                    store(out, entry.value);
                    return {};
                }
            }
        }
    }
    std::uint32_t bits = 0;
    // A number is accepted even when it is no entry's value; withinLimits is what checks it
    // against the entries.
    if (parseWord(text, bits)) {
        store(out, bits);
        return {};
    }
    return "\"" + cut(text) + "\" is no entry of " + (node.fgName ? node.fgName : "the enumeration") +
           " (entries: " + limitsText(&node) + ")";
}

// Each node kind: the form its value is passed in and its short name. Categories have no value.
struct KindRow {
    std::int32_t kind;
    Form form;
    const char* name;
};
constexpr KindRow kKinds[] = {
    {PARAMETER_NODE_CATEGORY, Form::Signed32, "category"},
    {PARAMETER_NODE_INT32, Form::Unsigned32, "uint32"},
    {PARAMETER_NODE_SIGNED_INT32, Form::Signed32, "int32"},
    {PARAMETER_NODE_ENUM, Form::Enumeration, "enum"},
    {PARAMETER_NODE_STRING, Form::Text, "text"},
    {PARAMETER_NODE_DOUBLE, Form::Double, "double"},
    {PARAMETER_NODE_INT32_ARRAY, Form::Array32, "uint32[]"},
    {PARAMETER_NODE_INT32_ARRAY_ALT, Form::Array32, "uint32[]"},
    {PARAMETER_NODE_DOUBLE_ARRAY, Form::ArrayDouble, "double[]"},
    {PARAMETER_NODE_UINT64, Form::Unsigned64, "uint64"},
    {PARAMETER_NODE_INT64, Form::Signed64, "int64"},
};

// Linear search of kKinds; a kind not in the table gives null, which formOf treats as Signed32 and
// kindName shows as "?".
const KindRow* kindRow(const ParameterNode* node) {
    if (node == nullptr) return nullptr;
    for (const KindRow& row : kKinds)
        if (row.kind == node->kind) return &row;
    return nullptr;
}

}  // namespace

// Gives "error N (name)" for a code in kCodeNames and plain "error N" otherwise.
std::string errorText(std::int64_t code) {
    std::string text = "error " + tarv::platform::formatInt(code);
    for (const CodeName& c : kCodeNames)
        if (c.code == code) return text + " (" + c.name + ")";
    return text;
}

// A null node (no tree node for the id) is read and set as a signed 32-bit integer, matching the
// "-" kind in the list legend.
Form formOf(const ParameterNode* node) {
    const KindRow* row = kindRow(node);
    return row != nullptr ? row->form : Form::Signed32;
}

std::int32_t valueTypeOf(Form form) {
    switch (form) {
        case Form::Unsigned32:
            return FG_PARAM_TYPE_UINT32_T;
        case Form::Text:
            return FG_PARAM_TYPE_CHAR_PTR;
        case Form::Double:
            return FG_PARAM_TYPE_DOUBLE;
        case Form::Unsigned64:
            return FG_PARAM_TYPE_UINT64_T;
        case Form::Signed64:
            return FG_PARAM_TYPE_INT64_T;
        case Form::Array32:
        case Form::ArrayDouble:
            return FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS;
        // Signed32, Enumeration and any other form are passed as a signed 32-bit integer.
        default:
            return FG_PARAM_TYPE_INT32_T;
    }
}

std::int32_t setValueTypeOf(Form form) {
    // Only setting a uint32 array element uses a different type from reading one; double arrays
    // keep the read type.
    return form == Form::Array32 ? FG_PARAM_TYPE_STRUCT_FIELDPARAMINT : valueTypeOf(form);
}

bool isArray(Form form) {
    return form == Form::Array32 || form == Form::ArrayDouble;
}

const char* kindName(const ParameterNode* node) {
    if (node == nullptr) return "-";
    const KindRow* row = kindRow(node);
    return row != nullptr ? row->name : "?";
}

// Bit 1 is read, bit 2 is write and bit 4 adds " sdk"; for example, access 5 gives "r- sdk".
std::string accessText(std::int32_t access) {
    std::string text;
    text += (access & 1) ? 'r' : '-';
    text += (access & 2) ? 'w' : '-';
    if (access & 4) text += " sdk";
    return text;
}

std::string limitsText(const ParameterNode* node, Entries entries) {
    // A null node has no limits, so an empty string is returned and the column stays blank.
    if (node == nullptr) return "";
    const auto& v = node->value;
    switch (formOf(node)) {
        case Form::Unsigned32:
            return range<std::uint32_t>(v.int32Value.min, v.int32Value.max, v.int32Value.inc);
        case Form::Signed32:
            return range<std::int32_t>(v.int32Value.min, v.int32Value.max, v.int32Value.inc);
        case Form::Double:
            return range(v.doubleValue.min, v.doubleValue.max, v.doubleValue.inc);
        case Form::Unsigned64:
            return range(v.uint64Value.min, v.uint64Value.max, v.uint64Value.inc);
        case Form::Signed64:
            return range(v.int64Value.min, v.int64Value.max, v.int64Value.inc);
        case Form::Array32:
            // Arrays print their element count and bounds with an increment of 0, so no step is
            // ever shown, e.g. "16 x 0..255".
            return tarv::platform::formatInt(v.int32Array.count) + " x " +
                   range<std::uint32_t>(v.int32Array.min, v.int32Array.max, 0);
        case Form::ArrayDouble:
            return tarv::platform::formatInt(v.doubleArray.count) + " x " +
                   range(v.doubleArray.min, v.doubleArray.max, 0.0);
        case Form::Enumeration: {
            const std::int32_t count = entryCount(*node);
            std::string text;
            for (std::int32_t i = 0; i < count; ++i) {
                const Entry entry = entryOf(*node, i);
                const std::string item = (i > 0 ? ", " : "") + std::string(entryLabel(entry)) + "=" +
                                         tarv::platform::formatInt(entry.value);
                // In the short form the first entry is always shown; the list stops at the first
                // later entry that would push the text past kShortEntriesWidth, and ends with the
                // total count.
                if (entries == Entries::Short && i > 0 && text.size() + item.size() > kShortEntriesWidth)
                    return text + ", ... (" + tarv::platform::formatInt(count) + " entries)";
                text += item;
            }
            return text;
        }
        case Form::Text:
            return "";
    }
    return "";
}

std::string gridSuffix(const Grid& grid) {
    // Empty unless the step is positive; a node without a grid gets no suffix.
    if (!(grid.step > 0)) return "";
    return ", kept on a grid of " + number(grid.step) + ": " + number(grid.lowest) + ".." +
           number(grid.highest);
}

std::string gridRule(const Grid& grid) {
    if (!(grid.step > 0)) return "";
    const std::string step = number(grid.step);
    // Any rounding other than Nearest and UpOrDownAtTop is described as rounding up.
    const char* how = grid.rounding == Rounding::Nearest ? "rounded to the nearest multiple of "
                      : grid.rounding == Rounding::UpOrDownAtTop
                          ? "rounded up (down at the top) to a multiple of "
                          : "rounded up to a multiple of ";
    return step + ": a value is kept " + how + step + ", now " + number(grid.lowest) + ".." +
           number(grid.highest);
}

bool withinLimits(const ParameterNode* node, const ValueBuffer& value) {
    // With no node there are no limits to check, so every value passes; text and array values also
    // pass through the default case.
    if (node == nullptr) return true;
    const auto& v = node->value;
    switch (formOf(node)) {
        case Form::Unsigned32:
            return inRange(load<std::uint32_t>(value), static_cast<std::uint32_t>(v.int32Value.min),
                           static_cast<std::uint32_t>(v.int32Value.max));
        case Form::Signed32:
            return inRange(load<std::int32_t>(value), v.int32Value.min, v.int32Value.max);
        case Form::Double:
            return inRange(load<double>(value), v.doubleValue.min, v.doubleValue.max);
        case Form::Unsigned64:
            return inRange(load<std::uint64_t>(value), v.uint64Value.min, v.uint64Value.max);
        case Form::Signed64:
            return inRange(load<std::int64_t>(value), v.int64Value.min, v.int64Value.max);
        case Form::Enumeration: {
            // An enumeration value is within limits only when it equals some entry's value; an
            // enumeration with no entries accepts nothing.
            const auto current = load<std::int32_t>(value);
            for (std::int32_t i = 0; i < entryCount(*node); ++i)
                if (entryOf(*node, i).value == current) return true;
            return false;
        }
        default:
            return true;
    }
}

bool sameValue(const ParameterNode* node, const ValueBuffer& a, const ValueBuffer& b) {
    switch (formOf(node)) {
        case Form::Double:
            return load<double>(a) == load<double>(b);
        case Form::Unsigned64:
        case Form::Signed64:
            // Both 64-bit forms compare raw bit patterns, which is exact for signed values too.
            return load<std::uint64_t>(a) == load<std::uint64_t>(b);
        case Form::Text:
            // Compares up to the buffer size and stops at the first NUL, so bytes after the
            // terminator do not matter.
            return std::strncmp(reinterpret_cast<const char*>(a.data()),
                                reinterpret_cast<const char*>(b.data()), a.bytes.size()) == 0;
        case Form::Array32:
        case Form::ArrayDouble:
            // Arrays always count as the same, because the buffer holds one element access rather
            // than the array.
            return true;
        default:
            // Signed32, Unsigned32 and Enumeration values all compare their 32-bit patterns.
            return load<std::uint32_t>(a) == load<std::uint32_t>(b);
    }
}

std::string doubleText(double value) {
    // The shortest text that reads back as the same double: fixed between 1e-5 and 1e16, else with an
    // exponent.
    char text[64];
    const double magnitude = std::fabs(value);
    // Zero is forced to fixed notation, because its magnitude falls below the 1e-5 bound.
    const auto format = value == 0 || (magnitude >= 1e-5 && magnitude < 1e16) ? std::chars_format::fixed
                                                                              : std::chars_format::scientific;
    const auto result = std::to_chars(text, text + sizeof text, value, format);
    // If to_chars fails, the value is formatted with 17 significant digits, which also reads back
    // as the same double.
    return result.ec == std::errc() ? std::string(text, result.ptr) : tarv::platform::formatDouble(value, 17);
}

std::string cut(const std::string& text) {
    if (text.size() <= kLongestShown) return text;
    // Keeps the first kLongestShown - 16 characters and appends "... (N characters)" with the full
    // length, so one long word cannot flood a message.
    return text.substr(0, kLongestShown - 16) + "... (" + tarv::platform::formatInt(text.size()) +
           " characters)";
}

std::string valueText(const ParameterNode* node, const ValueBuffer& value) {
    using tarv::platform::formatInt;
    using tarv::platform::formatUInt64;
    switch (formOf(node)) {
        case Form::Unsigned32:
            return formatUInt64(load<std::uint32_t>(value));
        case Form::Signed32:
            return formatInt(load<std::int32_t>(value));
        case Form::Double:
            return number(load<double>(value));
        case Form::Unsigned64:
            return formatUInt64(load<std::uint64_t>(value));
        case Form::Signed64:
            return formatInt(load<std::int64_t>(value));
        case Form::Text: {
            const auto* text = reinterpret_cast<const char*>(value.data());
            // strnlen bounds the text to the buffer, so a value without a terminator still prints
            // only the buffer's bytes.
            return "\"" + std::string(text, strnlen(text, value.bytes.size())) + "\"";
        }
        case Form::Enumeration: {
            const auto v = load<std::int32_t>(value);
            for (std::int32_t i = 0; i < entryCount(*node); ++i) {
                const Entry entry = entryOf(*node, i);
                if (entry.value == v) return std::string(entryLabel(entry)) + " (" + formatInt(v) + ")";
            }
            // A value that matches no entry is still shown, with its number and "(no entry)".
            return formatInt(v) + " (no entry)";
        }
        case Form::Array32:
        case Form::ArrayDouble:
            break;
    }
    return "(array)";
}

std::string parseValue(const ParameterNode* node, const std::string& text, ValueBuffer& out) {
    // Zeroes the whole buffer first, so a short value has zero high bytes and a text always keeps
    // a terminator after its characters.
    out.bytes.fill(0);
    const Form form = formOf(node);
    Integer v;
    std::uint32_t bits = 0;
    switch (form) {
        case Form::Unsigned32:
        // Both 32-bit forms accept -2^31 to 2^32-1 and store the bit pattern; the tree limits are
        // checked separately.
        case Form::Signed32:
            if (!parseWord(text, bits)) return "\"" + cut(text) + "\" is no 32-bit integer";
            store(out, bits);
            return {};
        case Form::Enumeration:
            return parseEnumeration(*node, text, out);
        case Form::Unsigned64:
            if (!parseInteger(text, v) || v.negative)
                return "\"" + cut(text) + "\" is no unsigned 64-bit integer";
            store(out, v.magnitude);
            return {};
        case Form::Signed64: {
            constexpr std::uint64_t kMax = std::numeric_limits<std::int64_t>::max();
            // The negative side allows one more than the int64 maximum, so "-9223372036854775808"
            // is accepted while "9223372036854775808" is refused.
            if (!parseInteger(text, v) || v.magnitude > kMax + (v.negative ? 1 : 0))
                return "\"" + cut(text) + "\" is no signed 64-bit integer";
            store(out, v.negative ? 0 - v.magnitude : v.magnitude);
            return {};
        }
        case Form::Double: {
            const char* end = nullptr;
            const double d = tarv::platform::parseDouble(text.c_str(), &end);
            // The whole text must be consumed and must not be empty, so "1.5x" and "" are refused.
            if (text.empty() || end != text.c_str() + text.size())
                return "\"" + cut(text) + "\" is no number";
            store(out, d);
            return {};
        }
        case Form::Text:
            // One byte is kept for the terminator, so the longest accepted text is one byte
            // shorter than the buffer.
            if (text.size() >= out.bytes.size())
                return "text longer than " + tarv::platform::formatInt(out.bytes.size() - 1) + " bytes";
            std::memcpy(out.data(), text.data(), text.size());
            return {};
        case Form::Array32: {
            const auto equals = text.find('=');
            std::uint32_t index = 0;
            Integer i;
            // "3=0x10" gives index 3 and value 16. The index must be an unsigned 32-bit number and
            // the value any 32-bit word, with no blanks around '='.
            if (equals == std::string::npos || !parseInteger(text.substr(0, equals), i) || i.negative ||
                i.magnitude > 0xFFFFFFFFu || !parseWord(text.substr(equals + 1), bits)) {
                return "an array takes one element as index=value, not \"" + cut(text) + "\"";
            }
            index = static_cast<std::uint32_t>(i.magnitude);
            // The stored element holds the value first and the index second.
            const ElementAccess32 element{bits, index};
            store(out, element);
            return {};
        }
        case Form::ArrayDouble:
            return "arrays of doubles are read-only in the shell";
    }
    return "unknown form";
}

std::string writeText(const tarv::host::TraceEntry& e) {
    using tarv::platform::formatInt;
    using tarv::platform::formatUInt64;
    // A write with no recorded name is labelled by its id.
    std::string text = e.name.empty() ? "(id " + formatInt(e.id) + ")" : e.name;
    text += "  dma " + formatInt(e.dma) + "  ";
    // Reinterprets the raw 64-bit value by the write's parameter type; types other than the three
    // listed print as unsigned 64-bit numbers.
    const auto integer = [](std::uint64_t bits, std::int32_t type) {
        switch (type) {
            case FG_PARAM_TYPE_INT32_T:
                return formatInt(static_cast<std::int32_t>(bits));
            case FG_PARAM_TYPE_UINT32_T:
                return formatUInt64(static_cast<std::uint32_t>(bits));
            case FG_PARAM_TYPE_INT64_T:
                return formatInt(static_cast<std::int64_t>(bits));
            default:
                return formatUInt64(bits);
        }
    };
    switch (e.valueKind) {
        case PELCORE5_VALUE_INT:
            text += integer(e.intValue, e.type);
            break;
        case PELCORE5_VALUE_DOUBLE:
            text += number(e.doubleValue);
            break;
        case PELCORE5_VALUE_TEXT:
            text += "\"" + e.text + "\"";
            break;
        case PELCORE5_VALUE_ELEMENT:
            text += "[" + formatUInt64(e.index) + "] " + formatUInt64(e.intValue);
            break;
        case PELCORE5_VALUE_BLOCK: {
            constexpr std::size_t kShown = 8;
            // The range is half-open, from index to index plus count, and the sum is taken in 64
            // bits.
            text += "[" + formatUInt64(e.index) + ".." + formatUInt64(std::uint64_t{e.index} + e.count) + ")";
            for (std::size_t i = 0; i < e.block.size() && i < kShown; ++i) {
                double d = 0;
                // Each block element is kept as 64 raw bits; for double blocks those bits are
                // copied into a double rather than converted.
                std::memcpy(&d, &e.block[i], sizeof d);
                // Signed element types print as signed 64-bit numbers and all other integer types
                // as unsigned.
                text += " " + (e.elementType == BLOCK_ELEMENT_DOUBLE
                                   ? number(d)
                                   : integer(e.block[i], e.elementType == BLOCK_ELEMENT_INT32 ||
                                                                 e.elementType == BLOCK_ELEMENT_INT64
                                                             ? FG_PARAM_TYPE_INT64_T
                                                             : FG_PARAM_TYPE_UINT64_T));
            }
            if (e.block.size() > kShown) text += " ...";
            break;
        }
        default:
            text += "(no value)";
            break;
    }
    // A non-zero result marks a write the applet refused, with the code's name.
    if (e.result != 0) text += "  (refused: " + errorText(e.result) + ")";
    return text;
}

}  // namespace applet_shell
