#include "tiff_baseline.h"

#include <tarv/platform/platform.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace gatrix {
namespace {

enum Tag : uint16_t {
    kImageWidth = 256,
    kImageLength = 257,
    kBitsPerSample = 258,
    kCompression = 259,
    kPhotometric = 262,
    kStripOffsets = 273,
    kSamplesPerPixel = 277,
    kRowsPerStrip = 278,
    kStripByteCounts = 279,  // written; the reader takes the sizes from the layout
    kPlanarConfiguration = 284,
    kSampleFormat = 339,
};
enum FieldType : uint16_t { kShort = 3, kLong = 4 };

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The whole file in memory (refused beyond the picture limit plus room for the directory).
bool readAll(const char* fileName, std::vector<unsigned char>& bytes) {
    File file(tarv::platform::openStreamForReading(fileName, kMaxFileBytes, "rb"));
    if (!file) return false;
    unsigned char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
        if (bytes.size() + n > kMaxFileBytes) return false;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return std::ferror(file.get()) == 0;
}

class Reader {
  public:
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    bool bigEndian = false;
    bool has(uint64_t offset, uint64_t size) const {
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    uint32_t u16(uint64_t offset) const {
        const unsigned char* p = &bytes_[offset];
        return bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]);
    }
    uint32_t u32(uint64_t offset) const {
        return bigEndian ? (u16(offset) << 16 | u16(offset + 2)) : (u16(offset + 2) << 16 | u16(offset));
    }
    // Value number `index` of a SHORT or LONG field of a directory entry; false for other types or
    // values outside the file.
    bool value(uint64_t entry, uint32_t index, uint32_t& out) const {
        uint32_t type = u16(entry + 2), count = u32(entry + 4);
        if ((type != kShort && type != kLong) || index >= count) return false;
        uint64_t size = type == kShort ? 2 : 4;
        uint64_t at = size * count <= 4 ? entry + 8 : u32(entry + 8);
        at += size * index;
        if (!has(at, size)) return false;
        out = type == kShort ? u16(at) : u32(at);
        return true;
    }

  private:
    const std::vector<unsigned char>& bytes_;
};

void put16(std::vector<unsigned char>& out, uint32_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}
void put32(std::vector<unsigned char>& out, uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

}  // namespace

bool readBaselineTiff(const char* fileName, Picture& out) {
    std::vector<unsigned char> bytes;
    if (fileName == nullptr || !readAll(fileName, bytes) || bytes.size() < 8) return false;
    Reader r(bytes);
    if (bytes[0] == 'M' && bytes[1] == 'M')
        r.bigEndian = true;
    else if (bytes[0] != 'I' || bytes[1] != 'I')
        return false;
    if (r.u16(2) != 42) return false;
    uint64_t directory = r.u32(4);
    if (!r.has(directory, 2)) return false;
    uint32_t entries = r.u16(directory);
    if (!r.has(directory + 2, uint64_t{entries} * 12)) return false;

    uint32_t width = 0, height = 0, bits = 1, compression = 1, samplesPerPixel = 1, rowsPerStrip = 0xffffffff,
             planar = 1, format = 1, photometric = 1;
    uint64_t offsetsEntry = 0;
    for (uint32_t i = 0; i < entries; ++i) {
        uint64_t entry = directory + 2 + uint64_t{i} * 12;
        uint32_t* field = nullptr;
        switch (r.u16(entry)) {
            case kImageWidth:
                field = &width;
                break;
            case kImageLength:
                field = &height;
                break;
            case kBitsPerSample:
                field = &bits;
                break;
            case kCompression:
                field = &compression;
                break;
            case kPhotometric:
                field = &photometric;
                break;
            case kSamplesPerPixel:
                field = &samplesPerPixel;
                break;
            case kRowsPerStrip:
                field = &rowsPerStrip;
                break;
            case kPlanarConfiguration:
                field = &planar;
                break;
            case kSampleFormat:
                field = &format;
                break;
            case kStripOffsets:
                offsetsEntry = entry;
                break;
            default:
                break;
        }
        if (field != nullptr && !r.value(entry, 0, *field)) return false;
    }
    if (width == 0 || height == 0 || (bits != 8 && bits != 16) || compression != 1 || samplesPerPixel != 1 ||
        planar != 1 || format != 1 || photometric > 1 || offsetsEntry == 0 || rowsPerStrip == 0)
        return false;
    const uint64_t bytesPerSample = bits / 8;
    const uint64_t total = uint64_t{width} * height * bytesPerSample;
    if (total > kMaxPictureBytes) return false;

    const uint64_t rowBytes = uint64_t{width} * bytesPerSample;
    const uint64_t rows = rowsPerStrip < height ? rowsPerStrip : height;
    const uint32_t strips = static_cast<uint32_t>((height + rows - 1) / rows);
    std::vector<unsigned char> pixels(total);
    for (uint32_t strip = 0; strip < strips; ++strip) {
        uint32_t offset = 0;
        uint64_t size = rowBytes * (strip + 1 == strips ? height - rows * strip : rows);
        if (!r.value(offsetsEntry, strip, offset) || !r.has(offset, size)) return false;
        std::memcpy(pixels.data() + rowBytes * rows * strip, bytes.data() + offset, size);
    }
    void* samples = std::malloc(total);
    if (samples == nullptr) return false;
    if (bits == 16) {  // file order to host order
        auto* target = static_cast<uint16_t*>(samples);
        for (uint64_t i = 0; i < total / 2; ++i)
            target[i] = static_cast<uint16_t>(r.bigEndian ? pixels[2 * i] << 8 | pixels[2 * i + 1]
                                                          : pixels[2 * i + 1] << 8 | pixels[2 * i]);
    } else {
        std::memcpy(samples, pixels.data(), total);
    }
    out.samples = samples;
    out.width = static_cast<int32_t>(width);
    out.height = static_cast<int32_t>(height);
    out.bitsPerSample = static_cast<int32_t>(bits);
    return true;
}

