// The applet-shell program over every applet the build makes, as a new user tries it: each opened by its
// name in any case and by its path, a port it lacks refused naming its ports, and an unknown name refused
// naming the applets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

struct NamedApplet {
    const char* name;
    const char* library;  // the build's file
    int ports;
    const char* portsText;  // how the refusal of a missing port names them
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

class AppletShellEveryApplet : public ::testing::TestWithParam<NamedApplet> {};

// Catches a name that does not lead to the build's library of that applet (or only in one spelling), a
// path no longer taken as given, and a last port refused as missing.
TEST_P(AppletShellEveryApplet, OpensByNameInAnyCaseAndByPath) {
    const NamedApplet& a = GetParam();
    const std::string lastPort = std::to_string(a.ports - 1);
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
    const std::string missing = std::to_string(a.ports);
    const std::string refusal = "no port " + missing + "; " + a.name + " " + a.portsText + "\n";
    const Outcome outcome =
        runShell({"--applet", a.name, "list " + missing + "; get FG_WIDTH " + missing + "; xml " + missing});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "list " + missing + ": " + refusal + "get FG_WIDTH " + missing + ": " + refusal +
                               "xml " + missing + ": " + refusal);
}

const NamedApplet kApplets[] = {
#ifdef BRELMONT_APPLET
    {"Brelmont", BRELMONT_APPLET, 4, "has ports 0 to 3"},
#endif
#ifdef CINDARA_APPLET
    {"Cindara", CINDARA_APPLET, 2, "has ports 0 and 1"},
#endif
#ifdef DOVRAKEL_APPLET
    {"Dovrakel", DOVRAKEL_APPLET, 2, "has ports 0 and 1"},
#endif
#ifdef ELVANOR_APPLET
    {"Elvanor", ELVANOR_APPLET, 2, "has ports 0 and 1"},
#endif
#ifdef FARROWIN_APPLET
    {"Farrowin", FARROWIN_APPLET, 2, "has ports 0 and 1"},
#endif
#ifdef GALDRITH_APPLET
    {"Galdrith", GALDRITH_APPLET, 2, "has ports 0 and 1"},
#endif
#ifdef HELMSARY_APPLET
    {"Helmsary", HELMSARY_APPLET, 1, "has port 0 only"},
#endif
#ifdef ISTREVAN_APPLET
    {"Istrevan", ISTREVAN_APPLET, 1, "has port 0 only"},
#endif
#ifdef JORVESSE_APPLET
    {"Jorvesse", JORVESSE_APPLET, 1, "has port 0 only"},
#endif
#ifdef KALMIROT_APPLET
    {"Kalmirot", KALMIROT_APPLET, 1, "has port 0 only"},
#endif
#ifdef LUNDERAC_APPLET
    {"Lunderac", LUNDERAC_APPLET, 1, "has port 0 only"},
#endif
#ifdef MORDAVEN_APPLET
    {"Mordaven", MORDAVEN_APPLET, 1, "has port 0 only"},
#endif
#ifdef NESTROVA_APPLET
    {"Nestrova", NESTROVA_APPLET, 1, "has port 0 only"},
#endif
#ifdef ORLANDRY_APPLET
    {"Orlandry", ORLANDRY_APPLET, 1, "has port 0 only"},
#endif
#ifdef PELLUCAST_APPLET
    {"Pellucast", PELLUCAST_APPLET, 1, "has port 0 only"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Applets, AppletShellEveryApplet, ::testing::ValuesIn(kApplets),
                         [](const auto& info) { return std::string(info.param.name); });

// Catches an unknown name looked up on the loader's search path (or reported in several lines, or with an
// exit code of a failed command) instead of one line naming the applets there are.
TEST(AppletShellNames, AnUnknownNameIsRefusedInOneLine) {
    for (const char* name : {"Brelmon", "libBrelmont", "Minimal"}) {
        const Outcome outcome = runShell({"--applet", name, "info"});
        EXPECT_EQ(outcome.exitCode, 2) << name;
        EXPECT_EQ(outcome.out, "") << name;
        EXPECT_EQ(outcome.err, "applet-shell: no applet \"" + std::string(name) +
                                   "\": the applets are Brelmont, Cindara, Dovrakel, Elvanor, Farrowin, "
                                   "Galdrith, Helmsary, Istrevan, Jorvesse, Kalmirot, Lunderac, Mordaven, "
                                   "Nestrova, Orlandry and Pellucast (or give a library's path)\n");
    }
}

}  // namespace
}  // namespace applet_shell_test
