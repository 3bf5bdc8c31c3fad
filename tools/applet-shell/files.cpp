/*
 * Reads the text files the shell hands to an applet and pulls out what it needs from a
 * configuration file. readTextLines yields the lines without their line ends, and configFile walks
 * them once, tracking the current section. It keeps the header's Typ value as the applet name and
 * records every key=value line of a "[Port X]" section with its port number, in file order.
 */
#include "files.h"

#include <algorithm>
#include <fstream>

namespace applet_shell {
namespace {

// Strips blanks, tabs and carriage returns at both ends; a line of only those characters gives an
// empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// Returns false only when the file cannot be opened; in that case `lines` is left as it was,
// because it is cleared only after a successful open.
bool readTextLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream file(path);
    if (!file) return false;
    lines.clear();
    for (std::string line; std::getline(file, line);) {
        // Removes the '\r' of a CRLF line end, which getline leaves in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

// Keys before any section and in any section other than a port section count as header keys, where
// only Typ is kept. A line such as `Width = 1024;` in "[Port B]" gives {1, "Width", "1024"}.
ConfigFile configFile(const std::vector<std::string>& lines) {
    ConfigFile file;
    std::int32_t port = -1;  // the header section
    for (const std::string& line : lines) {
        const std::string text = trimmed(line);
        // Only an exact eight-character "[Port X]" sets a port, taken as the letter's distance
        // from 'A': "[Port A]" is 0 and "[Port C]" is 2.
        if (text.rfind("[Port ", 0) == 0 && text.size() == 8 && text[7] == ']') {
            port = text[6] - 'A';
            continue;
        }
        // Any other section header returns to header handling, so its keys are dropped unless they
        // are Typ.
        if (!text.empty() && text[0] == '[') {
            port = -1;
            continue;
        }
        const auto equals = text.find('=');
        if (equals == std::string::npos) continue;
        std::string key = trimmed(text.substr(0, equals));
        std::string value = trimmed(text.substr(equals + 1));
        // The trailing ';' is removed before the quotes are stripped, so `Typ='X';` becomes X.
        if (!value.empty() && value.back() == ';') value.pop_back();
        if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
            value = value.substr(1, value.size() - 2);
        if (port < 0) {
            if (key == "Typ") file.applet = value;
        } else {
            // Duplicate keys are all kept, each as its own entry in file order.
            file.values.push_back({port, key, value});
        }
    }
    return file;
}

}  // namespace applet_shell
