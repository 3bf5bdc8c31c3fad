// The image files of the Windows build: baseline TIFF (PackBits) of the stand-in's own.
#include "tiff_baseline.h"

namespace gatrix {

bool readTiff(const char* fileName, Picture& out) {
    return readBaselineTiff(fileName, out);
}

bool writeTiff(const char* fileName, const void* samples, int32_t width, int32_t height,
               int32_t bitsPerSample) {
    return writeBaselineTiff(fileName, samples, width, height, bitsPerSample);
}

}  // namespace gatrix
