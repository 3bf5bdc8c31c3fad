// The shell's command table (usage, summary, argument counts and body of each command), the splitting of a
// line into commands, and the resolution of a typed parameter name through the name index.
#include "commands.h"

#include "name_index.h"
#include "shell_support.h"
#include "tarv/abi/errors.h"
#include "tarv/platform/platform.h"

namespace applet_shell {

using tarv::platform::formatInt;

// The commands in the order `help` lists them.
const std::vector<Shell::CommandRow>& Shell::commandRows() {
    // Built once, on the first call. The order here is both the order `help` prints and the order
    // `run` searches; the argument counts exclude the command word, and SIZE_MAX gives `list` any
    // number of name parts.
    static const std::vector<CommandRow> rows = {
        {"list", "list [port] [name-part ...]",
         "the parameters of a port (default 0): name, id, kind, access, value, limits;\n"
         "      with name parts (any case), only the parameters whose FG name contains one of them;\n"
         "      help list explains the columns",
         0, SIZE_MAX, &Shell::list},
        {"describe", "describe <name|id> [port]",
         "a parameter in full: description, category, kind, access, value, limits, the grid the\n"
         "      applet rounds a value to, unit, the parameters the applet checks it against or its\n"
         "      limits follow, every enumeration entry",
         1, 2, &Shell::describe},
        {"tree", "tree [port]", "the categories of a port and the parameters in each", 0, 1, &Shell::tree},
        {"get", "get <name|id> [port]", "a parameter's value", 1, 2, &Shell::get},
        {"set", "set <name|id> <value> [port]",
         "sets a parameter, shows the value the applet kept (read back) and the writes it caused;\n"
         "      the value is read in the parameter's form: integer (decimal or 0x...), number, text,\n"
         "      an enumeration entry's name (any case) or value, index=value for one element of an\n"
         "      integer array",
         2, 3, &Shell::set},
        {"xml", "xml [port]", "the GenApi XML document of a port", 0, 1, &Shell::xml},
        {"info", "info",
         "the applet's Info answers: name, versions, description, category, tags, ports, sizes", 0, 0,
         &Shell::info},
        {"writes", "writes [count]",
         "the parameter writes the commands of this run caused (or the last count)", 0, 1, &Shell::writes},
        {"save", "save <file.kxp>", "saves the configuration of every port (the name must contain .kxp)", 1,
         1, &Shell::save},
        {"load", "load <file.kxp>",
         "loads a configuration file, shows the writes it caused and lists the values of the file\n"
         "      that did not take effect (then it fails)",
         1, 1, &Shell::load},
        {"lut", "lut <file> [port]",
         "loads a lookup-table file into a port's table (FG_LUT_CUSTOM_FILE, then FG_LUT_TYPE\n"
         "      custom) after reading it as the applet does: what each table takes (nrOfElements\n"
         "      entries of its section), or what is missing",
         1, 2, &Shell::lut},
        {"help", "help [command]", "this text, or one command's (help list explains list's columns)", 0, 1,
         &Shell::help},
        {"quit", "quit", "ends the shell (so does the end of the input)", 0, 0, &Shell::quit},
    };
    return rows;
}

// One pass over the characters, building a word and a command at a time. For example `set FG_X "a
// b"; get FG_X # note` gives [set, FG_X, a b] and [get, FG_X].
bool splitLine(const std::string& line, std::vector<Command>& commands, std::string& error) {
    commands.clear();
    Command current;
    std::string word;
    // Kept apart from word.empty() so that a quoted "" still yields an empty word.
    bool inWord = false;
    // Runs of blanks add nothing, because a word is pushed only when one was started.
    const auto endWord = [&] {
        if (inWord) current.push_back(word);
        word.clear();
        inWord = false;
    };
    const auto endCommand = [&] {
        endWord();
        // Empty commands, such as those from ";;" or a line of only blanks, are dropped.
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
                // Only inside double quotes, and only before '"' or '\\', does a backslash escape;
                // any other backslash is kept as it is.
                if (c == '"' && line[j] == '\\' && j + 1 < line.size() &&
                    (line[j + 1] == '"' || line[j + 1] == '\\')) {
                    ++j;
                }
                word += line[j];
            }
            if (j == line.size()) {
                error = std::string("unterminated ") + (c == '"' ? "double" : "single") + " quote";
                // Clears the commands already split, so a bad line runs nothing.
                commands.clear();
                return false;
            }
            // Leaves i on the closing quote, which the loop's ++i steps past.
            i = j;
        } else {
            inWord = true;
            word += c;
        }
    }
    // Flushes the last word and command, since a line need not end with ';' or a blank.
    endCommand();
    return true;
}

