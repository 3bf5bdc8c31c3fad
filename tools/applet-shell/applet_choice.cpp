/*
 * Turns the user's applet choice into a library path. A value with a folder separator is used as
 * given, a bare .so or .dll name is anchored to the current folder, and a known applet name,
 * matched in any case, becomes <Name><suffix> in the library folder. Any other value is refused
 * with an error that ends in the wrapped list from appletNameList. missingLibraryText explains a
 * chosen path that does not exist and adds a build hint when the value was an applet name.
 */
#include "applet_choice.h"

#include "format.h"
#include "name_index.h"
#include "tarv/platform/platform.h"

namespace applet_shell {
namespace {

// The text must be strictly longer than the ending, so a value that is only ".so" is not taken as
// a file name; the tail is compared in any case, so "Foo.DLL" ends with ".dll".
bool endsWithIgnoringCase(const std::string& text, const std::string& end) {
    return text.size() > end.size() && equalIgnoringCase(text.substr(text.size() - end.size()), end.c_str());
}

bool hasFolder(const std::string& value) {
    return value.find('/') != std::string::npos ||
           value.find(tarv::platform::kPathSeparator) != std::string::npos;
}

}  // namespace

std::string appletNameList() {
    std::string text, line = "  ";
    for (std::size_t i = 0; i < kAppletNames.size(); ++i) {
        const std::string name = kAppletNames[i];
        const std::string after = i + 2 < kAppletNames.size()   ? ","
                                  : i + 1 < kAppletNames.size() ? " and"
                                                                : "";
        // A line breaks before a name that would push it past kNameListWidth, counting the blank,
        // the name and its punctuation. A line holding only the indent takes the name anyway, so
        // an overlong name still gets a line of its own.
        if (line.size() > 2 && line.size() + 1 + name.size() + after.size() > kNameListWidth) {
            text += line + '\n';
            line = "  ";
        }
        line += (line.size() > 2 ? " " : "") + name + after;
    }
    return text + line;
}

std::string missingLibraryText(const std::string& value, const std::string& path) {
    if (tarv::platform::pathExists(path.c_str())) return {};
    for (const char* name : kAppletNames) {
        if (equalIgnoringCase(value, name)) {
            return "no " + path + " (build it with: scripts/build build/gcc gcc -- " + name +
                   "; scripts/run builds every applet)";
        }
    }
    return "no " + path;
}

bool chooseApplet(const std::string& value, const std::string& libraryFolder, std::string& path,
                  std::string& error) {
    if (hasFolder(value)) {
        path = value;
        return true;
    }
    // A bare file name is a file of the current folder, never one the loader finds on its search path.
    if (endsWithIgnoringCase(value, ".so") || endsWithIgnoringCase(value, ".dll")) {
        path = tarv::platform::joinPath(".", value);
        return true;
    }
    for (const char* name : kAppletNames) {
        if (equalIgnoringCase(value, name)) {
            path =
                tarv::platform::joinPath(libraryFolder, name + std::string(tarv::platform::kLibrarySuffix));
            return true;
        }
    }
    error = "no applet \"" + cut(value) + "\" (give a library's path or one of the applets):\n" +
            appletNameList();
    return false;
}

}  // namespace applet_shell
