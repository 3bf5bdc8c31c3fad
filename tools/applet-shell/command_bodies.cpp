// The bodies of the shell's commands: each reads its words, asks the applet and prints the answer or
// the refusal.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "commands.h"
#include "files.h"
#include "format.h"
#include "name_index.h"
#include "shell_support.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/framework/lut_data_file.h"
#include "tarv/platform/platform.h"

namespace applet_shell {
namespace {

using tarv::platform::formatInt;

// Info queries the shell shows: texts first, then sizes of embedded data.
struct InfoText {
    std::int32_t query;
    const char* label;
};
// Each text query is asked in this order and shown under its label; a query the applet does not
// answer shows its error in place of the text.
constexpr InfoText kInfoTexts[] = {{kInfoName, "name"},   {4192, "version"},  {4208, "full version"},
                                   {4096, "description"}, {4112, "category"}, {4128, "tags"}};
// These queries report a byte count through the size pointer; only the count is shown, not the
// data.
constexpr InfoText kInfoSizes[] = {{1042, "hardware-applet image"}, {1041, "icon"}};
// The get-only id whose buffer holds an FG name and receives that parameter's description.
constexpr std::int32_t kDescriptionQuery = 24114;
// The get-only id that names the parameters narrowing an id's range (an int32 array, see partners()).
constexpr std::int32_t kNarrowingQuery = 24115;
// The get-only id whose buffer holds an id and receives the grid its values are kept on (see gridOf()).
constexpr std::int32_t kGridQuery = 24116;

// Arrays are read whole up to this many entries.
constexpr std::int32_t kMaxArrayRead = 1 << 16;
// Writes shown after a set or load; `writes` shows them all.
constexpr std::size_t kWritesShown = 20;

// Configuration files keep doubles to 12 significant digits: a value read back (after a load, or a set)
// is the one written when it agrees to that precision.
bool sameInFileDigits(const ValueBuffer& inFile, const ValueBuffer& now) {
    // Both buffers are read as doubles from their first bytes, so only Double-form values should
    // be passed.
    double a = 0, b = 0;
    std::memcpy(&a, inFile.data(), sizeof a);
    std::memcpy(&b, now.data(), sizeof b);
    constexpr double kFilePrecision = 1e-11;
    // The comparison is relative to the larger magnitude: 1.23456789012 and 1.234567890125 differ
    // by 5e-12, within 1e-11 × 1.23, so they agree. Two zeros agree, but a zero and any nonzero
    // value do not.
    return std::fabs(a - b) <= kFilePrecision * std::max(std::fabs(a), std::fabs(b));
}

// Any occurrence of ".kxp" counts, not only a suffix, so "a.kxp.bak" also passes.
bool hasConfigurationSuffix(const std::string& name) {
    return name.find(".kxp") != std::string::npos;
}

// Rows may differ in length. Each column's width is its longest cell over all rows.
void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // Every cell but a row's last is padded to its column width plus two blanks; the last
            // cell gets no padding.
            if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size() + 2, ' ');
        }
        out << line << '\n';
    }
}

// The entries of an array node of the port's tree (0 without one).
std::int32_t tableSize(const PortTree& tree, const char* name) {
    const ParameterNode* node = tree.byName(name);
    // A missing node or one that is not an int32 array gives 0, and a negative count is clamped to
    // 0; lut uses the result as the file reader's capacity.
    return node != nullptr && formOf(node) == Form::Array32 ? std::max(node->value.int32Array.count, 0) : 0;
}

}  // namespace

