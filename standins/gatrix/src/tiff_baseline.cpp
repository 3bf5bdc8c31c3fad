/*
 * Reads and writes single-channel grayscale TIFF files of 8 or 16 bits per sample.
 * readBaselineTiff loads the whole file and walks its first image directory through Reader, which
 * follows the file's byte order. It checks the fields against the one layout it accepts, then
 * copies or PackBits-unpacks each strip into one malloc'd buffer whose ownership passes to the
 * Picture. writeBaselineTiff always writes little-endian PackBits strips: it streams the header
 * and packed rows through one block buffer, appends the strip arrays and a ten-entry directory,
 * then seeks back to patch the directory offset into the header. A failed write removes the
 * partial file.
 */
#include "tiff_baseline.h"

#include <tarv/platform/platform.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace gatrix {
namespace {

// Only the tags read or written here. readBaselineTiff skips any other tag in a file.
enum Tag : uint16_t {
    kImageWidth = 256,
    kImageLength = 257,
    kBitsPerSample = 258,
    kCompression = 259,
    kPhotometric = 262,
    kStripOffsets = 273,
    kSamplesPerPixel = 277,
    kRowsPerStrip = 278,
    kStripByteCounts = 279,  // the sizes of packed strips (an uncompressed strip's follows from the layout)
    kPlanarConfiguration = 284,
    kSampleFormat = 339,
};
// Reader::value rejects every other field type.
enum FieldType : uint16_t { kShort = 3, kLong = 4 };
// 1 means uncompressed. PackBits is the only compression read or written.
enum Compression : uint32_t { kNone = 1, kPackBits = 32773 };

// Rows go into strips of about this many bytes before packing (readers hold a strip at a time).
constexpr uint64_t kStripBytes = 65536;

// One row in PackBits at `out`, answering the end of what it wrote (at most size + size / 128 + 1
// bytes): runs of 2 to 128 equal bytes as (1 - n, byte), other bytes as literals of up to 128 (n - 1,
// bytes...). A literal ends where three equal bytes begin. Rows are packed separately, as readers expect.
unsigned char* packBits(const unsigned char* row, std::size_t size, unsigned char* out) {
    std::size_t i = 0;
    while (i < size) {
        std::size_t run = 1;
        while (i + run < size && run < 128 && row[i + run] == row[i]) ++run;
        // Even two equal bytes become a run. For example, the row 5,5,5,7,8 gives 254,5 for the
        // run, then 1,7,8 for the two-byte literal.
        if (run >= 2) {
            *out++ = static_cast<unsigned char>(257 - run);  // 1 - run as a signed byte
            *out++ = row[i];
            i += run;
            continue;
        }
        const std::size_t start = i;
        // The literal stops before three equal bytes, at 128 bytes, or at the row's end. It always
        // holds at least one byte, because the run check found row[i+1] different from row[i].
        while (i < size && i - start < 128 && !(i + 2 < size && row[i] == row[i + 1] && row[i] == row[i + 2]))
            ++i;
        *out++ = static_cast<unsigned char>(i - start - 1);
        std::memcpy(out, row + start, i - start);
        out += i - start;
    }
    return out;
}

// Unpacks PackBits data until `size` bytes are out; false when the data ends first or a run or literal
// would go past `size`.
bool unpackBits(const unsigned char* in, uint64_t stored, unsigned char* out, uint64_t size) {
    uint64_t i = 0, o = 0;
    while (o < size) {
        // Input ending before size bytes are out means a truncated strip.
        if (i >= stored) return false;
        const unsigned code = in[i++];
        if (code < 128) {  // a literal of code + 1 bytes
            const uint64_t n = code + 1;
            // Each count is checked against the input left and the output room left before
            // copying. Comparing against differences avoids overflowing sums, since i <= stored
            // and o < size hold here.
            if (n > stored - i || n > size - o) return false;
            std::memcpy(out + o, in + i, n);
            i += n;
            o += n;
        } else if (code > 128) {  // 257 - code copies of the next byte
            // For example, code 254 gives three copies of the next byte.
            const uint64_t n = 257 - code;
            if (i >= stored || n > size - o) return false;
            std::memset(out + o, in[i++], n);
            o += n;
        }  // 128: no operation
    }
    // Input left over once size bytes are out is ignored.
    return true;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The whole file in memory (refused beyond the picture limit plus room for the directory), read in one
// piece into a buffer of the file's size.
bool readAll(const char* fileName, std::vector<unsigned char>& bytes) {
    File file(tarv::platform::openStreamForReading(fileName, kMaxFileBytes, "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file.get());
    // ftell answers -1 on failure. The size limit is checked before anything is allocated.
    if (size < 0 || static_cast<uint64_t>(size) > kMaxFileBytes || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    // A file that grew after ftell still has a byte for fgetc, and that fails the read.
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fgetc(file.get()) == EOF && std::ferror(file.get()) == 0;  // no more than it had
}

// Reads 16- and 32-bit values at byte offsets in the file's byte order, which is set through
// bigEndian once the header is seen. u16 and u32 assume the bytes exist; has is the test for that.
class Reader {
  public:
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    bool bigEndian = false;
    bool has(uint64_t offset, uint64_t size) const {
        // The subtraction form avoids overflow in offset + size. For example, offset 10 with size
        // 4 in a 12-byte file fails, because 4 > 2.
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    uint32_t u16(uint64_t offset) const {
        const unsigned char* p = &bytes_[offset];
        // For example, bytes 0x2A 0x00 read as 42 little-endian and 10752 big-endian.
        return bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]);
    }
    uint32_t u32(uint64_t offset) const {
        return bigEndian ? (u16(offset) << 16 | u16(offset + 2)) : (u16(offset + 2) << 16 | u16(offset));
    }
    // Value number `index` of a SHORT or LONG field of a directory entry; false for other types or
    // values outside the file.
    bool value(uint64_t entry, uint32_t index, uint32_t& out) const {
        // An entry is 12 bytes: tag, type, count, then 4 bytes that hold the values when they fit,
        // or else their file offset.
        uint32_t type = u16(entry + 2), count = u32(entry + 4);
        if ((type != kShort && type != kLong) || index >= count) return false;
        uint64_t size = type == kShort ? 2 : 4;
        // For example, a SHORT field of count 2 needs 4 bytes and sits in the entry itself. With
        // count 3 it needs 6 bytes, so the entry holds an offset.
        uint64_t at = size * count <= 4 ? entry + 8 : u32(entry + 8);
        at += size * index;
        if (!has(at, size)) return false;
        out = type == kShort ? u16(at) : u32(at);
        return true;
    }

  private:
    const std::vector<unsigned char>& bytes_;
};

// Always little-endian, matching the II header the writer emits.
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
    // 8 bytes is the header: byte order mark, 42, and the first directory's offset.
    if (fileName == nullptr || !readAll(fileName, bytes) || bytes.size() < 8) return false;
    Reader r(bytes);
    // II is little-endian and MM big-endian; any other mark rejects the file.
    if (bytes[0] == 'M' && bytes[1] == 'M')
        r.bigEndian = true;
    else if (bytes[0] != 'I' || bytes[1] != 'I')
        return false;
    if (r.u16(2) != 42) return false;
    // Only the first directory is read, so any further image in the file is ignored.
    uint64_t directory = r.u32(4);
    if (!r.has(directory, 2)) return false;
    uint32_t entries = r.u16(directory);
    // Every entry is checked to lie in the file here, so the loop reads tags and types unchecked.
    if (!r.has(directory + 2, uint64_t{entries} * 12)) return false;

    // Defaults stand in for absent fields, and a single strip holds all rows unless RowsPerStrip
    // says otherwise. Width, height and StripOffsets have no default and must be present.
    uint32_t width = 0, height = 0, bits = 1, compression = 1, samplesPerPixel = 1, rowsPerStrip = 0xffffffff,
             planar = 1, format = 1, photometric = 1;
    uint64_t offsetsEntry = 0, countsEntry = 0;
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
                // Entries start at directory + 2, so offset 0 can mean absent. The arrays are read
                // per strip later.
                offsetsEntry = entry;
                break;
            case kStripByteCounts:
                countsEntry = entry;
                break;
            default:
                break;
        }
        // Only the first value of each scalar field is read. A wrong type or an out-of-file value
        // rejects the file, and a repeated tag keeps its last value.
        if (field != nullptr && !r.value(entry, 0, *field)) return false;
    }
    const bool packed = compression == kPackBits;
    // Accepted: 8 or 16 bits, one sample, no compression or PackBits, unsigned integers,
    // photometric 0 or 1 (samples are returned as stored either way). Packed strips need byte
    // counts, while uncompressed sizes follow from the layout.
    if (width == 0 || height == 0 || (bits != 8 && bits != 16) || (compression != kNone && !packed) ||
        samplesPerPixel != 1 || planar != 1 || format != 1 || photometric > 1 || offsetsEntry == 0 ||
        (packed && countsEntry == 0) || rowsPerStrip == 0)
        return false;
    const uint64_t bytesPerSample = bits / 8;
    const uint64_t total = uint64_t{width} * height * bytesPerSample;
    if (total > kMaxPictureBytes) return false;

    const uint64_t rowBytes = uint64_t{width} * bytesPerSample;
    // For example, height 100 with rowsPerStrip 30 gives rows 30 and 4 strips, the last of 10
    // rows.
    const uint64_t rows = rowsPerStrip < height ? rowsPerStrip : height;
    const uint32_t strips = static_cast<uint32_t>((height + rows - 1) / rows);
    std::unique_ptr<void, decltype(&std::free)> samples(std::malloc(total), &std::free);
    if (samples == nullptr) return false;
    auto* pixels = static_cast<unsigned char*>(samples.get());
    for (uint32_t strip = 0; strip < strips; ++strip) {
        uint32_t offset = 0, stored = 0;
        // Only the last strip can be short: 100 - 30 × 3 = 10 rows in the example.
        const uint64_t size = rowBytes * (strip + 1 == strips ? height - rows * strip : rows);
        unsigned char* target = pixels + rowBytes * rows * strip;
        // Fewer StripOffsets values than strips rejects the file.
        if (!r.value(offsetsEntry, strip, offset)) return false;
        if (!packed) {
            // An uncompressed strip must lie whole in the file.
            if (!r.has(offset, size)) return false;
            std::memcpy(target, bytes.data() + offset, size);
        } else if (!r.value(countsEntry, strip, stored) || !r.has(offset, stored) ||
                   !unpackBits(bytes.data() + offset, stored, target, size)) {
            return false;
        }
    }
    const uint16_t probe = 1;
    // The first byte of the value 1 is 0 only on a big-endian host.
    const bool hostBigEndian = *reinterpret_cast<const unsigned char*>(&probe) == 0;
    if (bits == 16 && r.bigEndian != hostBigEndian) {  // file order to host order
        // total is even for 16 bits, so i + 1 stays inside the buffer.
        for (uint64_t i = 0; i < total; i += 2) std::swap(pixels[i], pixels[i + 1]);
    }
    // Released only here, so every earlier return frees the buffer through the unique_ptr. The
    // Picture's owner must release it with free.
    out.samples = samples.release();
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
    const uint64_t rowBytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(bitsPerSample / 8);
    if (rowBytes * static_cast<uint64_t>(height) > kMaxPictureBytes) return false;
    // For example, width 1000 at 16 bits gives rowBytes 2000 and 32 rows per strip (65536 / 2000).
    // A row of 65536 bytes or more gets a strip of its own.
    const uint64_t rowsPerStrip = rowBytes >= kStripBytes ? 1 : kStripBytes / rowBytes;
    // "wb" truncates any existing file of that name.
    std::FILE* out = std::fopen(fileName, "wb");
    if (out == nullptr) return false;

    // The header (its directory offset set last), the packed strips, their offsets and byte counts, then
    // the directory of ten entries.
    std::vector<unsigned char> block = {'I', 'I', 42, 0, 0, 0, 0, 0};
    uint64_t written = 0;
    bool ok = true;
    // written grows even after a failed write, so later offsets stay consistent, and the first
    // failure sticks in ok.
    const auto flush = [&] {
        ok = ok && std::fwrite(block.data(), 1, block.size(), out) == block.size();
        written += block.size();
        block.clear();
    };
    std::vector<uint32_t> offsets, counts;
    std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes));
    // Room for the most packBits can write for one row.
    std::vector<unsigned char> packed(static_cast<std::size_t>(rowBytes + rowBytes / 128 + 1));
    for (int32_t y = 0; ok && y < height; ++y) {
        // At each strip's first row the previous strip is flushed, so written marks its end. Its
        // byte count is the distance from its offset, and the new strip starts there; the first
        // starts at 8, just after the header.
        if (static_cast<uint64_t>(y) % rowsPerStrip == 0) {
            flush();
            if (!offsets.empty()) counts.push_back(static_cast<uint32_t>(written - offsets.back()));
            offsets.push_back(static_cast<uint32_t>(written));
        }
        // This indexes samples, not bytes, and equals the byte offset only at 8 bits.
        const uint64_t first = static_cast<uint64_t>(y) * static_cast<uint64_t>(width);
        const unsigned char* bytes = static_cast<const unsigned char*>(samples) + first;
        // Copied low byte first, so the file is little-endian whatever the host order. 8-bit rows
        // are packed straight from the caller's buffer.
        if (bitsPerSample == 16) {  // little-endian samples
            const auto* p = static_cast<const uint16_t*>(samples) + first;
            for (int32_t x = 0; x < width; ++x) {
                row[2 * static_cast<std::size_t>(x)] = static_cast<unsigned char>(p[x]);
                row[2 * static_cast<std::size_t>(x) + 1] = static_cast<unsigned char>(p[x] >> 8);
            }
            bytes = row.data();
        }
        // Each row is packed alone, so a run never spans two rows.
        const unsigned char* end = packBits(bytes, row.size(), packed.data());
        const unsigned char* begin = packed.data();
        block.insert(block.end(), begin, end);
    }
    flush();
    // The last strip ends where the packed data ends.
    counts.push_back(static_cast<uint32_t>(written - offsets.back()));
    if (written & 1) block.push_back(0);  // values and directories start on a word boundary

    // A field of one value holds it in the entry; the strip arrays of more go before the directory.
    uint32_t offsetsValue = offsets[0], countsValue = counts[0];
    const auto strips = static_cast<uint32_t>(offsets.size());
    // For example, three strips put two 12-byte arrays before the directory, and the entries hold
    // the arrays' offsets. With one strip the entries hold the values themselves.
    if (strips > 1) {
        offsetsValue = static_cast<uint32_t>(written + block.size());
        for (uint32_t v : offsets) put32(block, v);
        countsValue = static_cast<uint32_t>(written + block.size());
        for (uint32_t v : counts) put32(block, v);
    }
    // Even, since the padding made written + block.size() even and the arrays add multiples of 4.
    const auto directory = static_cast<uint32_t>(written + block.size());
    // Tags are listed in ascending order, as a TIFF directory requires.
    const struct {
        uint16_t tag, type;
        uint32_t count, value;
    } entries[] = {
        {kImageWidth, kLong, 1, uint32_t(width)},
        {kImageLength, kLong, 1, uint32_t(height)},
        {kBitsPerSample, kShort, 1, uint32_t(bitsPerSample)},
        {kCompression, kShort, 1, kPackBits},
        {kPhotometric, kShort, 1, 1},  // black is zero
        {kStripOffsets, kLong, strips, offsetsValue},
        {kSamplesPerPixel, kShort, 1, 1},
        {kRowsPerStrip, kLong, 1, uint32_t(rowsPerStrip)},
        {kStripByteCounts, kLong, strips, countsValue},
        {kPlanarConfiguration, kShort, 1, 1},
    };
    put16(block, sizeof entries / sizeof entries[0]);
    for (const auto& e : entries) {
        put16(block, e.tag);
        put16(block, e.type);
        put32(block, e.count);
        // A SHORT fills the first two bytes of the 4-byte value slot, and the rest is zero.
        if (e.type == kShort) {
            put16(block, e.value);
            put16(block, 0);
        } else {
            put32(block, e.value);
        }
    }
    put32(block, 0);  // no further directory
    // The directory leaves in this flush, at the file's end.
    flush();
    put32(block, directory);
    // Goes back to byte 4 to write the directory offset into the header, which held zero until
    // now.
    ok = ok && std::fseek(out, 4, SEEK_SET) == 0;
    flush();
    // fclose runs even after a failure, and its own failure also counts, since buffered data is
    // written then.
    ok = std::fclose(out) == 0 && ok;
    // A failed write removes the partial file, but only when isRegularFile answers true for the
    // name.
    if (!ok && tarv::platform::isRegularFile(fileName)) tarv::platform::unlinkFile(fileName);
    return ok;
}

}  // namespace gatrix
