// What the shell reads of the files it hands to an applet, to tell the user what a file gave: the
// sections of a lookup-table file and the values of a configuration file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace applet_shell {

// The lines of a text file (line ends removed); false when it cannot be opened.
bool readTextLines(const std::string& path, std::vector<std::string>& lines);

// One section of a LUT data file: whether a line holds its marker ("[gray]"), and the entry lines
// "0,v;", "1,v;", ... that follow it in order up to the next section (how many, their smallest and
// largest value).
struct LutSection {
    bool found = false;
    std::size_t entries = 0;
    std::int64_t lowest = 0, highest = 0;
};
LutSection lutSection(const std::vector<std::string>& lines, const std::string& marker);

// A configuration file: the applet its header names (Typ='Brelmont') and each port section's values
// ("[Port A]" is port 0), texts without their quotes.
struct ConfigValue {
    std::int32_t port;
    std::string key, value;
};
struct ConfigFile {
    std::string applet;
    std::vector<ConfigValue> values;
};
ConfigFile configFile(const std::vector<std::string>& lines);

}  // namespace applet_shell