bool Shell::readValue(const Parameter& parameter, std::int32_t port, std::string& text, std::int32_t& code) {
    const Form form = formOf(parameter.node);
    // A scalar is read into a ValueBuffer with the value type of its form and rendered by
    // valueText; code carries the applet's result in both cases.
    if (!isArray(form)) {
        ValueBuffer value;
        code = applet_.getParameterWithType(parameter.id, value.data(), port, valueTypeOf(form));
        if (code == FG_OK) text = valueText(parameter.node, value);
        return code == FG_OK;
    }
    const bool doubles = form == Form::ArrayDouble;
    const std::int32_t count =
        doubles ? parameter.node->value.doubleArray.count : parameter.node->value.int32Array.count;
    // The count comes from the tree node, not from the applet. A node with no entries or more than
    // kMaxArrayRead is refused with FG_ERR_INVALID_PARAMETER without asking the applet.
    if (count <= 0 || count > kMaxArrayRead) {
        code = FG_ERR_INVALID_PARAMETER;
        return false;
    }
    // Eight bytes per entry hold a double; uint32 entries are packed four bytes apart in the same
    // storage, so 3 of them use 12 of its 24 bytes.
    std::vector<std::uint64_t> values(static_cast<std::size_t>(count));  // room for either element size
    BlockAccess block{doubles ? BLOCK_ELEMENT_DOUBLE : BLOCK_ELEMENT_UINT32, 0,
                      static_cast<std::uint32_t>(count), values.data()};
    // The whole array comes back through a single struct-typed get that carries the block.
    code = applet_.getParameterWithType(parameter.id, &block, port, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    if (code != FG_OK) return false;
    text = formatInt(count) + " entries:";
    for (std::int32_t i = 0; i < count; ++i) {
        // Entries are printed 16 to a line, and each line is prefixed by the index of its first
        // entry: [0], [16], [32].
        if (i % 16 == 0) text += "\n  [" + formatInt(i) + "]";
        if (doubles) {
            double d = 0;
            std::memcpy(&d, reinterpret_cast<const unsigned char*>(values.data()) + i * sizeof d, sizeof d);
            text += " " + doubleText(d);
        } else {
            std::uint32_t v = 0;
            std::memcpy(&v, reinterpret_cast<const unsigned char*>(values.data()) + i * sizeof v, sizeof v);
            text += " " + tarv::platform::formatUInt64(v);
        }
    }
    return true;
}

bool Shell::help(const Command& command) {
    if (command.size() == 1) {
        out_ << helpText();
        return true;
    }
    // The name must match a command row exactly; the list command also prints its legend, and an
    // unknown name fails with the whole command line as context.
    for (const CommandRow& row : commandRows()) {
        if (command[1] != row.name) continue;
        out_ << "  " << row.usage << "\n      " << row.summary << '\n';
        if (command[1] == "list") out_ << listLegend();
        return true;
    }
    return fail(joinWords(command), "no command " + cut(command[1]) + " (help lists them)");
}
bool Shell::quit(const Command&) {
    // Only marks the shell finished; nothing is closed here.
    finished_ = true;
    return true;
}

bool Shell::list(const Command& command) {
    // An optional port first, then the parts of names to show (all when there are none).
    std::int64_t number = 0;
    // A numeric first word is taken as a port, so "list 3" lists port 3 rather than names
    // containing 3; such a part can only be given after a port.
    const std::size_t firstPart = command.size() > 1 && parseNumber(command[1], number) ? 2 : 1;
    std::int32_t port = 0;
    // portArgument checks that word, and its failure ends the command.
    if (firstPart == 2 && !portArgument(command, 1, port)) return false;
    const std::vector<std::string> parts(command.begin() + static_cast<std::ptrdiff_t>(firstPart),
                                         command.end());
    const std::int32_t count = applet_.nrOfParameter();
    // A negative count is the applet's error code, shown through failCode.
    if (count < 0) return failCode("list", count);
    const PortTree tree(applet_, port);
    std::vector<std::vector<std::string>> rows = {{"NAME", "ID", "KIND", "ACCESS", "VALUE", "LIMITS"}};
    // Rows come from the registry, not the tree, so a registry entry without a node still gets a
    // row and a read of its value.
    for (const auto& [name, id] : registry(applet_)) {
        // A name is kept when it contains any of the parts, ignoring case.
        if (!parts.empty() &&
            std::none_of(parts.begin(), parts.end(), [&name = name](const std::string& part) {
                return containsIgnoringCase(name, part);
            })) {
            continue;
        }
        const ParameterNode* node = tree.nodeById(id);
        std::string value, limits = limitsText(node, Entries::Short);
        // Writable nodes get the grid their values are kept on appended to their limits.
        if (node != nullptr && (node->access & 2) != 0) limits += gridSuffix(gridOf(id, port));
        // A node without read access is not read at all.
        if (node != nullptr && (node->access & 1) == 0) {
            value = "(not readable)";
        } else if (isArray(formOf(node))) {
            value = "(array)";
        } else {
            ValueBuffer buffer;
            const std::int32_t code =
                applet_.getParameterWithType(id, buffer.data(), port, valueTypeOf(formOf(node)));
            value = code == FG_OK ? valueText(node, buffer) : errorText(code);
            // A value the applet keeps itself may lie outside limits no set could pass.
            if (code == FG_OK && node != nullptr && (node->access & 2) == 0 && !withinLimits(node, buffer))
                limits = "read-only";
        }
        rows.push_back(
            {name, formatInt(id), kindName(node), node ? accessText(node->access) : "", value, limits});
    }
    out_ << "port " << port << ": ";
    // With filters, the header says how many rows matched out of the applet's total, for example
    // "port 0: 3 of 40 parameters:"; the header row is not counted.
    if (!parts.empty()) out_ << rows.size() - 1 << " of ";
    out_ << count << (count == 1 ? " parameter" : " parameters") << ":\n";
    printTable(out_, rows);
    return true;
}

bool Shell::get(const Command& command) {
    std::int32_t port = 0;
    Parameter parameter;
    // The optional port is word 2, and the name is resolved on that port.
    if (!portArgument(command, 2, port) || !resolve(command[1], port, parameter)) return false;
    std::string text;
    std::int32_t code = FG_OK;
    const std::string context = "get " + parameter.name + " on port " + formatInt(port);
    // A failed read is reported with the parameter, its port and the applet's code.
    if (!readValue(parameter, port, text, code)) return failCode(context, code);
    out_ << parameter.name << " = " << text << '\n';
    return true;
}

Shell::Partners Shell::partners(std::int32_t id, std::int32_t port) {
    // The narrowing query: [0] the id and [1] the room on entry; the count, whether a partner refused the
    // last set of the id, then (id, follows) pairs.
    std::int32_t words[2 + 2 * kMaxPartners] = {id, kMaxPartners};
    // When the query is refused, an empty result with refusedLastSet false comes back.
    Partners found;
    if (applet_.getParameterWithType(kNarrowingQuery, words, port, FG_PARAM_TYPE_INT32_T) != FG_OK)
        return found;
    found.refusedLastSet = words[1] != 0;
    const auto rows = registry(applet_);
    // The applet's count is capped at kMaxPartners, the room given, so the loop never reads past
    // words; a count of 0 or below adds no partner.
    for (std::int32_t i = 0; i < std::min(words[0], kMaxPartners); ++i) {
        // Each partner is first named "id <n>" and then takes the registry name whose id matches;
        // if several rows match, the last one wins.
        Partner partner{words[2 + 2 * i], words[3 + 2 * i] != 0, "id " + formatInt(words[2 + 2 * i])};
        for (const auto& row : rows)
            if (row.second == partner.id) partner.name = row.first;
        found.list.push_back(partner);
    }
    return found;
}

Grid Shell::gridOf(std::int32_t id, std::int32_t port) {
    // The grid query: the id in the first word on entry; the step, the lowest and highest values kept
    // now (doubles) and the rounding (0 up, 1 up or down at the top, 2 to the nearest) on return.
    ValueBuffer buffer;
    // The id goes into the first four bytes, and the answer overwrites the same buffer.
    std::memcpy(buffer.data(), &id, sizeof id);
    Grid grid;
    // When the query is refused, the Grid comes back as constructed; setValue shows a grid only
    // when step is above 0.
    if (applet_.getParameterWithType(kGridQuery, buffer.data(), port, FG_PARAM_TYPE_INT32_T) != FG_OK)
        return grid;
    std::int32_t rounding = 0;
    // The three doubles sit at offsets 0, 8 and 16, and the rounding word at 24.
    std::memcpy(&grid.step, buffer.bytes.data(), sizeof grid.step);
    std::memcpy(&grid.lowest, buffer.bytes.data() + 8, sizeof grid.lowest);
    std::memcpy(&grid.highest, buffer.bytes.data() + 16, sizeof grid.highest);
    std::memcpy(&rounding, buffer.bytes.data() + 24, sizeof rounding);
    // Only 1 and 2 are stored; 0 or any other value leaves grid.rounding as constructed.
    if (rounding == 1 || rounding == 2) grid.rounding = static_cast<Rounding>(rounding);
    return grid;
}

std::string Shell::partnerValues(const std::vector<Partner>& partners, std::int32_t port, bool following) {
    const PortTree tree(applet_, port);
    std::string text;
    for (const Partner& partner : partners) {
        // Only partners whose limitsFollow equals following are shown. With false these are the
        // values the id is checked against, and with true those whose limits follow it.
        if (partner.limitsFollow != following) continue;
        std::string value;
        std::int32_t code = FG_OK;
        // Each partner is read through readValue with its node from this port's tree; a failed
        // read shows the error text in place of the value.
        if (!readValue({partner.name, partner.id, tree.nodeById(partner.id)}, port, value, code))
            value = errorText(code);
        // The parts are joined as "A (now 1), B (now 2)".
        text += (text.empty() ? "" : ", ") + partner.name + " (now " + value + ")";
    }
    return text;
}

std::string Shell::refusalText(const Parameter& parameter, std::int32_t code, const ValueBuffer& typed,
                               std::int32_t port) {
    const ParameterNode* node = parameter.node;
    std::string text = errorText(code);
    // Without a node, only the applet's error text is shown.
    if (node == nullptr) return text;
    // A node without write access is explained as read-only, whatever the code was.
    if ((node->access & 2) == 0) return parameter.name + " is read-only (" + text + ")";
    const Form form = formOf(node);
    // An alignment refusal of a 32-bit integer whose increment is above 1 names the increment,
    // such as "takes multiples of 4".
    if (code == FG_ERR_WIDTH_NOT_ALIGNED && (form == Form::Unsigned32 || form == Form::Signed32) &&
        node->value.int32Value.inc > 1) {
        return text + ": " + parameter.name + " takes multiples of " + formatInt(node->value.int32Value.inc);
    }
    // For an int32 array, the index range and the value range both come from the node. The value
    // bounds are shown as unsigned, so a max of -1 prints as 4294967295.
    if (code == FG_ERR_VALUE_OUT_OF_RANGE && form == Form::Array32) {
        const auto& array = node->value.int32Array;
        return text + ": " + parameter.name + " takes indexes 0.." + formatInt(array.count - 1) +
               " and values " + tarv::platform::formatUInt64(static_cast<std::uint32_t>(array.min)) + ".." +
               tarv::platform::formatUInt64(static_cast<std::uint32_t>(array.max));
    }
    // Out-of-range is first checked against the tree's limits: a typed value outside them is
    // answered with the limits as the tree shows them now.
    const bool outOfRange = code == FG_ERR_VALUE_OUT_OF_RANGE && !isArray(form) && form != Form::Text;
    if (outOfRange && !withinLimits(node, typed))
        return text + ": " + parameter.name + " takes " + limitsText(node, Entries::Short) + " now";
    const bool dependency = code == FG_ERR_DEPENDENT_CHECK_FAILED || code == FG_ERR_DOWNSCALE_CHECK_FAILED;
    // Dependency and downscale refusals, and out-of-range values that the tree's limits allow, go
    // on to the narrowing query; any other code is shown as it is.
    if (!outOfRange && !dependency) return text;
    // Within the tree's limits: what the applet compares the value with, as its checks name it.
    const Partners narrowing = partners(parameter.id, port);
    // Partners are named only when the applet says a partner refused the last set, and only those
    // whose limits do not follow the id.
    const std::string compared = narrowing.refusedLastSet ? partnerValues(narrowing.list, port, false) : "";
    if (!compared.empty())
        return text + ": the applet compares " + parameter.name + " with " + compared + " and refused " +
               valueText(node, typed);
    // A dependency refusal without named partners keeps the plain error, while an out-of-range
    // value within limits is explained as a check beyond the tree's limits.
    if (dependency) return text;
    return text + ": " + valueText(node, typed) + " is within " + parameter.name + "'s limits " +
           limitsText(node, Entries::Short) +
           ", but the applet checks more than these limits (what a register holds) and refused it";
}

bool Shell::setValue(const Parameter& parameter, const std::string& value, std::int32_t port) {
    const std::string context = "set " + parameter.name + " on port " + formatInt(port);
    ValueBuffer typed;
    // The text is parsed for the node's form first, and a parse error fails before the applet is
    // asked, with no writes shown.
    const std::string error = parseValue(parameter.node, value, typed);
    if (!error.empty()) return fail(context, error);
    const Form form = formOf(parameter.node);
    // The trace length before the set marks where this set's board writes begin; they are shown
    // after both success and refusal.
    const std::size_t before = traceSize();
    const std::int32_t code =
        applet_.setParameterWithType(parameter.id, typed.data(), port, setValueTypeOf(form));
    if (code != FG_OK) {
        fail(context, refusalText(parameter, code, typed, port));
        // After a refusal, no "(no parameter writes)" line is printed when nothing was written.
        showWrites(before, kWritesShown, false);
        return false;
    }
    // What the applet kept, read back in the same form.
    ValueBuffer kept;
    std::string shown = cut(value), note;
    // Arrays and write-only values are not read back, and the typed text is shown shortened by
    // cut.
    if (isArray(form)) {
        note = " (one element)";
    } else if (parameter.node != nullptr && (parameter.node->access & 1) == 0) {
        note = " (write-only: not read back)";
    } else {
        const std::int32_t read =
            applet_.getParameterWithType(parameter.id, kept.data(), port, valueTypeOf(form));
        if (read != FG_OK) {
            note = " (not read back: " + errorText(read) + ")";
        } else {
            shown = valueText(parameter.node, kept);
            // A kept value that differs from the typed one is reported, unless it is a double that
            // agrees to the file's 12 digits. The note adds the grid step when the applet reports
            // a positive one.
            if (!sameValue(parameter.node, typed, kept) &&
                !(form == Form::Double && sameInFileDigits(typed, kept))) {
                const Grid grid = gridOf(parameter.id, port);
                note = " (not " + cut(value) + " as typed: the applet kept " + shown +
                       (grid.step > 0 ? "; " + parameter.name + " runs on a grid of " + doubleText(grid.step)
                                      : "") +
                       ")";
            }
        }
    }
    out_ << parameter.name << " set to " << shown << " on port " << port << note << '\n';
    // Each (id, port) is remembered once, for save's check of values its file does not hold.
    // Arrays are not remembered, and the node pointer is not kept.
    const bool known = std::any_of(setValues_.begin(), setValues_.end(), [&](const Parameter& set) {
        return set.id == parameter.id && set.port == port;
    });
    if (!known && !isArray(form)) setValues_.push_back({parameter.name, parameter.id, nullptr, port});
    showWrites(before, kWritesShown, true);
    return true;
}

bool Shell::set(const Command& command) {
    std::int32_t port = 0;
    Parameter parameter;
    // The name is word 1, the value word 2 and the optional port word 3.
    if (!portArgument(command, 3, port) || !resolve(command[1], port, parameter)) return false;
    return setValue(parameter, command[2], port);
}

bool Shell::lut(const Command& command) {
    std::int32_t port = 0;
    if (!portArgument(command, 2, port)) return false;
    const std::string context = "lut " + cut(command[1]);
    // An id of 0 or below means the applet does not have the parameter.
    if (applet_.parameterIdByName("FG_LUT_CUSTOM_FILE") <= 0)
        return fail(context, appletName_ + " has no lookup table");
    // The tables the file must fill: one gray table, or the three colour tables.
    const PortTree tree(applet_, port);
    struct Table {
        const char* parameter;
        const char* marker;
    };
    // The red table's parameter alone decides colour mode; green and blue are looked up by name
    // below and skipped when they have no array node.
    const bool colour = applet_.parameterIdByName("FG_LUT_VALUE_RED") > 0;
    const std::vector<Table> tables = colour ? std::vector<Table>{{"FG_LUT_VALUE_RED", "[red]"},
                                                                  {"FG_LUT_VALUE_GREEN", "[green]"},
                                                                  {"FG_LUT_VALUE_BLUE", "[blue]"}}
                                             : std::vector<Table>{{"FG_LUT_VALUE", "[gray]"}};
    // The file as the applet's own reader takes it: each table's nrOfElements entries, at most the table's.
    std::vector<std::string> lines;
    tarv::framework::LutData records[3];
    tarv::framework::LutDataFile file;
    // The reader's capacity is the first table's entry count from the tree, 0 without such a node;
    // in colour mode the red table's count serves all three.
    const std::size_t capacity = static_cast<std::size_t>(tableSize(tree, tables[0].parameter));
    const std::int32_t read =
        colour ? file.readRgbLut(command[1].c_str(), records[0], records[1], records[2], capacity)
               : file.readLut(command[1].c_str(), records[0], tables[0].marker, capacity);
    // Both the framework reader and a plain read of the lines must succeed; the lines serve only
    // to find the section markers.
    if (read != 0 || !readTextLines(command[1], lines)) return fail(context, "cannot read the file");
    std::string gave, missing, refused;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const ParameterNode* node = tree.byName(tables[t].parameter);
        // Tables without an int32 array node are skipped silently, so they add to neither gave nor
        // missing.
        if (node == nullptr || formOf(node) != Form::Array32) continue;
        const auto& array = node->value.int32Array;
        const std::vector<std::int32_t>& values = records[t].values;
        const std::string marker = tables[t].marker;
        // A marker counts anywhere in any line, so a line that only mentions "[red]" also counts.
        const bool marked = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(marker) != std::string::npos;
        });
        std::string problem;
        if (!marked)
            problem = "no " + marker + " section";
        else if (values.empty())
            problem = marker + " section without nrOfElements (or 0): no entry";
        if (!problem.empty()) {
            missing += (missing.empty() ? "" : "; ") + problem;
            continue;
        }
        // values is not empty here, so both iterators point at real entries.
        const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
        const std::uint32_t min = static_cast<std::uint32_t>(array.min),
                            max = static_cast<std::uint32_t>(array.max);
        // A negative entry is refused on its own test, because cast to unsigned it would compare
        // as a huge value.
        if (*lowest < 0 || static_cast<std::uint32_t>(*lowest) < min ||
            static_cast<std::uint32_t>(*highest) > max) {
            refused += (refused.empty() ? "" : "; ") + marker + " values " + formatInt(*lowest) + ".." +
                       formatInt(*highest) + " for a table of " + tarv::platform::formatUInt64(min) + ".." +
                       tarv::platform::formatUInt64(max);
            continue;
        }
        // last is the highest index the file fills: 256 values give entries 0..255, and a table of
        // 1024 then keeps its other entries.
        const std::string last = formatInt(static_cast<std::int64_t>(values.size()) - 1);
        gave +=
            (gave.empty() ? "" : ", ") + marker + " nrOfElements " + formatInt(records[t].nrOfElements) +
            ": entries 0.." + last + " of " + formatInt(array.count) +
            (values.size() < static_cast<std::size_t>(array.count) ? " (the others stay as they are)" : "");
    }
    // Any refused table rejects the whole file before anything is set.
    if (!refused.empty())
        return fail(context,
                    "the applet refuses the whole file (" + refused + "); the table is left as it was");
    // A missing section fails only when no table would receive entries; otherwise the missing ones
    // are reported and the rest are loaded.
    if (gave.empty() && !missing.empty())
        return fail(context,
                    "the file gives the table nothing (" + missing + "); the table is left as it was");
    if (!missing.empty()) gave += "; " + missing + ": that table stays as it is";
    Parameter parameter;
    if (!resolve("FG_LUT_CUSTOM_FILE", port, parameter)) return false;
    // The file name goes as a text, also where the applet has no tree node for it.
    ParameterNode textNode{};
    textNode.kind = PARAMETER_NODE_STRING;
    textNode.access = 3;
    // An applet's own node is kept, so the Text check below tests that node's form.
    if (parameter.node == nullptr) parameter.node = &textNode;
    if (formOf(parameter.node) != Form::Text)
        return fail(context, "FG_LUT_CUSTOM_FILE is no text parameter in this applet");
    // gave can be empty here only when every table was skipped for lacking an array node.
    out_ << cut(command[1]) << ": " << (gave.empty() ? "not checked (the applet shows no table node)" : gave)
         << '\n';
    if (!setValue(parameter, command[1], port)) return false;
    // The file is loaded only while the table type is custom (LUT_TYPE_CUSTOM, 0): switching to it
    // loads the file just named.
    if (applet_.parameterIdByName("FG_LUT_TYPE") <= 0) return true;
    Parameter type;
    // The type is set through setValue, so its refusal or its writes are shown like any set.
    return resolve("FG_LUT_TYPE", port, type) && setValue(type, "0", port);
}

