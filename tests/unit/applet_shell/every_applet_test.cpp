// The applet-shell program over every applet the build makes, as a new user tries it: each opened by its
// name in any case and by its path, a port it lacks refused naming its ports, and an unknown name refused
// naming the applets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

#include "shell_process.h"
#include "tarv/applet_list.h"
#include "tarv/host/applet_library.h"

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

// Every applet the build makes (written by this folder's CMakeLists.txt).
const NamedApplet kApplets[] = {
#include "built_applets.inc"
};

INSTANTIATE_TEST_SUITE_P(Applets, AppletShellEveryApplet, ::testing::ValuesIn(kApplets),
                         [](const auto& info) { return std::string(info.param.name); });

// Catches an unknown name looked up on the loader's search path (or reported in several lines, or with an
// exit code of a failed command) instead of one line naming the applets there are.
TEST(AppletShellNames, AnUnknownNameIsRefusedInOneLine) {
    // "A, B, ... and Z": the applet folders' names in their order.
    std::string applets;
    for (std::size_t i = 0; i < tarv::kAppletNames.size(); ++i)
        applets += (i == 0                              ? ""
                    : i + 1 < tarv::kAppletNames.size() ? ", "
                                                        : " and ") +
                   std::string(tarv::kAppletNames[i]);
    for (const char* name : {"Brelmon", "libBrelmont", "Minimal"}) {
        const Outcome outcome = runShell({"--applet", name, "info"});
        EXPECT_EQ(outcome.exitCode, 2) << name;
        EXPECT_EQ(outcome.out, "") << name;
        EXPECT_EQ(outcome.err, "applet-shell: no applet \"" + std::string(name) + "\": the applets are " +
                                   applets + " (or give a library's path)\n");
    }
}

}  // namespace
}  // namespace applet_shell_test
