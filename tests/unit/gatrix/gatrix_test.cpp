// Image files through the stand-in, checked against libtiff itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gatrix_sim.h"

namespace {

std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "gatrix-" + std::to_string(::getpid()) + "-" + name;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// A picture whose samples use every byte of their width, so a byte-order or stride fault shows.
template <typename T>
std::vector<T> pattern(int32_t width, int32_t height) {
    std::vector<T> samples(static_cast<std::size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            samples[static_cast<std::size_t>(y) * width + x] = static_cast<T>(x * 257 + y * 4099 + 1);
    return samples;
}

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

void writeWithLibtiff(const std::string& path, uint16_t bits, uint16_t samplesPerPixel,
                      uint16_t photometric) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    const uint32_t width = 4;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 2u);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samplesPerPixel);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    std::vector<uint16_t> colours(256, 0);
    if (photometric == PHOTOMETRIC_PALETTE)
        TIFFSetField(tif, TIFFTAG_COLORMAP, colours.data(), colours.data(), colours.data());
    std::vector<unsigned char> row(width * samplesPerPixel * bits / 8, 0x11);
    for (uint32_t y = 0; y < 2; ++y) TIFFWriteScanline(tif, row.data(), y, 0);
    TIFFClose(tif);
}

class GatrixFiles : public ::testing::Test {
  protected:
    void SetUp() override { gatrix_sim_reset(); }
    void TearDown() override {
        for (const std::string& path : paths_) ::unlink(path.c_str());
        gatrix_sim_reset();
        EXPECT_EQ(gatrix_sim_live_buffers(), 0);
    }
    std::string path(const std::string& name) {
        paths_.push_back(tempPath(name));
        return paths_.back();
    }

  private:
    std::vector<std::string> paths_;
};

template <typename T>
void expectRoundTrip(const std::string& file) {
    const int32_t width = 301;  // odd, so a padded stride would show
    const int32_t height = 77;
    constexpr int32_t bits = sizeof(T) * 8;
    const std::vector<T> samples = pattern<T>(width, height);
    ASSERT_EQ(gatrix_write_image(file.c_str(), samples.data(), width, height, bits, 1), 0);

    const TiffContent c = readWithLibtiff(file);
    EXPECT_EQ(c.width, static_cast<uint32_t>(width));
    EXPECT_EQ(c.height, static_cast<uint32_t>(height));
    EXPECT_EQ(c.bits, bits);
    EXPECT_EQ(c.samplesPerPixel, 1);
    EXPECT_NE(c.compression, COMPRESSION_NONE);
    ASSERT_EQ(c.bytes.size(), samples.size() * sizeof(T));
    EXPECT_EQ(std::memcmp(c.bytes.data(), samples.data(), c.bytes.size()), 0)
        << "libtiff reads other samples";

    void* buffer = nullptr;
    int32_t w = 0, h = 0, b = 0, spp = 0;
    ASSERT_NE(gatrix_read_image(file.c_str(), &buffer, &w, &h, &b, &spp), 0);
    EXPECT_EQ(gatrix_sim_live_buffers(), 1);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(b, bits);
    EXPECT_EQ(spp, 1);
    EXPECT_EQ(std::memcmp(buffer, samples.data(), samples.size() * sizeof(T)), 0)
        << "reader hands out other samples";
    gatrix_free_buffer(buffer);
}

// Catches 16-bit samples written or read in the wrong byte order, a stride other than the width, or
// a file that other TIFF readers do not see the same way.
TEST_F(GatrixFiles, SixteenBitPictureRoundTripsThroughLibtiff) {
    expectRoundTrip<uint16_t>(path("16.tiff"));
}

// Catches the same faults for 8-bit pictures.
TEST_F(GatrixFiles, EightBitPictureRoundTripsThroughLibtiff) {
    expectRoundTrip<uint8_t>(path("8.tiff"));
}

