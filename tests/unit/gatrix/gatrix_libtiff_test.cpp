// Image files checked against libtiff itself: gatrix's files (through libtiff on Linux) and the
// baseline reader and writer of the Windows build, both ways.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gatrix_test_support.h"
#include "tiff_baseline.h"

namespace {

using namespace gatrix_test;

// What libtiff itself finds in a file.
struct TiffContent {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 0;
    uint16_t samplesPerPixel = 0;
    uint16_t compression = 0;
    std::vector<unsigned char> bytes;
};

TiffContent readWithLibtiff(const std::string& path) {
    TiffContent c;
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (tif == nullptr) return c;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &c.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &c.height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &c.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &c.samplesPerPixel);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &c.compression);
    const std::size_t rowBytes = static_cast<std::size_t>(TIFFScanlineSize64(tif));
    c.bytes.resize(rowBytes * c.height);
    for (uint32_t y = 0; y < c.height; ++y) TIFFReadScanline(tif, c.bytes.data() + rowBytes * y, y, 0);
    TIFFClose(tif);
    return c;
}

void writeWithLibtiff(const std::string& path, uint16_t bits, uint16_t samplesPerPixel, uint16_t photometric,
                      uint16_t compression = COMPRESSION_NONE) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    const uint32_t width = 4;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 2u);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samplesPerPixel);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    std::vector<uint16_t> colours(256, 0);
    if (photometric == PHOTOMETRIC_PALETTE)
        TIFFSetField(tif, TIFFTAG_COLORMAP, colours.data(), colours.data(), colours.data());
    std::vector<unsigned char> row(width * samplesPerPixel * bits / 8, 0x11);
    for (uint32_t y = 0; y < 2; ++y) TIFFWriteScanline(tif, row.data(), y, 0);
    TIFFClose(tif);
}

// gatrix's file as libtiff and the Windows build's baseline reader see it.
template <typename T>
void expectLibtiffRoundTrip(const std::string& file, const std::vector<T>& samples, int32_t width,
                            int32_t height) {
    constexpr int32_t bits = sizeof(T) * 8;
    ASSERT_EQ(gatrix_write_image(file.c_str(), samples.data(), width, height, bits, 1), 0);

    const TiffContent c = readWithLibtiff(file);
    EXPECT_EQ(c.width, static_cast<uint32_t>(width));
    EXPECT_EQ(c.height, static_cast<uint32_t>(height));
    EXPECT_EQ(c.bits, bits);
    EXPECT_EQ(c.samplesPerPixel, 1);
    EXPECT_EQ(c.compression, COMPRESSION_PACKBITS);
    ASSERT_EQ(c.bytes.size(), samples.size() * sizeof(T));
    EXPECT_EQ(std::memcmp(c.bytes.data(), samples.data(), c.bytes.size()), 0)
        << "libtiff reads other samples";

    expectGatrixReads(file, samples, width, height);
    gatrix::Picture picture;
    ASSERT_TRUE(gatrix::readBaselineTiff(file.c_str(), picture)) << "the Windows build cannot read it";
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    EXPECT_EQ(picture.bitsPerSample, bits);
    EXPECT_EQ(std::memcmp(picture.samples, samples.data(), samples.size() * sizeof(T)), 0)
        << "the baseline reader hands out other samples";
    std::free(picture.samples);
}

// Catches 16-bit samples written or read in the wrong byte order, a stride other than the width, or
// a file that other TIFF readers, the Windows build's among them, do not see the same way.
TEST_F(GatrixFiles, SixteenBitPicturesRoundTripThroughLibtiff) {
    for (const auto& p : testPictures<uint16_t>())
        expectLibtiffRoundTrip(path("16-" + p.name + ".tiff"), p.samples, p.width, p.height);
}

// Catches the same faults for 8-bit pictures.
TEST_F(GatrixFiles, EightBitPicturesRoundTripThroughLibtiff) {
    for (const auto& p : testPictures<uint8_t>())
        expectLibtiffRoundTrip(path("8-" + p.name + ".tiff"), p.samples, p.width, p.height);
}

