// Which library --applet selects: an applet's name from the build's library folder, or a path as given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "applet_choice.h"
#include "tarv/platform/platform.h"

namespace applet_shell {
namespace {

using tarv::platform::joinPath;

// Catches a name matched only in one spelling, a near name or a padded one taken for an applet, a path
// sent through the library folder, and a bare file name left to the loader's search path (which could
// load a library of the same name from anywhere on it).
TEST(ChooseApplet, NamesAndPaths) {
    const std::string folder = joinPath("build", "lib");
    const std::string suffix = tarv::platform::kLibrarySuffix;
    struct Case {
        const char* value;
        std::string path;  // empty: refused
    };
    const Case cases[] = {
        {"Brelmont", joinPath(folder, "Brelmont" + suffix)},
        {"pellucast", joinPath(folder, "Pellucast" + suffix)},
        {"NESTROVA", joinPath(folder, "Nestrova" + suffix)},
        {"mOrDaVeN", joinPath(folder, "Mordaven" + suffix)},
        {"lib/Brelmont.so", "lib/Brelmont.so"},
        {"/opt/applets/Other", "/opt/applets/Other"},
        {"Copy.so", joinPath(".", "Copy.so")},
        {"Copy.DLL", joinPath(".", "Copy.DLL")},
        {"Brelmont.so", joinPath(".", "Brelmont.so")},
        {"Brel", ""},
        {"Brelmonts", ""},
        {" Brelmont", ""},
        {"Brelmont.sox", ""},
        {".so", ""},
        {"..", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string path = "unchanged", error;
        const bool chosen = chooseApplet(c.value, folder, path, error);
        EXPECT_EQ(chosen, !c.path.empty()) << c.value;
        if (chosen) {
            EXPECT_EQ(path, c.path) << c.value;
            EXPECT_EQ(error, "") << c.value;
        } else {
            EXPECT_EQ(error, "no applet \"" + std::string(c.value) +
                                 "\" (give a library's path or one of the applets):\n" + appletNameList());
        }
    }
}

// Catches an applet added to the build that the shell does not know by name (or a name the build lacks):
// the names are the applets' folders.
TEST(ChooseApplet, TheNamesAreTheApplets) {
    std::set<std::string> folders, names;
    std::istringstream list(APPLET_FOLDERS);
    for (std::string folder; std::getline(list, folder, ',');) folders.insert(folder);
    for (std::string name : kAppletNames) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        names.insert(name);
    }
    EXPECT_EQ(names, folders);
    EXPECT_EQ(names.size(), kAppletNames.size());
}

// Catches the names printed as one long line, a name dropped or repeated in the wrapping, and a line
// without its indent.
TEST(ChooseApplet, TheNameListIsWrapped) {
    const std::string text = appletNameList();
    std::istringstream lines(text);
    std::string joined;
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_LE(line.size(), 80u) << line;
        EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
        EXPECT_NE(line[2], ' ') << line;
        joined += (joined.empty() ? "" : " ") + line.substr(2);
    }
    EXPECT_GE(count, 2);
    std::string expected;
    for (std::size_t i = 0; i < kAppletNames.size(); ++i)
        expected += std::string(i == 0 ? "" : i + 1 < kAppletNames.size() ? ", " : " and ") + kAppletNames[i];
    EXPECT_EQ(joined, expected);
}

// Catches a missing library reported by the loader (its path twice, no word on how to make it), a build
// command for a path chosen by the user, and a present file called missing.
TEST(ChooseApplet, AMissingLibrarySaysHowToBuildIt) {
    EXPECT_EQ(
        missingLibraryText("cindara", "/nowhere/lib/Cindara.so"),
        "no /nowhere/lib/Cindara.so (build it with: scripts/build build/gcc gcc -- Cindara; scripts/run "
        "builds every applet)");
    EXPECT_EQ(missingLibraryText("./Brelmont.so", "./Brelmont.so.absent"), "no ./Brelmont.so.absent");
    EXPECT_EQ(missingLibraryText("Brelmont", README_PATH), "");
}

// Catches an applet the README's table of the applets leaves out (or a row of one there is not): the table
// is written by hand, the list of applets is the build's.
TEST(ChooseApplet, TheReadmeTableNamesEveryApplet) {
    std::ifstream readme(README_PATH);
    ASSERT_TRUE(readme) << README_PATH;
    std::set<std::string> rows;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| Applet |", 0) == 0) {
            inTable = true;
        } else if (inTable && line.rfind("| ", 0) == 0) {
            rows.insert(line.substr(2, line.find(" |", 2) - 2));
        } else if (inTable && line.rfind("|-", 0) != 0) {
            break;
        }
    }
    const std::set<std::string> applets(kAppletNames.begin(), kAppletNames.end());
    EXPECT_EQ(rows, applets);
}

}  // namespace
}  // namespace applet_shell