// Catches an uncompressed coefficient image (128 MiB per file at full size).
TEST_F(GatrixFiles, FullSizeCoefficientImageIsCompressed) {
    const int32_t width = 16384;
    const int32_t height = 8192;
    std::vector<uint8_t> gains(static_cast<std::size_t>(width) * height, 64);
    for (std::size_t i = 0; i < gains.size(); i += 4099) gains[i] = static_cast<uint8_t>(i);
    const std::string file = path("coef.tiff");
    ASSERT_EQ(gatrix_write_image(file.c_str(), gains.data(), width, height, 8, 1), 0);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_LT(info.st_size, static_cast<off_t>(gains.size() / 50));
    const TiffContent c = readWithLibtiff(file);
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

// Catches the writer accepting layouts it does not write, and creating files for refused calls.
TEST_F(GatrixFiles, WriterRefusesOtherLayouts) {
    const std::vector<uint16_t> samples(64, 1);
    const std::string file = path("refused.tiff");
    struct Row {
        const void* buffer;
        int32_t width, height, bits, spp;
    };
    for (const Row& r :
         {Row{samples.data(), 8, 8, 12, 1}, Row{samples.data(), 8, 8, 32, 1}, Row{samples.data(), 4, 4, 8, 3},
          Row{samples.data(), 0, 8, 8, 1}, Row{samples.data(), 8, -1, 8, 1}, Row{nullptr, 8, 8, 8, 1}}) {
        EXPECT_EQ(gatrix_write_image(file.c_str(), r.buffer, r.width, r.height, r.bits, r.spp),
                  GATRIX_SIM_INVALID_ARGUMENT);
        EXPECT_FALSE(exists(file));
    }
    EXPECT_NE(gatrix_write_image(nullptr, samples.data(), 8, 8, 8, 1), 0);
}

// Catches a write that did not reach the disk being reported as success (the device is full).
TEST_F(GatrixFiles, WriterReportsAFullDisk) {
    if (!exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::vector<uint8_t> samples = pattern<uint8_t>(1024, 1024);
    EXPECT_EQ(gatrix_write_image("/dev/full", samples.data(), 1024, 1024, 8, 1), GATRIX_SIM_WRITE_FAILED);
    EXPECT_TRUE(exists("/dev/full"));
    EXPECT_NE(gatrix_write_image("/nonexistent-dir/x.tiff", samples.data(), 16, 16, 8, 1), 0);
}

// Catches injections that fire on the wrong call or touch the file, and a log that misreports calls.
TEST_F(GatrixFiles, InjectedFailuresAndCallLog) {
    const std::vector<uint8_t> samples = pattern<uint8_t>(8, 8);
    const std::string file = path("injected.tiff");
    ASSERT_EQ(gatrix_sim_fail(GATRIX_SIM_WRITE, 2, -77), 0);
    ASSERT_EQ(gatrix_sim_fail(GATRIX_SIM_READ, 1, 0), 0);
    EXPECT_NE(gatrix_sim_fail(GATRIX_SIM_WRITE, 1, 0), 0);
    EXPECT_NE(gatrix_sim_fail(9, 1, -1), 0);

    ASSERT_EQ(gatrix_write_image(file.c_str(), samples.data(), 8, 8, 8, 1), 0);
    ::unlink(file.c_str());
    EXPECT_EQ(gatrix_write_image(file.c_str(), samples.data(), 8, 8, 8, 1), -77);
    EXPECT_FALSE(exists(file));
    ASSERT_EQ(gatrix_write_image(file.c_str(), samples.data(), 8, 8, 8, 1), 0);

    void* buffer = nullptr;
    int32_t w = 0, h = 0, b = 0, spp = 0;
    EXPECT_EQ(gatrix_read_image(file.c_str(), &buffer, &w, &h, &b, &spp), 0);
    ASSERT_NE(gatrix_read_image(file.c_str(), &buffer, &w, &h, &b, &spp), 0);
    gatrix_free_buffer(buffer);

    ASSERT_EQ(gatrix_sim_log_size(), 5);
    GatrixSimCall call{};
    ASSERT_EQ(gatrix_sim_log_entry(1, &call), 0);
    EXPECT_EQ(call.operation, GATRIX_SIM_WRITE);
    EXPECT_EQ(call.result, -77);
    EXPECT_EQ(file, call.fileName);
    ASSERT_EQ(gatrix_sim_log_entry(4, &call), 0);
    EXPECT_EQ(call.operation, GATRIX_SIM_READ);
    EXPECT_EQ(call.result, 1);
    EXPECT_EQ(call.width, 8);
    EXPECT_EQ(call.bitsPerSample, 8);
    EXPECT_NE(gatrix_sim_log_entry(5, &call), 0);
}

}  // namespace
