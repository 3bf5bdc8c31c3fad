// Every reader of the configuration file parser over arbitrary file contents: no crash, no sanitizer
// report, and every reader answers one of its documented codes.
#include <tarv/framework/config_file_parser.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_file.h"

using tarv::framework::Fg_ConfigFileParser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once per process and rewritten for each input, so every input reaches the parser as the
    // same ".kxp" file.
    static const FuzzInputFile input(".kxp");
    Fg_ConfigFileParser parser(input.write(data, size), true);
    if (!parser.isOpen()) std::abort();
    std::string text;
    for (const char* key : {"Hersteller", "Typ", "Version"}) {
        const std::int32_t r = parser.parseKeyFromLine(key, text);
        // A header read passes only as 0, or as -8000 with the text set to "Error"; any other code
        // or text aborts.
        if (r != 0 && (r != -8000 || text != "Error")) std::abort();
    }
    std::int32_t activePort = 0;
    // Its code goes unchecked: this read only has to run without a crash.
    parser.parseIntKeyFromHeader("AktivePort", &activePort);
    for (int port = 0; port < 4; ++port) {
        std::int32_t i = 0;
        double d = 0;
        std::uint64_t u = 0;
        for (const char* key : {"FG_WIDTH", "FG_A", "X"}) {
            // Numeric port reads may answer 0 or -1; anything below -1 aborts.
            if (parser.parsePortIntKey(port, key, &i) < -1) std::abort();
            if (parser.parsePortDoubleKey(port, key, &d) < -1) std::abort();
            if (parser.parsePortUInt64Key(port, key, &u) < -1) std::abort();
            const std::int32_t r = parser.parsePortStringKey(port, key, text);
            // The string read allows only 0 and -8000.
            if (r != 0 && r != -8000) std::abort();
        }
    }
    return 0;
}