// Catches an uncompressed coefficient image (128 MiB per file at full size; a flat one packs to 2 MiB).
TEST_F(GatrixFiles, FullSizeCoefficientImageIsCompressed) {
    const int32_t width = 16384;
    const int32_t height = 8192;
    std::vector<uint8_t> gains(static_cast<std::size_t>(width) * height, 64);
    for (std::size_t i = 0; i < gains.size(); i += 4099) gains[i] = static_cast<uint8_t>(i);
    const std::string file = path("coef.tiff");
    ASSERT_EQ(gatrix_write_image(file.c_str(), gains.data(), width, height, 8, 1), 0);
    EXPECT_LT(std::filesystem::file_size(file), gains.size() / 50);
    const TiffContent c = readWithLibtiff(file);
    EXPECT_EQ(c.compression, COMPRESSION_PACKBITS);
    EXPECT_TRUE(c.bytes.size() == gains.size() &&
                std::memcmp(c.bytes.data(), gains.data(), gains.size()) == 0);
}

// Catches layouts the reader cannot hand out as one host-order sample per pixel being accepted, and
// a failed read leaving a stale buffer pointer.
TEST_F(GatrixFiles, ReaderRefusesOtherLayoutsAndNonTiffFiles) {
    const std::string rgb = path("rgb.tiff");
    writeWithLibtiff(rgb, 8, 3, PHOTOMETRIC_RGB);
    const std::string wide = path("32.tiff");
    writeWithLibtiff(wide, 32, 1, PHOTOMETRIC_MINISBLACK);
    const std::string palette = path("palette.tiff");
    writeWithLibtiff(palette, 8, 1, PHOTOMETRIC_PALETTE);
    const std::string text = path("text.tiff");
    FILE* f = std::fopen(text.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("not an image\n", f);
    std::fclose(f);

    for (const std::string& file : {rgb, wide, palette, text, tempPath("missing.tiff")}) {
        void* buffer = reinterpret_cast<void*>(0x1);
        int32_t w = -1, h = -1, b = -1, spp = -1;
        EXPECT_EQ(gatrix_read_image(file.c_str(), &buffer, &w, &h, &b, &spp), 0) << file;
        EXPECT_EQ(buffer, nullptr) << file;
    }
    int32_t w = 0, h = 0, b = 0, spp = 0;
    EXPECT_EQ(gatrix_read_image(rgb.c_str(), nullptr, &w, &h, &b, &spp), 0);
}
// ---- the baseline reader and writer of the Windows build, against libtiff ---------------------------

// A gray picture written by libtiff: "w" little-endian, "wb" big-endian, in strips of `rowsPerStrip`
// rows, uncompressed or PackBits.
template <typename T>
void writeGrayWithLibtiff(const std::string& path, const char* mode, const std::vector<T>& samples,
                          uint32_t width, uint32_t height, uint32_t rowsPerStrip, uint16_t compression) {
    TIFF* tif = TIFFOpen(path.c_str(), mode);
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(sizeof(T) * 8));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(1));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    // libtiff swaps a big-endian file's samples in the buffer it is given: each row goes in as a copy.
    for (uint32_t y = 0; y < height; ++y) {
        std::vector<T> row(samples.begin() + std::ptrdiff_t{y} * width,
                           samples.begin() + std::ptrdiff_t{y + 1} * width);
        TIFFWriteScanline(tif, row.data(), y, 0);
    }
    TIFFClose(tif);
}

template <typename T>
void expectBaselineBothWays(const std::string& file, const std::vector<T>& samples, int32_t width,
                            int32_t height, const char* libtiffMode, uint32_t rowsPerStrip,
                            uint16_t compression) {
    constexpr int32_t bits = sizeof(T) * 8;

    // Written here, read by libtiff.
    ASSERT_TRUE(gatrix::writeBaselineTiff(file.c_str(), samples.data(), width, height, bits));
    const TiffContent c = readWithLibtiff(file);
    EXPECT_EQ(c.width, static_cast<uint32_t>(width));
    EXPECT_EQ(c.height, static_cast<uint32_t>(height));
    EXPECT_EQ(c.bits, bits);
    EXPECT_EQ(c.samplesPerPixel, 1);
    EXPECT_EQ(c.compression, COMPRESSION_PACKBITS);
    ASSERT_EQ(c.bytes.size(), samples.size() * sizeof(T));
    EXPECT_EQ(std::memcmp(c.bytes.data(), samples.data(), c.bytes.size()), 0)
        << "libtiff reads other samples";

    // Written by libtiff, read here.
    writeGrayWithLibtiff(file, libtiffMode, samples, width, height, rowsPerStrip, compression);
    gatrix::Picture picture;
    ASSERT_TRUE(gatrix::readBaselineTiff(file.c_str(), picture))
        << libtiffMode << " " << rowsPerStrip << " " << compression;
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    EXPECT_EQ(picture.bitsPerSample, bits);
    EXPECT_EQ(std::memcmp(picture.samples, samples.data(), samples.size() * sizeof(T)), 0)
        << "the baseline reader hands out other samples (" << libtiffMode << ", " << rowsPerStrip
        << " rows per strip, compression " << compression << ")";
    std::free(picture.samples);
}

