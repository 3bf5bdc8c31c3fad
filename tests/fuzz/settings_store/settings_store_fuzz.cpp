// The settings-file reader over arbitrary file contents, with every combination of its options: no crash,
// no sanitizer report, and every listed key is found again.
#include <tarv/framework/settings_store.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "../config_file/fuzz_file.h"

using tarv::framework::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzInputFile input(".conf");
    const char* path = input.write(data, size);
    for (int options = 0; options < 4; ++options) {
        SettingsStore store((options & 1) != 0, (options & 2) != 0);
        if (!store.load(path, false, options < 2)) std::abort();
        for (const char* section : {"Brelmont.so", "S", ""}) {
            for (const std::string& key : store.keysOfSection(section)) {
                bool found = false;
                store.get(std::string(section) + "::" + key, &found);
                if (!found) std::abort();
            }
        }
    }
    return 0;
}
