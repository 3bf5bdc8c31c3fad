// Files and pictures shared by the gatrix tests.
#pragma once

#include <gtest/gtest.h>
#include <tarv/platform/platform.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gatrix_sim.h"

namespace gatrix_test {

inline std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "gatrix-" + std::to_string(tarv::platform::processId()) + "-" + name;
}

inline bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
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

// A picture of runs the way coefficient images have them: the left half of each row one value whose
// bytes are all equal (a run past the 128 bytes one packed run holds), then the varied pattern.
template <typename T>
std::vector<T> withRuns(int32_t width, int32_t height) {
    std::vector<T> samples = pattern<T>(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width / 2; ++x)
            samples[static_cast<std::size_t>(y) * width + x] =
                static_cast<T>(0x4242u + (y % 3 == 0 ? 0 : 0x1010u));
    return samples;
}

// The pictures the round trips write: the varied pattern with an odd width (a padded stride would show),
// and pictures with runs in several strips (301 x 300 at 16 bits is 176 KiB; rows of 70,000 bytes go
// one to a strip).
template <typename T>
struct TestPicture {
    std::string name;
    std::vector<T> samples;
    int32_t width, height;
};
template <typename T>
std::vector<TestPicture<T>> testPictures() {
    if (sizeof(T) == 1)
        return {{"pattern", pattern<T>(301, 77), 301, 77}, {"runs", withRuns<T>(70000, 3), 70000, 3}};
    return {{"pattern", pattern<T>(301, 77), 301, 77}, {"runs", withRuns<T>(301, 300), 301, 300}};
}

class GatrixFiles : public ::testing::Test {
  protected:
    void SetUp() override { gatrix_sim_reset(); }
    void TearDown() override {
        for (const std::string& path : paths_) tarv::platform::unlinkFile(path.c_str());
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

// The image gatrix's reader hands out: its geometry, one sample per pixel and exactly these samples with
// a row stride of the width; the buffer released again.
template <class T>
void expectGatrixReads(const std::string& file, const std::vector<T>& samples, int32_t width,
                       int32_t height) {
    constexpr int32_t bits = sizeof(T) * 8;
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

// Writes a picture through gatrix and reads it back through gatrix: same size, depth and samples.
template <typename T>
void expectGatrixRoundTrip(const std::string& file, const std::vector<T>& samples, int32_t width,
                           int32_t height) {
    constexpr int32_t bits = sizeof(T) * 8;
    ASSERT_EQ(gatrix_write_image(file.c_str(), samples.data(), width, height, bits, 1), 0);
    expectGatrixReads(file, samples, width, height);
}

}  // namespace gatrix_test
