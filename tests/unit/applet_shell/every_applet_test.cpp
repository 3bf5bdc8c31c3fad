// The applet-shell program over every applet the build makes, as a new user tries it: each opened by its
// name in any case and by its path, a port it lacks refused naming its ports, and an unknown name refused
// naming the applets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "shell_process.h"
#include "tarv/applet_list.h"
#include "tarv/host/applet.h"
#include "tarv/host/applet_library.h"
#include "tarv/test_support/build_paths.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

// Info's query of the number of camera ports.
constexpr std::int32_t kInfoPortCount = 4608;

struct NamedApplet {
    const char* name;
    const char* library;  // the build's file
};

void PrintTo(const NamedApplet& applet, std::ostream* os) {
    *os << applet.name;
}

// The name as a user may type it: every letter in the other case.
std::string otherCase(std::string name) {
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
    }
    return name;
}

// The number of camera ports the applet's library states (its own tests pin it).
int portsOf(const NamedApplet& applet) {
    std::string error;
    const auto library = tarv::host::AppletLibrary::load(applet.library, &error);
    if (library == nullptr || library->exports().Info == nullptr) {
        ADD_FAILURE() << applet.library << ": " << error;
        return 0;
    }
    return library->exports().Info(kInfoPortCount, 0, 0, nullptr, nullptr);
}

// How the refusal of a missing port names the ports there are.
std::string portsText(int ports) {
    return ports == 1   ? "has port 0 only"
           : ports == 2 ? "has ports 0 and 1"
                        : "has ports 0 to " + std::to_string(ports - 1);
}

class AppletShellEveryApplet : public ::testing::TestWithParam<NamedApplet> {};

// Catches a name that does not lead to the build's library of that applet (or only in one spelling), a
// path no longer taken as given, and a last port refused as missing.
TEST_P(AppletShellEveryApplet, OpensByNameInAnyCaseAndByPath) {
    const NamedApplet& a = GetParam();
    const int ports = portsOf(a);
    ASSERT_GT(ports, 0);
    const std::string lastPort = std::to_string(ports - 1);
    for (const std::string& choice : {std::string(a.name), otherCase(a.name), std::string(a.library)}) {
        const Outcome outcome = runShell({"--applet", choice, "info; list " + lastPort + " FG_WIDTH"});
        EXPECT_EQ(outcome.exitCode, 0) << choice << "\n" << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr(std::string("name:                   ") + a.name + "\n"))
            << choice;
        EXPECT_THAT(outcome.out, HasSubstr("port " + lastPort + ": 1 of ")) << choice;
        EXPECT_EQ(outcome.err, "") << choice;
    }
}

// Catches a port the applet lacks answered row by row with -2070 and exit code 0, a refusal that does not
// name the ports there are, and a command that runs on after its port was refused.
TEST_P(AppletShellEveryApplet, RefusesAPortItLacks) {
    const NamedApplet& a = GetParam();
    const int ports = portsOf(a);
    ASSERT_GT(ports, 0);
    const std::string missing = std::to_string(ports);
    const std::string refusal = "no port " + missing + "; " + a.name + " " + portsText(ports) + "\n";
    const Outcome outcome =
        runShell({"--applet", a.name, "list " + missing + "; get FG_WIDTH " + missing + "; xml " + missing});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "list " + missing + ": " + refusal + "get FG_WIDTH " + missing + ": " + refusal +
                               "xml " + missing + ": " + refusal);
}

