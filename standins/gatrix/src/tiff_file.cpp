#include "tiff_file.h"

#include <tarv/platform/platform.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace gatrix {
namespace {

// Keeps libtiff's complaints about refused files off the process's stderr (per handle, where the
// library allows it, so the process-wide handlers stay as the host set them).
#if TIFFLIB_VERSION >= 20221213
int quiet(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

TIFF* openTiff(int fd, const char* fileName, const char* mode) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMaxPictureBytes));
    TIFF* tif = TIFFFdOpenExt(fd, fileName, mode, options);
    TIFFOpenOptionsFree(options);
    return tif;
}
#else
TIFF* openTiff(int fd, const char* fileName, const char* mode) {
    return TIFFFdOpen(fd, fileName, mode);
}
#endif

// Owns the descriptor and the libtiff handle over it; TIFFCleanup leaves the descriptor open so that
// its close can be checked.
class TiffHandle {
  public:
    TiffHandle(const char* fileName, bool write) {
        if (write) {
            // Non-blocking open: a FIFO without a reader refuses at once instead of waiting for one.
            fd_ = ::open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
            if (fd_ < 0) return;
            struct stat info {};
            regular_ = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
            const int flags = ::fcntl(fd_, F_GETFL);
            if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) return;
        } else {
            // Only a regular file within the bound is read (a FIFO would block, a device never end).
            fd_ = tarv::platform::openFileForReading(fileName, kMaxFileBytes);
            if (fd_ < 0) return;
            regular_ = true;
        }
        tif_ = openTiff(fd_, fileName, write ? "w" : "r");
    }
    ~TiffHandle() { close(); }
    TiffHandle(const TiffHandle&) = delete;
    TiffHandle& operator=(const TiffHandle&) = delete;

    TIFF* get() const { return tif_; }
    // A regular file was opened (not a device or pipe, which are never removed).
    bool openedRegularFile() const { return regular_; }

    bool close() {
        bool ok = true;
        if (tif_ != nullptr) {
            if (writing()) ok = TIFFFlush(tif_) == 1;
            TIFFCleanup(tif_);
            tif_ = nullptr;
        }
        if (fd_ >= 0) {
            ok = ::close(fd_) == 0 && ok;
            fd_ = -1;
        }
        return ok;
    }

  private:
    bool writing() const { return TIFFGetMode(tif_) != O_RDONLY; }

    int fd_ = -1;
    bool regular_ = false;
    TIFF* tif_ = nullptr;
};

template <typename T>
T field(TIFF* tif, uint32_t tag) {
    T value{};
    TIFFGetFieldDefaulted(tif, tag, &value);
    return value;
}

}  // namespace

bool readTiff(const char* fileName, Picture& out) {
    TiffHandle file(fileName, false);
    TIFF* tif = file.get();
    if (tif == nullptr || TIFFIsTiled(tif)) return false;
    uint32_t width = 0;
    uint32_t height = 0;
    if (TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) != 1 ||
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height) != 1)
        return false;
    const uint16_t bits = field<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE);
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    if (field<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL) != 1 || (bits != 8 && bits != 16) ||
        field<uint16_t>(tif, TIFFTAG_SAMPLEFORMAT) != SAMPLEFORMAT_UINT ||
        (photometric != PHOTOMETRIC_MINISBLACK && photometric != PHOTOMETRIC_MINISWHITE))
        return false;
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return false;
    const std::size_t rowBytes = std::size_t{width} * (bits / 8);
    if (height > kMaxPictureBytes / rowBytes || TIFFScanlineSize64(tif) != rowBytes) return false;

    auto* samples = static_cast<unsigned char*>(std::malloc(rowBytes * height));
    if (samples == nullptr) return false;
    for (uint32_t row = 0; row < height; ++row) {
        if (TIFFReadScanline(tif, samples + rowBytes * row, row, 0) < 0) {
            std::free(samples);
            return false;
        }
    }
    out.samples = samples;
    out.width = static_cast<int32_t>(width);
    out.height = static_cast<int32_t>(height);
    out.bitsPerSample = bits;
    return true;
}

bool writeTiff(const char* fileName, const void* samples, int32_t width, int32_t height,
               int32_t bitsPerSample) {
    bool ok = false;
    bool created = false;
    {
        TiffHandle file(fileName, true);
        TIFF* tif = file.get();
        created = file.openedRegularFile();
        const std::size_t rowBytes =
            static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerSample / 8);
        ok = tif != nullptr && TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width)) == 1 &&
             TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height)) == 1 &&
             TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bitsPerSample)) == 1 &&
             TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(1)) == 1 &&
             TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, static_cast<uint16_t>(SAMPLEFORMAT_UINT)) == 1 &&
             TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, static_cast<uint16_t>(PHOTOMETRIC_MINISBLACK)) == 1 &&
             TIFFSetField(tif, TIFFTAG_PLANARCONFIG, static_cast<uint16_t>(PLANARCONFIG_CONTIG)) == 1 &&
             TIFFSetField(tif, TIFFTAG_COMPRESSION, static_cast<uint16_t>(COMPRESSION_PACKBITS)) == 1 &&
             TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0)) == 1;
        // libtiff takes a row it may alter (byte order, encoding), so it gets a copy.
        std::vector<unsigned char> row(ok ? rowBytes : 0);
        for (int32_t y = 0; ok && y < height; ++y) {
            std::memcpy(row.data(),
                        static_cast<const unsigned char*>(samples) + rowBytes * static_cast<std::size_t>(y),
                        rowBytes);
            ok = TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0) == 1;
        }
        ok = file.close() && ok;
    }
    // A regular file we created or truncated but could not complete is removed; one we could not
    // open is left as it was.
    if (!ok && created) ::unlink(fileName);
    return ok;
}

}  // namespace gatrix