std::string Shell::listLegend() {
    return "Columns of list:\n"
           "  NAME    the FG name (parameters are named in any case, or by ID)\n"
           "  KIND    the value's form: uint32, int32, uint64, int64, double, enum, text, uint32[], "
           "double[];\n"
           "          - : the applet has no tree node for it (read and set as a 32-bit integer, no limits)\n"
           "  ACCESS  r readable, w writable, - not; sdk: the applet marks it to be handed to the SDK\n"
           "          (bit 2 of the node's access, no meaning for the shell)\n"
           "  VALUE   the value read now; enumerations give the entry and its number\n"
           "  LIMITS  min..max as the applet's tree gives them now, each bound printed exactly (set takes\n"
           "          it as printed; other parameters' values may still narrow what the applet accepts),\n"
           "          with the step when values must lie on a grid, and \", kept on a grid of K: A..B\" "
           "where\n"
           "          the applet rounds a value to multiples of K itself (A..B: the values it keeps now);\n"
           "          \"read-only\" where the value is not writable and lies outside them; enumerations\n"
           "          show their first entries and their count (describe shows all)\n";
}

std::string Shell::helpText() {
    std::string text = "Commands (separate several with ';'; quote words with blanks in \"...\"):\n";
    // Built from the command table, so each usage and summary shown matches what `run` checks.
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
    // Recorded before anything else the shell does, so `writes` leaves out the writes that came
    // before the shell started.
    firstWrite_ = traceSize();
    const auto infoFunction = applet_.exports().Info;
    // Without an Info function the defaults stay: no port check and the name "the applet".
    if (infoFunction == nullptr) return;
    const void* name = nullptr;
    // The name is taken only when the query succeeds and gives a non-null text.
    if (infoFunction(kInfoName, 0, 0, nullptr, &name) == FG_OK && name != nullptr)
        appletName_ = static_cast<const char*>(name);
    // The port count comes back as the query's return value; zero or a negative code leaves
    // portCount_ at 0.
    const std::int32_t count = infoFunction(kInfoPortCount, 0, 0, nullptr, nullptr);
    if (count <= 0) return;  // an applet that does not say leaves the ports to its own checks
    portCount_ = count;
    // A count of 1 gives "... has port 0 only", 2 gives "... has ports 0 and 1", and 4 gives "...
    // has ports 0 to 3".
    portsText_ = appletName_ + (count == 1   ? " has port 0 only"
                                : count == 2 ? " has ports 0 and 1"
                                             : " has ports 0 to " + formatInt(count - 1));
}

bool Shell::runLine(const std::string& line) {
    std::vector<Command> commands;
    std::string error;
    // A line that cannot be split is reported under the context "input" and none of its commands
    // run.
    if (!splitLine(line, commands, error)) return fail("input", error);
    bool ok = true;
    for (const Command& command : commands) {
        // After `quit`, the rest of the commands on the line are skipped.
        if (finished_) break;
        // `run` comes first, so a command still runs after an earlier one failed; ok only
        // remembers the failure.
        ok = run(command) && ok;
    }
    return ok;
}

bool Shell::run(const Command& command) {
    if (command.empty()) return true;
    for (const CommandRow& row : commandRows()) {
        // Command names are matched exactly and case-sensitively.
        if (command[0] != row.name) continue;
        const std::size_t arguments = command.size() - 1;
        // A wrong argument count is refused with the row's usage and the command's own words; the
        // command body never runs.
        if (arguments < row.minArguments || arguments > row.maxArguments)
            return fail(joinWords(command), std::string("usage: ") + row.usage);
        // Calls the command's member function on this shell through the table's pointer.
        return (this->*row.run)(command);
    }
    // An unknown command word is shortened by cut before it is echoed.
    return fail(cut(command[0]), "unknown command (try help)");
}

