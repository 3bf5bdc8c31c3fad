// Single-channel TIFF files of 8 or 16 bits per sample, through libtiff.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gatrix {

struct Picture {
    void* samples = nullptr;  // malloc'ed, width * height samples in host order, row stride = width
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerSample = 0;
};

// Pictures larger than this are refused on reading (a coefficient image is 256 MiB at 16 bits).
constexpr std::size_t kMaxPictureBytes = std::size_t{1} << 30;
// The largest file read: a picture's samples and room for its directory.
constexpr std::uint64_t kMaxFileBytes = kMaxPictureBytes + (std::uint64_t{1} << 20);

// Reads the first image of a file; false (nothing allocated) for anything but one unsigned 8- or
// 16-bit sample per pixel in strips, and for what the platform's reader rule refuses (not a regular
// file, larger than kMaxFileBytes).
bool readTiff(const char* fileName, Picture& out);

// Writes a PackBits-compressed file (cheap to write and read, small for the mostly flat coefficient
// images, and read by the baseline reader of the Windows build too); false when any part of it did not reach
// the file (which is then removed).
bool writeTiff(const char* fileName, const void* samples, int32_t width, int32_t height,
               int32_t bitsPerSample);

}  // namespace gatrix