bool writeBaselineTiff(const char* fileName, const void* samples, int32_t width, int32_t height,
                       int32_t bitsPerSample) {
    if (fileName == nullptr || samples == nullptr || width <= 0 || height <= 0 ||
        (bitsPerSample != 8 && bitsPerSample != 16))
        return false;
    const uint64_t count = uint64_t(width) * uint64_t(height);
    const uint64_t dataBytes = count * uint64_t(bitsPerSample / 8);
    if (dataBytes > kMaxPictureBytes) return false;

    // Header, the strip, then the directory of ten entries.
    std::vector<unsigned char> file;
    file.reserve(8 + dataBytes + 130);
    file.insert(file.end(), {'I', 'I', 42, 0});
    const uint32_t directory = static_cast<uint32_t>(8 + dataBytes + (dataBytes & 1));
    put32(file, directory);
    if (bitsPerSample == 8) {
        const auto* p = static_cast<const unsigned char*>(samples);
        file.insert(file.end(), p, p + dataBytes);
    } else {
        const auto* p = static_cast<const uint16_t*>(samples);
        for (uint64_t i = 0; i < count; ++i) put16(file, p[i]);
    }
    if (dataBytes & 1) file.push_back(0);
    const struct {
        uint16_t tag, type;
        uint32_t value;
    } entries[] = {
        {kImageWidth, kLong, uint32_t(width)},
        {kImageLength, kLong, uint32_t(height)},
        {kBitsPerSample, kShort, uint32_t(bitsPerSample)},
        {kCompression, kShort, 1},
        {kPhotometric, kShort, 1},  // black is zero
        {kStripOffsets, kLong, 8},
        {kSamplesPerPixel, kShort, 1},
        {kRowsPerStrip, kLong, uint32_t(height)},
        {kStripByteCounts, kLong, uint32_t(dataBytes)},
        {kPlanarConfiguration, kShort, 1},
    };
    put16(file, sizeof entries / sizeof entries[0]);
    for (const auto& e : entries) {
        put16(file, e.tag);
        put16(file, e.type);
        put32(file, 1);
        if (e.type == kShort) {
            put16(file, e.value);
            put16(file, 0);
        } else {
            put32(file, e.value);
        }
    }
    put32(file, 0);  // no further directory

    std::FILE* out = std::fopen(fileName, "wb");
    if (out == nullptr) return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    ok = std::fclose(out) == 0 && ok;
    if (!ok && tarv::platform::isRegularFile(fileName)) tarv::platform::unlinkFile(fileName);
    return ok;
}

}  // namespace gatrix
