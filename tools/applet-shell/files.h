// What the shell reads of the files it hands to an applet, to tell the user what a file gave: the lines of
// a file and the values of a configuration file (lookup-table files are read by the applets' own reader).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace applet_shell {

// The lines of a text file (line ends removed); false when it cannot be opened.
bool readTextLines(const std::string& path, std::vector<std::string>& lines);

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