bool Shell::fail(const std::string& context, const std::string& reason) {
    out_.flush();  // keeps results and refusals in order when both go to one terminal or file
    // Lines are counted from 1; 0 means the command line, where no line prefix is printed.
    if (inputLine_ > 0) err_ << "line " << inputLine_ << ": ";
    err_ << context << ": " << reason << '\n';
    return false;
}

bool Shell::failCode(const std::string& context, std::int64_t code) {
    return fail(context, errorText(code));
}

bool Shell::portArgument(const Command& command, std::size_t index, std::int32_t& port) {
    // An absent port argument means port 0 and counts as success.
    port = 0;
    if (index >= command.size()) return true;
    std::int64_t value = 0;
    // The port must be a number from 0 to INT32_MAX; hex is accepted, since parseNumber reads the
    // text.
    if (!parseNumber(command[index], value) || value < 0 || value > INT32_MAX)
        return fail(joinWords(command), "\"" + cut(command[index]) + "\" is no port number");
    port = static_cast<std::int32_t>(value);
    // The upper bound is checked only when Info gave a port count; otherwise any non-negative port
    // passes.
    if (portCount_ > 0 && port >= portCount_)
        return fail(joinWords(command), "no port " + formatInt(port) + "; " + portsText_);
    return true;
}

bool Shell::resolve(const std::string& key, std::int32_t port, Parameter& parameter) {
    // The tree is built for the given port on every call, so its nodes and limits reflect the
    // applet's state at that moment.
    const PortTree tree(applet_, port);
    std::int64_t number = 0;
    const auto rows = registry(applet_);
    // A key that reads as a number is always taken as an id, so a name made only of digits cannot
    // be looked up by name.
    if (parseNumber(key, number)) {
        if (number < INT32_MIN || number > INT32_MAX) return fail(cut(key), "no parameter id");
        parameter.id = static_cast<std::int32_t>(number);
        // No break here, so when several registry rows share the id, the last one's name is used.
        for (const auto& row : rows)
            if (row.second == parameter.id) parameter.name = row.first;
        parameter.node = tree.nodeById(parameter.id);
        // An id is accepted even when neither the registry nor the tree knows it; the name then
        // falls back to the node's FG name, or to "id N".
        if (parameter.name.empty())
            parameter.name = parameter.node && parameter.node->fgName ? parameter.node->fgName : "id " + key;
        return true;
    }
    // The applet's exact-name lookup comes first; a result of 0 or less means it did not find the
    // name.
    std::int32_t id = applet_.parameterIdByName(key.c_str());
    parameter.name = key;
    if (id <= 0) {
        // The registry's own spelling of a name typed in another case.
        for (const auto& row : rows) {
            if (equalIgnoringCase(key, row.first.c_str())) {
                parameter.name = row.first;
                id = row.second;
                break;
            }
        }
    }
    // A registry parameter may have no tree node, in which case node stays null and the value is
    // handled as a 32-bit integer.
    if (id > 0) {
        parameter.id = id;
        parameter.node = tree.nodeById(id);
        return true;
    }
    // Nodes outside the registry (direct register access) are found by their FG name in the tree.
    if ((parameter.node = tree.byName(key)) != nullptr) {
        parameter.id = parameter.node->id;
        parameter.name = parameter.node->fgName;
        return true;
    }
    // The nearest names: few edits away, or holding what was typed.
    std::vector<std::string> names;
    // Both registry and tree names are offered as candidates, so a name may appear twice in the
    // list passed to nearestNames.
    for (const auto& row : rows) names.push_back(row.first);
    for (const auto& item : tree.items())
        if (item.node->fgName != nullptr) names.push_back(item.node->fgName);
    constexpr std::size_t kSuggestions = 3;
    const std::vector<std::string> near = nearestNames(key, names, kSuggestions);
    // A negative code from the applet's lookup is reported as it came; otherwise the refusal is
    // FG_ERR_INVALID_PARAMETER.
    std::string reason = errorText(id < 0 ? id : FG_ERR_INVALID_PARAMETER);
    for (std::size_t i = 0; i < near.size(); ++i) {
        // Three suggestions read "; did you mean A, B or C?", two read "A or B", and one reads
        // just "A".
        reason += i == 0 ? "; did you mean " : i + 1 == near.size() ? " or " : ", ";
        reason += near[i];
    }
    if (!near.empty()) reason += "?";
    return fail("no parameter " + cut(key), reason);
}

}  // namespace applet_shell
