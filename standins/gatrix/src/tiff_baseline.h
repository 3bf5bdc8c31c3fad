// Baseline TIFF files of one unsigned 8- or 16-bit sample per pixel, uncompressed or PackBits, read and
// written without libtiff (which the Windows build has no package of).
#pragma once

#include "tiff_file.h"

namespace gatrix {

// Reads the first image of a little- or big-endian file in uncompressed or PackBits strips, gray (white
// or black is zero); false (nothing allocated) for anything else (palette, colour, other depths, other
// compressions) and for packed strips that do not unpack to exactly their rows.
bool readBaselineTiff(const char* fileName, Picture& out);

// Writes a little-endian file in PackBits strips of about 64 KiB of samples; false when any part of it
// did not reach a regular file (which is then removed).
bool writeBaselineTiff(const char* fileName, const void* samples, int32_t width, int32_t height,
                       int32_t bitsPerSample);

}  // namespace gatrix
