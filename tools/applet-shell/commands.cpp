#include "commands.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "format.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/platform/platform.h"

namespace applet_shell {
namespace {

using tarv::platform::formatInt;

// Info queries the shell shows: texts first, then sizes of embedded data.
struct InfoText {
    std::int32_t query;
    const char* label;
};
constexpr std::int32_t kInfoName = 4176;
constexpr InfoText kInfoTexts[] = {{kInfoName, "name"},   {4192, "version"},  {4208, "full version"},
                                   {4096, "description"}, {4112, "category"}, {4128, "tags"}};
constexpr InfoText kInfoSizes[] = {{1042, "hardware-applet image"}, {1041, "icon"}};
// Info's answer of the applet's number of camera ports (ports are the DMA indexes 0 to count - 1).
constexpr std::int32_t kInfoPortCount = 4608;

// Arrays are read whole up to this many entries.
constexpr std::int32_t kMaxArrayRead = 1 << 16;
// Writes shown after a set or load; `writes` shows them all.
constexpr std::size_t kWritesShown = 20;
// Trees deeper than this are taken as broken (a cycle) and not walked further.
constexpr int kMaxTreeDepth = 64;

bool parseNumber(const std::string& text, std::int64_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// The value nodes of a port's tree (every root, every category below it).
void collectNodes(const ParameterNode* node, int depth, std::vector<const ParameterNode*>& nodes) {
    if (node == nullptr || depth > kMaxTreeDepth) return;
    if (node->kind != PARAMETER_NODE_CATEGORY) {
        nodes.push_back(node);
        return;
    }
    const auto& category = node->value.category;
    for (std::int32_t i = 0; category.children != nullptr && i < category.childCount; ++i)
        collectNodes(category.children[i], depth + 1, nodes);
}

class PortTree {
  public:
    PortTree(tarv::host::Applet& applet, std::int32_t port) {
        int roots = 0;
        for (const ParameterNode* root = applet.parameterInfo(port); root != nullptr && roots < 1 << 16;
             root = root->next, ++roots) {
            collectNodes(root, 0, nodes_);
        }
    }
    const ParameterNode* byId(std::int32_t id) const {
        for (const ParameterNode* node : nodes_)
            if (node->id == id) return node;
        return nullptr;
    }
    const ParameterNode* byName(const std::string& name) const {
        for (const ParameterNode* node : nodes_)
            if (node->fgName != nullptr && name == node->fgName) return node;
        return nullptr;
    }

  private:
    std::vector<const ParameterNode*> nodes_;
};

// The registry: FG name and id of every parameter, in the applet's order.
std::vector<std::pair<std::string, std::int32_t>> registry(tarv::host::Applet& applet) {
    std::vector<std::pair<std::string, std::int32_t>> rows;
    const std::int32_t count = applet.nrOfParameter();
    for (std::int32_t i = 0; i < count; ++i) {
        const char* name = applet.parameterName(i);
        rows.emplace_back(name != nullptr ? name : "", applet.parameterId(i));
    }
    return rows;
}

std::string joinWords(const Command& command) {
    std::string text;
    for (const std::string& word : command) text += (text.empty() ? "" : " ") + word;
    return text;
}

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
            if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size() + 2, ' ');
        }
        out << line << '\n';
    }
}

}  // namespace

struct Shell::Parameter {
    std::string name;
    std::int32_t id = 0;
    const ParameterNode* node = nullptr;
};

struct Shell::CommandRow {
    const char* name;
    const char* usage;
    const char* summary;
    std::size_t minArguments, maxArguments;
    bool (Shell::*run)(const Command&);
};

