// The applet shell's commands: parsed from a line of text and run against one applet object on the
// simulated board. Results go to `out`, refusals to `err` naming the error code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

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

    // Runs every command of the line; false when the line or one of its commands failed. A failed command
    // does not stop the ones after it.
    bool runLine(const std::string& line);
    bool run(const Command& command);
    // True after `quit`.
    bool finished() const { return finished_; }
    // The command summary printed by `help`.
    static std::string helpText();

  private:
    struct Parameter;
    struct CommandRow;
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

    // Reports a refusal; always false.
    bool fail(const std::string& context, const std::string& reason);
    bool failCode(const std::string& context, std::int64_t code);
    // The port at command[index] (0 when absent); refuses a port the applet lacks.
    bool portArgument(const Command& command, std::size_t index, std::int32_t& port);
    // By FG name (the registry, then the port's tree) or by id.
    bool resolve(const std::string& key, std::int32_t port, Parameter& parameter);
    bool setValue(const Parameter& parameter, const std::string& value, std::int32_t port);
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
};

}  // namespace applet_shell