bool Shell::xml(const Command& command) {
    std::int32_t port = 0;
    // The optional port is word 1.
    if (!portArgument(command, 1, port)) return false;
    const std::string context = "xml of port " + formatInt(port);
    // The buffer protocol: a null buffer asks for the length (text and its NUL), then the text.
    std::uint64_t length = 0;
    std::int32_t code = applet_.parameterInfoXml(port, nullptr, &length);
    if (code != FG_OK) return failCode(context, code);
    constexpr std::uint64_t kMaxLength = std::uint64_t{1} << 30;
    // A zero length or one above 1 GiB is refused before any allocation.
    if (length == 0 || length > kMaxLength) return fail(context, "implausible length " + formatInt(length));
    std::string text(static_cast<std::size_t>(length), '\0');
    code = applet_.parameterInfoXml(port, text.data(), &length);
    if (code != FG_OK) return failCode(context, code);
    // The text is cut at its first NUL, so the terminator and any unused room are not printed.
    text.resize(strnlen(text.data(), text.size()));
    out_ << text;
    // A newline is added only when the text lacks one at its end.
    if (!text.empty() && text.back() != '\n') out_ << '\n';
    return true;
}

bool Shell::info(const Command&) {
    const auto infoFunction = applet_.exports().Info;
    // Without an Info export, the command fails with FG_ERR_NOT_AVAILABLE.
    if (infoFunction == nullptr) return failCode("info", FG_ERR_NOT_AVAILABLE);
    std::vector<std::vector<std::string>> rows;
    for (const InfoText& q : kInfoTexts) {
        const void* text = nullptr;
        // A text comes back as a pointer through the last argument; a failure or a null pointer
        // shows the error in its place.
        const std::int32_t code = infoFunction(q.query, 0, 0, nullptr, &text);
        rows.push_back({std::string(q.label) + ":", code == FG_OK && text != nullptr
                                                        ? static_cast<const char*>(text)
                                                        : "(not answered: " + errorText(code) + ")"});
    }
    // The port count is the function's return value itself. 1 and above are counts, and 0 or a
    // negative value is shown as an error text.
    const std::int32_t ports = infoFunction(kInfoPortCount, 0, 0, nullptr, nullptr);
    rows.push_back({"ports:", ports == 1  ? "1 (port 0)"
                              : ports > 1 ? formatInt(ports) + " (0 to " + formatInt(ports - 1) + ")"
                                          : "(not answered: " + errorText(ports) + ")"});
    for (const InfoText& q : kInfoSizes) {
        std::uint64_t size = 0;
        const void* data = nullptr;
        // A size comes back through the size pointer; the data pointer is asked for but not used.
        const std::int32_t code = infoFunction(q.query, 0, 0, &size, &data);
        rows.push_back({std::string(q.label) + ":", code == FG_OK
                                                        ? tarv::platform::formatUInt64(size) + " bytes"
                                                        : "(not answered: " + errorText(code) + ")"});
    }
    printTable(out_, rows);
    return true;
}

