// The applet shell's commands: parsed from a line of text and run against one applet object on the
// simulated board. Results go to `out`, refusals to `err` naming the error code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "format.h"
#include "tarv/host/applet.h"
#include "tarv/host/simulated_board.h"

namespace applet_shell {

using Command = std::vector<std::string>;

// Splits a line into commands at ';' and each command into words at blanks. Double quotes group a word
// (\" and \\ inside), single quotes group it literally, '#' at the start of a word ends the line. Empty
// commands are dropped. False with a message in `error` for an unterminated quote.
bool splitLine(const std::string& line, std::vector<Command>& commands, std::string& error);

class Shell {
  public:
    // `board` may be null (no trace: the writes are not shown).
    Shell(tarv::host::Applet& applet, tarv::host::SimulatedBoard* board, std::ostream& out,
          std::ostream& err);

    // Refusals name the input line they come from (0: none, the command line).
    void setInputLine(std::size_t line) { inputLine_ = line; }
    // True when later input may hold a `writes` command (standard input); otherwise a cut list of writes
    // says how to see them all in the same run.
    void setMoreInputFollows(bool follows) { moreInputFollows_ = follows; }

    // Runs every command of the line; false when the line or one of its commands failed. A failed command
    // does not stop the ones after it.
    bool runLine(const std::string& line);
    bool run(const Command& command);
    // True after `quit`.
    bool finished() const { return finished_; }
    // The command summary printed by `help`.
    static std::string helpText();
    // What `help list` adds: the columns and the legend of KIND and ACCESS.
    static std::string listLegend();

  private:
    struct Parameter {
        std::string name;
        std::int32_t id = 0;
        const ParameterNode* node = nullptr;
        std::int32_t port = 0;  // where it was set (the values a save looks for)
    };
    struct CommandRow {
        const char* name;
        const char* usage;
        const char* summary;
        std::size_t minArguments, maxArguments;
        bool (Shell::*run)(const Command&);
    };
    static const std::vector<CommandRow>& commandRows();

    bool help(const Command&);
    bool quit(const Command&);
    bool list(const Command&);
    bool get(const Command&);
    bool set(const Command&);
    bool xml(const Command&);
    bool info(const Command&);
    bool writes(const Command&);
    bool save(const Command&);
    bool load(const Command&);
    bool lut(const Command&);
    bool describe(const Command&);
    bool tree(const Command&);

    // Reports a refusal; always false.
    bool fail(const std::string& context, const std::string& reason);
    bool failCode(const std::string& context, std::int64_t code);
    // The port at command[index] (0 when absent); refuses a port the applet lacks.
    bool portArgument(const Command& command, std::size_t index, std::int32_t& port);
    // By FG name in any case (the registry, then the port's tree) or by id; an unknown name is refused
    // with the nearest names.
    bool resolve(const std::string& key, std::int32_t port, Parameter& parameter);
    bool setValue(const Parameter& parameter, const std::string& value, std::int32_t port);
    // Why a set was refused: the code, and what the node tells about it (read-only, the grid, limits, an
    // array's indexes and values), or the parameters the applet compared the value with.
    std::string refusalText(const Parameter& parameter, std::int32_t code, const ValueBuffer& typed,
                            std::int32_t port);
    // A parameter that narrows another's range, as the applet names it; limitsFollow: the other's tree
    // limits follow its value (a value within them is not refused because of it).
    struct Partner {
        std::int32_t id;
        bool limitsFollow;
        std::string name;
    };
    struct Partners {
        std::vector<Partner> list;
        bool refusedLastSet = false;  // the last set of the id on the port was refused by a partner
    };
    static constexpr std::int32_t kMaxPartners = 32;
    Partners partners(std::int32_t id, std::int32_t port);
    // "FG_X (now 3), FG_Y (now 1)": the partners whose limitsFollow is `following`, with their values.
    std::string partnerValues(const std::vector<Partner>& partners, std::int32_t port, bool following);
    // The grid the applet rounds the id's values to on the port (its grid query); no step without one.
    Grid gridOf(std::int32_t id, std::int32_t port);
    // The applet's description of a parameter (its description query); empty when it gives none.
    std::string description(const std::string& name, std::int32_t port);
    // Compares the values of a configuration file with those read after its load; false when any
    // differs (each listed).
    bool checkLoadedValues(const std::string& path);
    // The value as text, or false with the refusal code.
    bool readValue(const Parameter& parameter, std::int32_t port, std::string& text, std::int32_t& code);
    std::vector<tarv::host::TraceEntry> writesSince(std::size_t first) const;
    std::size_t traceSize() const;
    // Lists the writes from trace entry `first` on, at most `limit`; `sayNone` tells when there are none.
    void showWrites(std::size_t first, std::size_t limit, bool sayNone);

    tarv::host::Applet& applet_;
    tarv::host::SimulatedBoard* board_;
    std::ostream& out_;
    std::ostream& err_;
    bool finished_ = false;
    // The applet's camera ports as Info gives them; 0 when it does not (no port is refused then).
    std::int32_t portCount_ = 0;
    std::string portsText_;  // "Brelmont has ports 0 to 3"
    std::string appletName_ = "the applet";
    std::size_t inputLine_ = 0;
    bool moreInputFollows_ = false;
    // The trace's length when the shell started: `writes` lists what the commands caused, not start-up.
    std::size_t firstWrite_ = 0;
    // Every parameter set in this run, once per port.
    std::vector<Parameter> setValues_;
};

}  // namespace applet_shell