// The commands in the order `help` lists them.
const std::vector<Shell::CommandRow>& Shell::commandRows() {
    static const std::vector<CommandRow> rows = {
        {"list", "list [port] [name-part ...]",
         "the parameters of a port (default 0): name, id, kind, access, value, limits;\n"
         "      with name parts, only the parameters whose FG name contains one of them",
         0, SIZE_MAX, &Shell::list},
        {"get", "get <name|id> [port]", "a parameter's value", 1, 2, &Shell::get},
        {"set", "set <name|id> <value> [port]",
         "sets a parameter and shows the writes it caused; the value is read in the parameter's form:\n"
         "      integer (decimal or 0x...), number, text, an enumeration entry's name or value,\n"
         "      index=value for one element of an integer array",
         2, 3, &Shell::set},
        {"xml", "xml [port]", "the GenApi XML document of a port", 0, 1, &Shell::xml},
        {"info", "info", "the applet's Info answers: name, versions, description, category, tags, sizes", 0,
         0, &Shell::info},
        {"writes", "writes [count]", "the parameter writes the applet made so far (or the last count)", 0, 1,
         &Shell::writes},
        {"save", "save <file>", "saves the configuration of every port (the file name must contain .kxp)", 1,
         1, &Shell::save},
        {"load", "load <file>", "loads a configuration file (*.kxp) and shows the writes it caused", 1, 1,
         &Shell::load},
        {"lut", "lut <file> [port]",
         "loads a lookup-table file (sets FG_LUT_CUSTOM_FILE, then FG_LUT_TYPE custom)", 1, 2, &Shell::lut},
        {"help", "help", "this text", 0, 0, &Shell::help},
        {"quit", "quit", "ends the shell (so does the end of the input)", 0, 0, &Shell::quit},
    };
    return rows;
}

bool splitLine(const std::string& line, std::vector<Command>& commands, std::string& error) {
    commands.clear();
    Command current;
    std::string word;
    bool inWord = false;
    const auto endWord = [&] {
        if (inWord) current.push_back(word);
        word.clear();
        inWord = false;
    };
    const auto endCommand = [&] {
        endWord();
        if (!current.empty()) commands.push_back(current);
        current.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            endWord();
        } else if (c == ';') {
            endCommand();
        } else if (c == '#' && !inWord) {
            break;
        } else if (c == '"' || c == '\'') {
            inWord = true;
            std::size_t j = i + 1;
            for (; j < line.size() && line[j] != c; ++j) {
                if (c == '"' && line[j] == '\\' && j + 1 < line.size() &&
                    (line[j + 1] == '"' || line[j + 1] == '\\')) {
                    ++j;
                }
                word += line[j];
            }
            if (j == line.size()) {
                error = std::string("unterminated ") + (c == '"' ? "double" : "single") + " quote";
                commands.clear();
                return false;
            }
            i = j;
        } else {
            inWord = true;
            word += c;
        }
    }
    endCommand();
    return true;
}

std::string Shell::helpText() {
    std::string text = "Commands (separate several with ';'; quote words with blanks in \"...\"):\n";
    for (const CommandRow& row : commandRows())
        text += "  " + std::string(row.usage) + "\n      " + row.summary + "\n";
    text +=
        "Parameters are named by FG name (as listed) or by id; ports are numbered from 0, and a port the\n"
        "applet lacks is refused. Refusals name the error code; the exit code is 1 when a command failed,\n"
        "2 when the applet could not be opened or the options are wrong.\n";
    return text;
}

Shell::Shell(tarv::host::Applet& applet, tarv::host::SimulatedBoard* board, std::ostream& out,
             std::ostream& err)
    : applet_(applet), board_(board), out_(out), err_(err) {
    const auto infoFunction = applet_.exports().Info;
    if (infoFunction == nullptr) return;
    const std::int32_t count = infoFunction(kInfoPortCount, 0, 0, nullptr, nullptr);
    if (count <= 0) return;  // an applet that does not say leaves the ports to its own checks
    portCount_ = count;
    const void* name = nullptr;
    const std::string appletName = infoFunction(kInfoName, 0, 0, nullptr, &name) == FG_OK && name != nullptr
                                       ? static_cast<const char*>(name)
                                       : "the applet";
    portsText_ = appletName + (count == 1   ? " has port 0 only"
                               : count == 2 ? " has ports 0 and 1"
                                            : " has ports 0 to " + formatInt(count - 1));
}

bool Shell::runLine(const std::string& line) {
    std::vector<Command> commands;
    std::string error;
    if (!splitLine(line, commands, error)) return fail("input", error);
    bool ok = true;
    for (const Command& command : commands) {
        if (finished_) break;
        ok = run(command) && ok;
    }
    return ok;
}

bool Shell::run(const Command& command) {
    if (command.empty()) return true;
    for (const CommandRow& row : commandRows()) {
        if (command[0] != row.name) continue;
        const std::size_t arguments = command.size() - 1;
        if (arguments < row.minArguments || arguments > row.maxArguments)
            return fail(joinWords(command), std::string("usage: ") + row.usage);
        return (this->*row.run)(command);
    }
    return fail(command[0], "unknown command (try help)");
}