std::string Shell::description(const std::string& name, std::int32_t port) {
    // The description query: the buffer holds the FG name and receives the description.
    ValueBuffer buffer;
    // A name that does not fit the buffer with its NUL gets no description, and so does a refused
    // query.
    if (name.size() >= buffer.bytes.size()) return {};
    std::memcpy(buffer.data(), name.c_str(), name.size() + 1);
    if (applet_.getParameterWithType(kDescriptionQuery, buffer.data(), port, FG_PARAM_TYPE_CHAR_PTR) != FG_OK)
        return {};
    // The last byte is set to 0, so the text stays terminated even when the applet fills the whole
    // buffer.
    buffer.bytes.back() = 0;
    return reinterpret_cast<const char*>(buffer.data());
}

bool Shell::describe(const Command& command) {
    std::int32_t port = 0;
    Parameter parameter;
    if (!portArgument(command, 2, port) || !resolve(command[1], port, parameter)) return false;
    const PortTree tree(applet_, port);
    // byId gives the tree item with its category path, not only the node.
    const PortTree::Item* item = tree.byId(parameter.id);
    const ParameterNode* node = item != nullptr ? item->node : nullptr;
    std::vector<std::vector<std::string>> rows;
    const std::string text = description(parameter.name, port);
    rows.push_back({"description:", text.empty() ? "(none)" : text});
    if (node != nullptr && node->name != nullptr) rows.push_back({"display name:", node->name});
    rows.push_back({"id:", formatInt(parameter.id)});
    rows.push_back(
        {"category:", item != nullptr && !item->path.empty() ? item->path : "(none: no tree node)"});
    rows.push_back({"kind:", kindName(node)});
    if (node == nullptr) {
        // The applet keeps no value of its own for a registry row without a node: the board's SDK answers.
        rows.push_back({"what it is:", "the board's value, not the applet's: a get goes to the board's SDK"});
    }
    if (node != nullptr) {
        const std::int32_t access = node->access;
        rows.push_back({"access:", accessText(access) + ((access & 2) == 0   ? " (read-only)"
                                                         : (access & 1) == 0 ? " (write-only)"
                                                                             : "")});
    }
    std::string value;
    std::int32_t code = FG_OK;
    // A write-only node is not read, while a registry row without a node is read.
    if (node == nullptr || (node->access & 1) != 0) {
        if (!readValue(parameter, port, value, code)) value = errorText(code);
        rows.push_back({"value:", node == nullptr && code == FG_OK
                                      ? value + " (the SDK's answer for the board)"
                                      : value});
    }
    if (node != nullptr && formOf(node) != Form::Text && formOf(node) != Form::Enumeration) {
        std::string limits = limitsText(node);
        ValueBuffer current;
        // (access & 3) == 1 means readable but not writable; only such a scalar's current value is
        // checked against the tree's limits.
        if ((node->access & 3) == 1 && !isArray(formOf(node)) &&
            applet_.getParameterWithType(parameter.id, current.data(), port, valueTypeOf(formOf(node))) ==
                FG_OK &&
            !withinLimits(node, current)) {
            limits += " (the tree's; the read-only value lies outside them)";
        }
        rows.push_back({"limits:", limits});
        const std::string rule = gridRule(gridOf(parameter.id, port));
        // An empty rule adds no grid row.
        if (!rule.empty()) rows.push_back({"grid:", rule});
    }
    if (node != nullptr && node->unit != nullptr && node->unit[0] != '\0')
        rows.push_back({"unit:", node->unit});
    // The narrowing query is made once, and its list is split into compared partners and partners
    // whose limits follow.
    const Partners narrowing = partners(parameter.id, port);
    const std::string compared = partnerValues(narrowing.list, port, false);
    const std::string followed = partnerValues(narrowing.list, port, true);
    if (!compared.empty()) rows.push_back({"checked against:", compared});
    if (!followed.empty()) rows.push_back({"limits follow:", followed});
    out_ << parameter.name << " on port " << port << ":\n";
    printTable(out_, rows);
    if (node != nullptr && formOf(node) == Form::Enumeration) {
        const auto& e = node->value.enumeration;
        // A null value array or a count of 0 or below prints "entries (0)"; a missing FG name or
        // display name shows as an empty cell.
        const std::int32_t count = e.entryValues != nullptr && e.entryCount > 0 ? e.entryCount : 0;
        out_ << "entries (" << count << "):\n";
        std::vector<std::vector<std::string>> entries;
        for (std::int32_t i = 0; i < count; ++i) {
            entries.push_back({"  " + formatInt(e.entryValues[i]),
                               e.entryFgNames && e.entryFgNames[i] ? e.entryFgNames[i] : "",
                               e.entryNames && e.entryNames[i] ? e.entryNames[i] : ""});
        }
        printTable(out_, entries);
    }
    return true;
}

