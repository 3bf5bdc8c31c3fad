// Image files through the stand-in, on both systems: round trips, refusals, injected failures.
#include <gtest/gtest.h>

#include <cstdio>

#include "gatrix_test_support.h"

namespace {

using namespace gatrix_test;

// Catches 16-bit samples written or read in the wrong byte order, or a stride other than the width;
// with runs and in several strips, a run or literal cut or joined wrongly, a strip's place or size
// miscounted.
TEST_F(GatrixFiles, SixteenBitPicturesRoundTrip) {
    for (const auto& p : testPictures<uint16_t>())
        expectGatrixRoundTrip(path("16-" + p.name + ".tiff"), p.samples, p.width, p.height);
}

// Catches the same faults for 8-bit pictures.
TEST_F(GatrixFiles, EightBitPicturesRoundTrip) {
    for (const auto& p : testPictures<uint8_t>())
        expectGatrixRoundTrip(path("8-" + p.name + ".tiff"), p.samples, p.width, p.height);
}

// Catches a file that is no image, or none at all, being read, and a failed read leaving a stale
// buffer pointer.
TEST_F(GatrixFiles, ReaderRefusesNonTiffFiles) {
    const std::string text = path("text.tiff");
    FILE* f = std::fopen(text.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("not an image\n", f);
    std::fclose(f);
    for (const std::string& file : {text, tempPath("missing.tiff")}) {
        void* buffer = reinterpret_cast<void*>(0x1);
        int32_t w = -1, h = -1, b = -1, spp = -1;
        EXPECT_EQ(gatrix_read_image(file.c_str(), &buffer, &w, &h, &b, &spp), 0) << file;
        EXPECT_EQ(buffer, nullptr) << file;
    }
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
    tarv::platform::unlinkFile(file.c_str());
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