bool Shell::fail(const std::string& context, const std::string& reason) {
    out_.flush();  // keeps results and refusals in order when both go to one terminal or file
    err_ << context << ": " << reason << '\n';
    return false;
}

bool Shell::failCode(const std::string& context, std::int64_t code) {
    return fail(context, errorText(code));
}

bool Shell::portArgument(const Command& command, std::size_t index, std::int32_t& port) {
    port = 0;
    if (index >= command.size()) return true;
    std::int64_t value = 0;
    if (!parseNumber(command[index], value) || value < 0 || value > INT32_MAX)
        return fail(joinWords(command), "\"" + command[index] + "\" is no port number");
    port = static_cast<std::int32_t>(value);
    if (portCount_ > 0 && port >= portCount_)
        return fail(joinWords(command), "no port " + formatInt(port) + "; " + portsText_);
    return true;
}

bool Shell::resolve(const std::string& key, std::int32_t port, Parameter& parameter) {
    const PortTree tree(applet_, port);
    std::int64_t number = 0;
    if (parseNumber(key, number)) {
        if (number < INT32_MIN || number > INT32_MAX) return fail(key, "no parameter id");
        parameter.id = static_cast<std::int32_t>(number);
        for (const auto& row : registry(applet_))
            if (row.second == parameter.id) parameter.name = row.first;
        parameter.node = tree.byId(parameter.id);
        if (parameter.name.empty())
            parameter.name = parameter.node && parameter.node->fgName ? parameter.node->fgName : "id " + key;
        return true;
    }
    parameter.name = key;
    const std::int32_t id = applet_.parameterIdByName(key.c_str());
    if (id > 0) {
        parameter.id = id;
        parameter.node = tree.byId(id);
        return true;
    }
    // Nodes outside the registry (direct register access) are found by their FG name in the tree.
    if ((parameter.node = tree.byName(key)) != nullptr) {
        parameter.id = parameter.node->id;
        return true;
    }
    return fail("no parameter " + key, errorText(id < 0 ? id : FG_ERR_INVALID_PARAMETER));
}