bool Shell::tree(const Command& command) {
    std::int32_t port = 0;
    if (!portArgument(command, 1, port)) return false;
    const PortTree tree(applet_, port);
    // An empty tree fails the command and names the applet.
    if (tree.lines().empty())
        return fail("tree of port " + formatInt(port), appletName_ + " gives no parameter tree");
    out_ << "port " << port << " of " << appletName_ << " (category/, then parameter, kind, access):\n";
    for (const std::string& line : tree.lines()) out_ << line << '\n';
    return true;
}

std::size_t Shell::traceSize() const {
    // Without a board, the size is 0. Otherwise the count function is looked up by name in the
    // board module on each call, and a missing function or a negative count also gives 0.
    if (board_ == nullptr) return 0;
    using CountFunction = decltype(&pelcore5_sim_trace_count);
    const auto count = reinterpret_cast<CountFunction>(
        tarv::platform::findFunction(board_->module(), "pelcore5_sim_trace_count"));
    return count != nullptr ? static_cast<std::size_t>(std::max(count(), 0)) : 0;
}
std::vector<tarv::host::TraceEntry> Shell::writesSince(std::size_t first) const {
    std::vector<tarv::host::TraceEntry> found;
    if (board_ == nullptr) return found;
    std::vector<tarv::host::TraceEntry> trace = board_->trace();
    // first is a position in the whole trace, as traceSize returned it. Only set entries for this
    // applet's board, or for no board, are kept.
    for (std::size_t i = first; i < trace.size(); ++i) {
        tarv::host::TraceEntry& e = trace[i];
        // Entries are moved out of the local copy of the trace.
        if (e.isSet() && (e.board == nullptr || e.board == applet_.board())) found.push_back(std::move(e));
    }
    return found;
}
bool Shell::writes(const Command& command) {
    if (board_ == nullptr) return fail("writes", "the simulated board's trace is not available");
    std::int64_t last = -1;
    // An optional count must parse as a number of 0 or more.
    if (command.size() > 1 && (!parseNumber(command[1], last) || last < 0))
        return fail(joinWords(command), "\"" + command[1] + "\" is no count");
    // Writes are counted from firstWrite_ on.
    const auto found = writesSince(firstWrite_);
    // start picks the last N. With 30 writes, "writes 5" gives start 25 and "writes 0" gives start
    // 30, so nothing is listed; an N of 30 or more lists everything.
    const std::size_t start = last >= 0 && static_cast<std::size_t>(last) < found.size()
                                  ? found.size() - static_cast<std::size_t>(last)
                                  : 0;
    out_ << found.size() << " parameter writes" << (start > 0 ? ", the last " + formatInt(last) : "")
         << ":\n";
    for (std::size_t i = start; i < found.size(); ++i) out_ << "  " << writeText(found[i]) << '\n';
    return true;
}

