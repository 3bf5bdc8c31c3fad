// applet-shell: opens an applet library on the simulated board and runs commands against it, from the
// arguments or, without any, from standard input.
#include <unistd.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <string>

#include "applet_choice.h"
#include "commands.h"
#include "format.h"
#include "tarv/host/applet.h"
#include "tarv/host/applet_library.h"
#include "tarv/host/simulated_board.h"
#include "tarv/platform/platform.h"

namespace {

// A command that fails exits with 1; bad options, an applet that cannot be found, loaded or
// started exit with 2.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// Board handles are tokens: each --board number selects its own simulated board.
constexpr int kBoardCount = 16;
// Only the addresses of these bytes are used, as board handles: each board number passes a
// distinct address to Applet::start.
char boardTokens[kBoardCount];

std::string usage() {
    return "usage: applet-shell [--applet <name|file>] [--board <0..15>] [command ...]\n"
           "       applet-shell --help | --version\n"
           "Opens an applet on the simulated board by name, in any case (default Brelmont), or a library\n"
           "by its path (a value with a folder or ending in .so or .dll), on the simulated board of the\n"
           "given number (default 0). The applets are\n" +
           applet_shell::appletNameList() +
           ".\nThe command words given as arguments are read as one line; without any, commands are read\n"
           "from standard input, one line at a time (refusals then name the line).\n\n";
}

// Empty on purpose: its address lets modulePathOf find the module this program was loaded from.
void locateSelf() {}

// Where the build puts the applets: <folder of this program>/<APPLET_SHELL_LIBRARY_FOLDER>.
std::string libraryFolder() {
    const auto self = tarv::platform::modulePathOf(reinterpret_cast<const void*>(&locateSelf));
    // Falls back to the current folder when the program's own path cannot be found.
    const std::string directory = self ? self->directory : ".";
    const std::string relative = APPLET_SHELL_LIBRARY_FOLDER;
    return relative.empty() ? directory : tarv::platform::joinPath(directory, relative);
}

int usageError(const std::string& message) {
    std::cerr << "applet-shell: " << message << "\n" << usage();
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    std::string appletChoice = "Brelmont";
    int boardNumber = 0;
    int first = 1;
    // Options are read until the first argument that is not one; afterwards first indexes the
    // first command word, or equals argc when there are none.
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--") {
            ++first;
            break;
        }
        if (option == "--help" || option == "-h") {
            std::cout << usage() << applet_shell::Shell::helpText();
            return 0;
        }
        if (option == "--version") {
            std::cout << "applet-shell " << APPLET_SHELL_VERSION << '\n';
            return 0;
        }
        // Any argument not starting with "--" begins the commands, so a single-dash word other
        // than -h is taken as a command.
        if (option.rfind("--", 0) != 0) break;
        if (option != "--applet" && option != "--board")
            return usageError("unknown option " + applet_shell::cut(option));
        if (first + 1 >= argc) return usageError(option + " needs a value");
        const std::string value = argv[++first];
        if (option == "--applet") {
            appletChoice = value;
        } else if (option == "--board") {
            const auto result = std::from_chars(value.data(), value.data() + value.size(), boardNumber);
            // The whole text must be digits within 0..15: "3x" leaves characters unread, "-1"
            // parses but is negative, and "16" is too large.
            if (result.ec != std::errc() || result.ptr != value.data() + value.size() || boardNumber < 0 ||
                boardNumber >= kBoardCount) {
                return usageError("\"" + applet_shell::cut(value) + "\" is no board number");
            }
        }
    }

    std::string appletPath, error;
    if (!applet_shell::chooseApplet(appletChoice, libraryFolder(), appletPath, error)) {
        std::cerr << "applet-shell: " << error << '\n';
        return kExitUsage;
    }
    const std::string missing = applet_shell::missingLibraryText(appletChoice, appletPath);
    if (!missing.empty()) {
        std::cerr << "applet-shell: " << missing << '\n';
        return kExitUsage;
    }
    auto library = tarv::host::AppletLibrary::load(appletPath, &error);
    if (!library) {
        // The loader's message names the file too: the path is printed once.
        const std::string twice = appletPath + ": " + appletPath + ": ";
        const std::size_t at = error.find(twice);
        if (at != std::string::npos) error.erase(at, appletPath.size() + 2);
        std::cerr << "applet-shell: " << error << '\n';
        return kExitUsage;
    }
    // An applet missing exports is still started; only a warning is printed.
    if (!library->complete()) {
        std::cerr << "applet-shell: warning: " << appletPath << " lacks the exports";
        for (const std::string& name : library->missingExports()) std::cerr << ' ' << name;
        std::cerr << '\n';
    }
    std::int32_t word = 0;
    // On failure, word receives the applet's error code, which is printed through errorText.
    auto applet = tarv::host::Applet::start(library, &boardTokens[boardNumber], 0, &word);
    if (!applet) {
        std::cerr << "applet-shell: Std_entry of " << appletPath << " on board " << boardNumber
                  << " failed: " << applet_shell::errorText(word) << '\n';
        return kExitUsage;
    }
    // The SDK stand-in the applet loaded holds the trace of its writes.
    auto board = tarv::host::SimulatedBoard::attach(&error);
    // Without the board the shell still runs; it is given a null board.
    if (!board) std::cerr << "applet-shell: warning: writes are not shown: " << error << '\n';

    applet_shell::Shell shell(*applet, board.get(), std::cout, std::cerr);
    bool ok = true;
    if (first < argc) {
        std::string line;
        // Argument words are joined with single spaces and run as one line.
        for (int i = first; i < argc; ++i) line += std::string(i > first ? " " : "") + argv[i];
        ok = shell.runLine(line);
    } else {
        // At a terminal a prompt is shown and refusals are not numbered; from a file or pipe no
        // prompt is shown and refusals name the line.
        const bool interactive = isatty(STDIN_FILENO) != 0;
        shell.setMoreInputFollows(true);
        std::string line;
        // Reading stops when the shell reports it is finished or when input ends.
        for (std::size_t number = 1; !shell.finished(); ++number) {
            if (interactive) std::cout << "applet-shell> " << std::flush;
            if (!std::getline(std::cin, line)) break;
            // At a terminal the refusal follows the line typed; from a file or pipe it names the line.
            if (!interactive) shell.setInputLine(number);
            // runLine comes before ok in the condition, so every line still runs after a failure,
            // and any failed line makes the exit status 1.
            ok = shell.runLine(line) && ok;
        }
        // Ends the prompt's line when input ends at a terminal.
        if (interactive) std::cout << '\n';
    }
    std::cout.flush();
    // The applet is released before the board attachment, the reverse of the order leaving scope
    // would use.
    applet.reset();
    board.reset();
    return ok ? 0 : kExitFailed;
}
