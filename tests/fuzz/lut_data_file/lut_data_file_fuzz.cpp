// The LUT data file readers over arbitrary file contents: no crash, no sanitizer report, never more
// values than the capacity whatever count the file gives.
#include <tarv/framework/lut_data_file.h>

#include <cstdint>
#include <cstdlib>

#include "../config_file/fuzz_file.h"

using tarv::framework::LutData;
using tarv::framework::LutDataFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzInputFile input(".lut");
    const char* path = input.write(data, size);
    LutDataFile file;
    LutData gray;
    if (file.readLut(path, gray, "[gray]", 256) != 0 || gray.values.size() > 256) std::abort();
    LutData red, green, blue;
    if (file.readRgbLut(path, red, green, blue, 16) != 0) std::abort();
    for (const LutData* colour : {&red, &green, &blue})
        if (colour->values.size() > 16) std::abort();
    file.close();
    return 0;
}