void Shell::showWrites(std::size_t first, std::size_t limit, bool sayNone) {
    if (board_ == nullptr) return;
    const auto found = writesSince(first);
    if (found.empty() && sayNone) out_ << "  (no parameter writes)\n";
    for (std::size_t i = 0; i < found.size() && i < limit; ++i)
        out_ << (found[i].result == 0 ? "  wrote " : "  tried ") << writeText(found[i]) << '\n';
    // Past the limit, only a count of the rest is printed: 25 writes at a limit of 20 print 20
    // lines and "... 5 more". The hint depends on whether more input follows.
    if (found.size() <= limit) return;
    out_ << "  ... " << found.size() - limit << " more"
         << (moreInputFollows_ ? " (see writes)\n"
                               : " (end the command line with '; writes' to list them all)\n");
}

bool Shell::save(const Command& command) {
    const std::string context = "save " + cut(command[1]);
    // The name is checked before the applet writes anything.
    if (!hasConfigurationSuffix(command[1]))
        return fail(context, "configuration files are named *.kxp (the applets take no other name)");
    const std::int32_t code = applet_.saveConfig(command[1].c_str());
    if (code != FG_OK) return failCode(context, code);
    out_ << "configuration saved to " << command[1] << '\n';
    // Values set in this run that the applet's files do not hold: a load does not bring them back.
    std::vector<std::string> lines;
    // The check runs only when values were set in this run and the saved file can be read;
    // otherwise the save still succeeds.
    if (setValues_.empty() || !readTextLines(command[1], lines)) return true;
    const ConfigFile saved = configFile(lines);
    std::string notKept;
    for (const Parameter& set : setValues_) {
        // A set value counts as held when the file has its name on its port.
        const bool held = std::any_of(
            saved.values.begin(), saved.values.end(),
            [&](const ConfigValue& value) { return value.key == set.name && value.port == set.port; });
        if (!held)
            notKept += (notKept.empty() ? "" : ", ") + set.name + " (port " + formatInt(set.port) + ")";
    }
    if (!notKept.empty())
        out_ << "  not in " << appletName_
             << "'s configuration files, so a load does not bring it back: " << notKept << '\n';
    return true;
}