bool Shell::readValue(const Parameter& parameter, std::int32_t port, std::string& text, std::int32_t& code) {
    const Form form = formOf(parameter.node);
    if (!isArray(form)) {
        ValueBuffer value;
        code = applet_.getParameterWithType(parameter.id, value.data(), port, valueTypeOf(form));
        if (code == FG_OK) text = valueText(parameter.node, value);
        return code == FG_OK;
    }
    const bool doubles = form == Form::ArrayDouble;
    const std::int32_t count =
        doubles ? parameter.node->value.doubleArray.count : parameter.node->value.int32Array.count;
    if (count <= 0 || count > kMaxArrayRead) {
        code = FG_ERR_INVALID_PARAMETER;
        return false;
    }
    std::vector<std::uint64_t> values(static_cast<std::size_t>(count));  // room for either element size
    BlockAccess block{doubles ? BLOCK_ELEMENT_DOUBLE : BLOCK_ELEMENT_UINT32, 0,
                      static_cast<std::uint32_t>(count), values.data()};
    code = applet_.getParameterWithType(parameter.id, &block, port, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    if (code != FG_OK) return false;
    text = formatInt(count) + " entries:";
    for (std::int32_t i = 0; i < count; ++i) {
        if (i % 16 == 0) text += "\n  [" + formatInt(i) + "]";
        if (doubles) {
            double d = 0;
            std::memcpy(&d, reinterpret_cast<const unsigned char*>(values.data()) + i * sizeof d, sizeof d);
            text += " " + tarv::platform::formatDouble(d, 12);
        } else {
            std::uint32_t v = 0;
            std::memcpy(&v, reinterpret_cast<const unsigned char*>(values.data()) + i * sizeof v, sizeof v);
            text += " " + tarv::platform::formatUInt64(v);
        }
    }
    return true;
}

bool Shell::help(const Command&) {
    out_ << helpText();
    return true;
}

bool Shell::quit(const Command&) {
    finished_ = true;
    return true;
}

bool Shell::list(const Command& command) {
    // An optional port first, then the parts of names to show (all when there are none).
    std::int64_t number = 0;
    const std::size_t firstPart = command.size() > 1 && parseNumber(command[1], number) ? 2 : 1;
    std::int32_t port = 0;
    if (firstPart == 2 && !portArgument(command, 1, port)) return false;
    const std::vector<std::string> parts(command.begin() + static_cast<std::ptrdiff_t>(firstPart),
                                         command.end());
    const std::int32_t count = applet_.nrOfParameter();
    if (count < 0) return failCode("list", count);
    const PortTree tree(applet_, port);
    std::vector<std::vector<std::string>> rows = {{"NAME", "ID", "KIND", "ACCESS", "VALUE", "LIMITS"}};
    for (const auto& [name, id] : registry(applet_)) {
        if (!parts.empty() &&
            std::none_of(parts.begin(), parts.end(), [&name = name](const std::string& part) {
                return name.find(part) != std::string::npos;
            })) {
            continue;
        }
        const Parameter parameter{name, id, tree.byId(id)};
        std::string value;
        std::int32_t code = FG_OK;
        if (parameter.node != nullptr && (parameter.node->access & 1) == 0) {
            value = "(not readable)";
        } else if (isArray(formOf(parameter.node))) {
            value = "(array)";
        } else if (!readValue(parameter, port, value, code)) {
            value = errorText(code);
        }
        rows.push_back({name, formatInt(id), kindName(parameter.node),
                        parameter.node ? accessText(parameter.node->access) : "", value,
                        limitsText(parameter.node)});
    }
    out_ << "port " << port << ": ";
    if (!parts.empty()) out_ << rows.size() - 1 << " of ";
    out_ << count << (count == 1 ? " parameter" : " parameters") << ":\n";
    printTable(out_, rows);
    return true;
}

bool Shell::get(const Command& command) {
    std::int32_t port = 0;
    Parameter parameter;
    if (!portArgument(command, 2, port) || !resolve(command[1], port, parameter)) return false;
    std::string text;
    std::int32_t code = FG_OK;
    const std::string context = "get " + parameter.name + " on port " + formatInt(port);
    if (!readValue(parameter, port, text, code)) return failCode(context, code);
    out_ << parameter.name << " = " << text << '\n';
    return true;
}

bool Shell::setValue(const Parameter& parameter, const std::string& value, std::int32_t port) {
    const std::string context = "set " + parameter.name + " on port " + formatInt(port);
    ValueBuffer buffer;
    const std::string error = parseValue(parameter.node, value, buffer);
    if (!error.empty()) return fail(context, error);
    const std::size_t before = traceSize();
    const std::int32_t code = applet_.setParameterWithType(parameter.id, buffer.data(), port,
                                                           setValueTypeOf(formOf(parameter.node)));
    if (code != FG_OK) {
        fail(context, errorText(code));
        showWrites(before, kWritesShown, false);
        return false;
    }
    out_ << parameter.name << " set to " << value << " on port " << port << '\n';
    showWrites(before, kWritesShown, true);
    return true;
}

bool Shell::set(const Command& command) {
    std::int32_t port = 0;
    Parameter parameter;
    if (!portArgument(command, 3, port) || !resolve(command[1], port, parameter)) return false;
    return setValue(parameter, command[2], port);
}

bool Shell::lut(const Command& command) {
    std::int32_t port = 0;
    Parameter parameter;
    if (!portArgument(command, 2, port) || !resolve("FG_LUT_CUSTOM_FILE", port, parameter)) return false;
    // The file name goes as a text, also where the applet has no tree node for it.
    ParameterNode textNode{};
    textNode.kind = PARAMETER_NODE_STRING;
    if (parameter.node == nullptr) parameter.node = &textNode;
    if (formOf(parameter.node) != Form::Text)
        return fail("lut", "FG_LUT_CUSTOM_FILE is no text parameter in this applet");
    if (!setValue(parameter, command[1], port)) return false;
    // The file is loaded only while the table type is custom (LUT_TYPE_CUSTOM, 0): switching to it
    // loads the file just named.
    if (applet_.parameterIdByName("FG_LUT_TYPE") <= 0) return true;
    Parameter type;
    return resolve("FG_LUT_TYPE", port, type) && setValue(type, "0", port);
}

bool Shell::xml(const Command& command) {
    std::int32_t port = 0;
    if (!portArgument(command, 1, port)) return false;
    const std::string context = "xml of port " + formatInt(port);
    // The buffer protocol: a null buffer asks for the length (text and its NUL), then the text.
    std::uint64_t length = 0;
    std::int32_t code = applet_.parameterInfoXml(port, nullptr, &length);
    if (code != FG_OK) return failCode(context, code);
    constexpr std::uint64_t kMaxLength = std::uint64_t{1} << 30;
    if (length == 0 || length > kMaxLength) return fail(context, "implausible length " + formatInt(length));
    std::string text(static_cast<std::size_t>(length), '\0');
    code = applet_.parameterInfoXml(port, text.data(), &length);
    if (code != FG_OK) return failCode(context, code);
    text.resize(strnlen(text.data(), text.size()));
    out_ << text;
    if (!text.empty() && text.back() != '\n') out_ << '\n';
    return true;
}

bool Shell::info(const Command&) {
    const auto infoFunction = applet_.exports().Info;
    if (infoFunction == nullptr) return failCode("info", FG_ERR_NOT_AVAILABLE);
    std::vector<std::vector<std::string>> rows;
    for (const InfoText& q : kInfoTexts) {
        const void* text = nullptr;
        const std::int32_t code = infoFunction(q.query, 0, 0, nullptr, &text);
        rows.push_back({std::string(q.label) + ":", code == FG_OK && text != nullptr
                                                        ? static_cast<const char*>(text)
                                                        : "(not answered: " + errorText(code) + ")"});
    }
    for (const InfoText& q : kInfoSizes) {
        std::uint64_t size = 0;
        const void* data = nullptr;
        const std::int32_t code = infoFunction(q.query, 0, 0, &size, &data);
        rows.push_back({std::string(q.label) + ":", code == FG_OK
                                                        ? tarv::platform::formatUInt64(size) + " bytes"
                                                        : "(not answered: " + errorText(code) + ")"});
    }
    printTable(out_, rows);
    return true;
}

std::size_t Shell::traceSize() const {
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
    for (std::size_t i = first; i < trace.size(); ++i) {
        tarv::host::TraceEntry& e = trace[i];
        if (e.isSet() && (e.board == nullptr || e.board == applet_.board())) found.push_back(std::move(e));
    }
    return found;
}

void Shell::showWrites(std::size_t first, std::size_t limit, bool sayNone) {
    if (board_ == nullptr) return;
    const auto found = writesSince(first);
    if (found.empty() && sayNone) out_ << "  (no parameter writes)\n";
    for (std::size_t i = 0; i < found.size() && i < limit; ++i)
        out_ << (found[i].result == 0 ? "  wrote " : "  tried ") << writeText(found[i]) << '\n';
    if (found.size() > limit) out_ << "  ... " << found.size() - limit << " more (see writes)\n";
}

bool Shell::writes(const Command& command) {
    if (board_ == nullptr) return fail("writes", "the simulated board's trace is not available");
    std::int64_t last = -1;
    if (command.size() > 1 && (!parseNumber(command[1], last) || last < 0))
        return fail(joinWords(command), "\"" + command[1] + "\" is no count");
    const auto found = writesSince(0);
    const std::size_t start = last >= 0 && static_cast<std::size_t>(last) < found.size()
                                  ? found.size() - static_cast<std::size_t>(last)
                                  : 0;
    out_ << found.size() << " parameter writes" << (start > 0 ? ", the last " + formatInt(last) : "")
         << ":\n";
    for (std::size_t i = start; i < found.size(); ++i) out_ << "  " << writeText(found[i]) << '\n';
    return true;
}

bool Shell::save(const Command& command) {
    const std::int32_t code = applet_.saveConfig(command[1].c_str());
    if (code != FG_OK) return failCode("save " + command[1], code);
    out_ << "configuration saved to " << command[1] << '\n';
    return true;
}

bool Shell::load(const Command& command) {
    const std::size_t before = traceSize();
    const std::int32_t code = applet_.loadConfig(command[1].c_str());
    if (code != FG_OK) {
        failCode("load " + command[1], code);
        showWrites(before, kWritesShown, false);
        return false;
    }
    out_ << "configuration loaded from " << command[1] << '\n';
    showWrites(before, kWritesShown, true);
    return true;
}

}  // namespace applet_shell