// Catches byte-order, stride, strip and packing faults of the baseline writer and reader: libtiff must
// read what the writer writes (one strip or several, runs past 128 bytes), and the reader what libtiff
// writes in either byte order, in one or many strips, uncompressed and PackBits.
TEST_F(GatrixFiles, BaselineFilesAgreeWithLibtiff) {
    const std::string file = path("baseline.tiff");
    for (const char* mode : {"w", "wb"}) {
        for (uint16_t compression : {COMPRESSION_NONE, COMPRESSION_PACKBITS}) {
            for (uint32_t rowsPerStrip : {3u, 11u}) {
                expectBaselineBothWays(file, pattern<uint8_t>(37, 11), 37, 11, mode, rowsPerStrip,
                                       compression);
                expectBaselineBothWays(file, pattern<uint16_t>(37, 11), 37, 11, mode, rowsPerStrip,
                                       compression);
            }
            expectBaselineBothWays(file, withRuns<uint8_t>(70000, 3), 70000, 3, mode, 2, compression);
            expectBaselineBothWays(file, withRuns<uint16_t>(301, 300), 301, 300, mode, 64, compression);
        }
    }
}

// Catches the baseline reader taking colour, palette, 32-bit or deflate files for gray pictures, and
// packed strips that unpack to more or fewer bytes than their rows.
TEST_F(GatrixFiles, BaselineReaderRefusesWhatItCannotHandOut) {
    const std::string rgb = path("b-rgb.tiff");
    writeWithLibtiff(rgb, 8, 3, PHOTOMETRIC_RGB);
    const std::string wide = path("b-32.tiff");
    writeWithLibtiff(wide, 32, 1, PHOTOMETRIC_MINISBLACK);
    const std::string palette = path("b-palette.tiff");
    writeWithLibtiff(palette, 8, 1, PHOTOMETRIC_PALETTE);
    const std::string compressed = path("b-deflate.tiff");
    writeWithLibtiff(compressed, 8, 1, PHOTOMETRIC_MINISBLACK, COMPRESSION_ADOBE_DEFLATE);
    // 8 x 2 samples of 5 pack to (-7, 5) per row at offset 8: a first run of 128 goes past the strip,
    // one of 7 leaves it a byte short when the data ends.
    const std::vector<uint8_t> flat(16, 5);
    const std::string overrun = path("b-overrun.tiff");
    const std::string underrun = path("b-underrun.tiff");
    for (const auto& [file, code] : {std::pair{overrun, 0x81}, std::pair{underrun, 0xFA}}) {
        ASSERT_TRUE(gatrix::writeBaselineTiff(file.c_str(), flat.data(), 8, 2, 8));
        std::FILE* f = std::fopen(file.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        unsigned char first[4] = {};
        ASSERT_EQ(std::fseek(f, 8, SEEK_SET), 0);
        ASSERT_EQ(std::fread(first, 1, 4, f), 4u);
        ASSERT_EQ(std::vector<unsigned char>(first, first + 4),
                  (std::vector<unsigned char>{0xF9, 5, 0xF9, 5}));
        ASSERT_EQ(std::fseek(f, 8, SEEK_SET), 0);
        std::fputc(code, f);
        std::fclose(f);
    }
    for (const std::string& file :
         {rgb, wide, palette, compressed, overrun, underrun, tempPath("b-missing.tiff")}) {
        gatrix::Picture picture;
        EXPECT_FALSE(gatrix::readBaselineTiff(file.c_str(), picture)) << file;
        EXPECT_EQ(picture.samples, nullptr) << file;
    }
    EXPECT_FALSE(gatrix::writeBaselineTiff(path("b-12.tiff").c_str(), flat.data(), 8, 2, 12));
    EXPECT_FALSE(exists(path("b-12.tiff")));
}

}  // namespace