bool Shell::load(const Command& command) {
    const std::string context = "load " + cut(command[1]);
    if (!hasConfigurationSuffix(command[1]))
        return fail(context, "configuration files are named *.kxp (the applets take no other name)");
    const std::size_t before = traceSize();
    const std::int32_t code = applet_.loadConfig(command[1].c_str());
    if (code != FG_OK) {
        // A file of another applet names it in its header.
        std::vector<std::string> lines;
        // When the file's header names another applet, the refusal says so; an unreadable file or
        // a matching name shows the plain code.
        const std::string owner = readTextLines(command[1], lines) ? configFile(lines).applet : "";
        if (!owner.empty() && owner != appletName_)
            fail(context,
                 "the file is for " + cut(owner) + ", not " + appletName_ + " (" + errorText(code) + ")");
        else
            failCode(context, code);
        showWrites(before, kWritesShown, false);
        return false;
    }
    out_ << "configuration loaded from " << command[1] << '\n';
    showWrites(before, kWritesShown, true);
    // A successful load still fails the command when some values did not take effect.
    return checkLoadedValues(command[1]);
}

bool Shell::checkLoadedValues(const std::string& path) {
    std::vector<std::string> lines;
    // Only values the file gives and the applet still reports are compared.
    if (!readTextLines(path, lines)) return true;  // the applet read it; nothing to compare with
    std::vector<std::vector<std::string>> differ;
    for (const ConfigValue& entry : configFile(lines).values) {
        const std::int32_t id = applet_.parameterIdByName(entry.key.c_str());
        // Unknown names, negative ports and ports at or past portCount_ are skipped; the port
        // bound applies only when portCount_ is above 0.
        if (id <= 0 || entry.port < 0 || (portCount_ > 0 && entry.port >= portCount_)) continue;
        const PortTree tree(applet_, entry.port);
        const ParameterNode* node = tree.nodeById(id);
        const Form form = formOf(node);
        // Values the applet keeps itself (read-only now) are saved but not loaded.
        if (isArray(form) || (node != nullptr && (node->access & 3) != 3)) continue;
        ValueBuffer inFile, now;
        if (!parseValue(node, entry.value, inFile).empty()) {
            // A double the file writes in a form the shell does not parse (none known) is not judged.
            if (form != Form::Text) continue;
        }
        if (applet_.getParameterWithType(id, now.data(), entry.port, valueTypeOf(form)) != FG_OK) continue;
        // Equal values, and doubles equal to the file's 12 digits, count as taken.
        if (sameValue(node, inFile, now) || (form == Form::Double && sameInFileDigits(inFile, now))) continue;
        differ.push_back({"  " + entry.key, "port " + formatInt(entry.port), "file " + cut(entry.value),
                          "now " + valueText(node, now)});
    }
    if (differ.empty()) return true;
    // The failure line goes through fail, and the table of differing values, one row per value,
    // goes to err_.
    fail("load " + cut(path), formatInt(differ.size()) + (differ.size() == 1 ? " value" : " values") +
                                  " of the file did not take effect:");
    printTable(err_, differ);
    return false;
}

}  // namespace applet_shell