// Catches, on any applet, a step printed at the double's resolution, a whole enumeration in list's
// limits, a read-only parameter answered only with -12, a parameter without its description, the port
// count missing from info, and a file that is no LUT file taken by lut (or a missing table named as a
// missing parameter).
TEST_P(AppletShellEveryApplet, AnswersTheSameQuestionsTruthfully) {
    const NamedApplet& a = GetParam();
    const Outcome listed = runShell({"--applet", a.name, "list"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_THAT(listed.out, ::testing::Not(HasSubstr("e-16")));
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 200u) << line;

    const Outcome readOnly = runShell({"--applet", a.name, "set FG_APPLET_VERSION 4"});
    EXPECT_EQ(readOnly.err,
              "set FG_APPLET_VERSION on port 0: FG_APPLET_VERSION is read-only (error -12 (not "
              "available))\n");

    const Outcome described = runShell({"--applet", a.name, "describe fg_width; info"});
    EXPECT_EQ(described.exitCode, 0) << described.err;
    EXPECT_EQ(described.out.rfind("FG_WIDTH on port 0:\ndescription: ", 0), 0u) << described.out;
    EXPECT_THAT(described.out, HasSubstr(" Image width"));
    // The kit's region: the width's limits follow the x offset (Pellucast's width has no partner).
    if (std::string(a.name) != "Pellucast") {
        EXPECT_THAT(described.out, HasSubstr("\nlimits follow:  FG_XOFFSET (now 0)\n"));
    }
    EXPECT_THAT(described.out, HasSubstr("ports:                  " + std::to_string(portsOf(a)) + " ("));

    ScratchFile garbage("garbage.lut");
    std::ofstream(garbage.path()) << "garbage\n";
    const Outcome lut = runShell({"--applet", a.name, "lut", garbage.path()});
    EXPECT_EQ(lut.exitCode, 1);
    EXPECT_EQ(lut.out, "");
    const std::string reason = std::string(a.name) == "Pellucast" ? "Pellucast has no lookup table\n"
                                                                  : "the file gives the table nothing (no [";
    EXPECT_THAT(lut.err, HasSubstr(reason));
}

// One row of list: the columns cut at the header's column starts.
struct ListedParameter {
    std::string name, kind, access, limits;
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<ListedParameter> listedParameters(const std::string& listing) {
    std::istringstream lines(listing);
    std::string line, header;
    std::getline(lines, line);  // "port 0: 113 parameters:"
    std::getline(lines, header);
    const std::size_t kind = header.find("KIND"), access = header.find("ACCESS"),
                      value = header.find("VALUE"), limits = header.find("LIMITS");
    std::vector<ListedParameter> rows;
    while (std::getline(lines, line)) {
        const auto column = [&](std::size_t from, std::size_t to) {
            return from < line.size() ? trimmed(line.substr(from, to - from)) : std::string();
        };
        rows.push_back({column(0, header.find("ID")), column(kind, access), column(access, value),
                        column(limits, std::string::npos)});
    }
    return rows;
}

// Catches a bound list prints on any port that set refuses on a fresh object, unless the applet names the
// parameter that limits it (a partner whose value its check compares, not one its tree limits already
// follow) or the limits narrowed since the list: the printed minimum below the real one, a bound rounded
// in print, a y offset that refuses its own maximum. Every printed bound of every port is set once.
TEST_P(AppletShellEveryApplet, PrintedBoundsAreAcceptedUnlessAPartnerLimitsThem) {
    const NamedApplet& a = GetParam();
    std::string error;
    const auto library = tarv::host::AppletLibrary::load(a.library, &error);
    ASSERT_TRUE(library) << error;
    static char board;
    const std::regex range(R"(^(\S+)\.\.(\S+)( step \S+)?(, kept on a grid of .*)?$)");
    int tried = 0;
    const int ports = portsOf(a);
    for (int port = 0; port < ports; ++port) {
        const std::string portText = std::to_string(port);
        std::ostringstream listing, ignored;
        {
            auto applet = tarv::host::Applet::start(library, &board);
            ASSERT_TRUE(applet);
            applet_shell::Shell shell(*applet, nullptr, listing, ignored);
            ASSERT_TRUE(shell.runLine("list " + portText));
        }
        // Every applet with a region has a y offset (Pellucast has none), and its maximum is set.
        bool yOffsetMaximumSet = std::string(a.name) == "Pellucast";
        for (const ListedParameter& row : listedParameters(listing.str())) {
            std::smatch bounds;
            const bool numeric = row.kind == "uint32" || row.kind == "int32" || row.kind == "uint64" ||
                                 row.kind == "int64" || row.kind == "double";
            if (!numeric || row.access.find('w') == std::string::npos ||
                !std::regex_match(row.limits, bounds, range))
                continue;
            for (const std::string& bound : {bounds[1].str(), bounds[2].str()}) {
                auto applet = tarv::host::Applet::start(library, &board);
                ASSERT_TRUE(applet);
                std::ostringstream out, err;
                applet_shell::Shell shell(*applet, nullptr, out, err);
                ++tried;
                if (row.name == "FG_YOFFSET" && bound == bounds[2].str()) yOffsetMaximumSet = true;
                if (shell.runLine("set " + row.name + " " + bound + " " + portText)) continue;
                const std::string refusal = err.str();
                // Other codes name their own reason (-2140: the trigger mode is not software).
                if (refusal.find("error -6000") == std::string::npos &&
                    refusal.find("error -2079") == std::string::npos &&
                    refusal.find("error -2078") == std::string::npos)
                    continue;
                const bool narrowed = refusal.find(" takes ") != std::string::npos &&
                                      refusal.find(" takes " + row.limits + " now") == std::string::npos;
                const bool partner =
                    refusal.find(": the applet compares " + row.name + " with ") != std::string::npos;
                EXPECT_TRUE(narrowed || partner) << row.name << " " << bound << " on port " << port
                                                 << " printed as " << row.limits << ": " << refusal;
            }
        }
        EXPECT_TRUE(yOffsetMaximumSet) << "port " << port;
    }
    EXPECT_GT(tried, 0);
}

// The simulator's clock of each applet: pixels per clock (the grid of its width and line gap) and the
// pixel frequency of one active slot (MHz, the grid of the pixel frequency); 0 without a simulator.
struct SimulatorClock {
    const char* applet;
    std::int64_t pixels;
    const char* frequencyStep;
};
constexpr SimulatorClock kClocks[] = {
    {"Brelmont", 8, "0.5"},   {"Cindara", 12, "0.75"},  {"Dovrakel", 12, "0.75"}, {"Elvanor", 4, "0.25"},
    {"Farrowin", 12, "0.75"}, {"Galdrith", 12, "0.75"}, {"Helmsary", 16, "1"},    {"Istrevan", 12, "0.75"},
    {"Jorvesse", 20, "1.25"}, {"Kalmirot", 20, "1.25"}, {"Lunderac", 12, "0.75"}, {"Mordaven", 16, "1"},
    {"Nestrova", 16, "1"},    {"Orlandry", 20, "1.25"}, {"Pellucast", 0, ""},
};

// The printed maximum of a list row "NAME ... MIN..MAX, kept on a grid of ..." (-1 without one).
std::int64_t printedMaximum(const std::string& listing, const std::string& name) {
    std::smatch found;
    const std::regex row(name + R"( .* \d+\.\.(\d+), kept on a grid of )");
    return std::regex_search(listing, found, row) ? std::stoll(found[1].str()) : -1;
}

// Catches a simulator width or line gap listed without the clock's grid (or with another applet's), a top
// of the grid that is not the last multiple within the live maximum, that top not kept exactly, an
// off-grid width kept without saying the grid, and a grid shown by an applet without a simulator.
TEST_P(AppletShellEveryApplet, TheSimulatorShowsItsGridAndKeepsItsTop) {
    const NamedApplet& a = GetParam();
    const SimulatorClock* clock = nullptr;
    for (const SimulatorClock& c : kClocks)
        if (std::string(c.applet) == a.name) clock = &c;
    ASSERT_NE(clock, nullptr) << a.name << " has no row";
    if (clock->pixels == 0) {
        const Outcome listed = runShell({"--applet", a.name, "list"});
        EXPECT_EQ(listed.exitCode, 0);
        EXPECT_THAT(listed.out, ::testing::Not(HasSubstr("grid")));
        return;
    }
    const std::string k = std::to_string(clock->pixels);
    const Outcome listed = runShell({"--applet", a.name, "list FG_CAMERASIMULATOR_WIDTH"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::int64_t maximum = printedMaximum(listed.out, "FG_CAMERASIMULATOR_WIDTH");
    ASSERT_GT(maximum, clock->pixels) << listed.out;
    const std::string top = std::to_string(maximum / clock->pixels * clock->pixels);
    EXPECT_THAT(listed.out, HasSubstr("  1.." + std::to_string(maximum) + ", kept on a grid of " + k + ": " +
                                      k + ".." + top + "\n"));
    const Outcome kept = runShell({"--applet", a.name,
                                   "set FG_CAMERASIMULATOR_WIDTH " + top + "; set FG_CAMERASIMULATOR_WIDTH " +
                                       std::to_string(clock->pixels + 1)});
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_THAT(kept.out, HasSubstr("FG_CAMERASIMULATOR_WIDTH set to " + top + " on port 0\n"));
    EXPECT_THAT(kept.out, HasSubstr("FG_CAMERASIMULATOR_WIDTH set to " + std::to_string(2 * clock->pixels) +
                                    " on port 0 (not " + std::to_string(clock->pixels + 1) +
                                    " as typed: the applet kept " + std::to_string(2 * clock->pixels) +
                                    "; FG_CAMERASIMULATOR_WIDTH runs on a grid of " + k + ")\n"));

    // In pixel-frequency mode the line gap is settable: its grid's top is the last multiple beside the width.
    const std::string pixelMode =
        "set FG_CAMERASIMULATOR_SELECT_MODE 0; set FG_CAMERASIMULATOR_WIDTH " + k + "; ";
    const Outcome gap =
        runShell({"--applet", a.name, pixelMode + "list CAMERASIMULATOR_LINE_GAP PIXEL_FREQUENCY"});
    ASSERT_EQ(gap.exitCode, 0) << gap.err;
    const std::string gapTop = std::to_string((65536 - clock->pixels) / clock->pixels * clock->pixels);
    EXPECT_THAT(gap.out, HasSubstr(", kept on a grid of " + k + ": 0.." + gapTop + "\n"));
    EXPECT_THAT(gap.out, HasSubstr(", kept on a grid of " + std::string(clock->frequencyStep) + ": " +
                                   clock->frequencyStep + ".."));
    const Outcome gapKept =
        runShell({"--applet", a.name, pixelMode + "set FG_CAMERASIMULATOR_LINE_GAP " + gapTop});
    EXPECT_EQ(gapKept.exitCode, 0) << gapKept.err;
    EXPECT_THAT(gapKept.out, HasSubstr("FG_CAMERASIMULATOR_LINE_GAP set to " + gapTop + " on port 0\n"));
}

// Every applet the build makes (written by this folder's CMakeLists.txt).
const NamedApplet kApplets[] = {
#include "built_applets.inc"
};

INSTANTIATE_TEST_SUITE_P(Applets, AppletShellEveryApplet, ::testing::ValuesIn(kApplets),
                         [](const auto& info) { return std::string(info.param.name); });

// Catches an unknown name looked up on the loader's search path (or reported with an exit code of a
// failed command) instead of a line naming the choice, then the applets there are, wrapped.
TEST(AppletShellNames, AnUnknownNameIsRefusedNamingTheApplets) {
    for (const char* name : {"Brelmon", "libBrelmont", "Minimal"}) {
        const Outcome outcome = runShell({"--applet", name, "info"});
        EXPECT_EQ(outcome.exitCode, 2) << name;
        EXPECT_EQ(outcome.out, "") << name;
        const std::string first = "applet-shell: no applet \"" + std::string(name) +
                                  "\" (give a library's path or one of the applets):\n  Brelmont, Cindara,";
        EXPECT_EQ(outcome.err.rfind(first, 0), 0u) << outcome.err;
        std::istringstream lines(outcome.err);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
        for (const char* applet : tarv::kAppletNames) EXPECT_THAT(outcome.err, HasSubstr(applet));
    }
}

// Catches a library path the loader's message prints twice.
TEST(AppletShellNames, AMissingLibraryIsNamedOnce) {
    ScratchFile absent("absent.so");
    const Outcome outcome = runShell({"--applet", absent.path(), "info"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err, "applet-shell: no " + absent.path() + "\n");
}

}  // namespace
}  // namespace applet_shell_test
