// Helmsary's shading through the exports on the simulated board at full size: coefficients computed from
// reference images and loaded by the board as even/odd byte files, and the shading access record.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gatrix_sim.h"
#include "tarv/abi/errors.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/platform/platform.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/scratch_dir.h"
#include "tarv/test_support/shading_session.h"

namespace {

using namespace tarv::kit::fg;
using tarv::host::Applet;
using tarv::host::TraceEntry;
using tarv::test_support::simulatedBoard;

constexpr std::int32_t kBufferLines = 8192;
constexpr std::int32_t kMaxRange = 2;  // FG_SHADING_GAIN_CORRECTION_MODE
const std::string kShading = "Device1_Process0_Shading_ShadingBuffer_";

std::string fileRegister(int buffer, int k) {
    return kShading + std::to_string(buffer) + "_CoefficientFile " + std::to_string(k);
}
std::string loadRegister(int buffer) {
    return kShading + std::to_string(buffer) + "_LoadCoefficients";
}

class HelmsaryShading : public tarv::test_support::ShadingSession {
  protected:
    // An image of width x height samples of the given depth, sample(x, y) at (x, y).
    template <class Sample>
    std::string image(const std::string& name, std::int32_t width, std::int32_t height, std::int32_t bits,
                      Sample sample) {
        std::vector<std::uint8_t> bytes;
        std::vector<std::uint16_t> words;
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x) {
                bytes.push_back(static_cast<std::uint8_t>(sample(x, y)));
                words.push_back(static_cast<std::uint16_t>(sample(x, y)));
            }
        }
        const void* data = bits == 16 ? static_cast<const void*>(words.data()) : bytes.data();
        const std::string path = scratch.file(name);
        EXPECT_EQ(gatrix_write_image(path.c_str(), data, width, height, bits, 1), 0);
        return path;
    }

    // The six upload writes in order (offsets' pair and load, then the gains'); the files are gone.
    void expectUpload() {
        std::vector<TraceEntry> writes;
        for (const TraceEntry& e : simulatedBoard().writes()) {
            if (e.name.rfind(kShading, 0) == 0) writes.push_back(e);
        }
        ASSERT_EQ(writes.size(), 6u);
        const std::string directory = tarv::platform::tempDirectory();
        for (int b = 0; b < 2; ++b) {
            for (int k = 0; k < 2; ++k) {
                const TraceEntry& w = writes[3 * b + k];
                EXPECT_EQ(w.name, fileRegister(b, k));
                EXPECT_EQ(w.text.rfind(directory + "coef-", 0), 0u) << w.text;
                EXPECT_FALSE(std::filesystem::exists(w.text)) << "temporary file left";
            }
            EXPECT_EQ(writes[3 * b + 2].name, loadRegister(b));
            EXPECT_EQ(writes[3 * b + 2].intValue, 1u);
        }
    }

    // Entries x = 0 .. count - 1 of a buffer's line, put together from what the board loaded (spots on
    // that line at the first 2 * count byte columns of both files).
    std::vector<std::uint32_t> loadedEntries(int buffer, int count) {
        std::vector<std::uint32_t> out;
        std::vector<std::uint32_t> halves[2];
        for (int k = 0; k < 2; ++k) {
            const auto file = simulatedBoard().loadedCoefficients(fileRegister(buffer, k), 0);
            EXPECT_TRUE(file.has_value());
            if (!file) return out;
            EXPECT_EQ(file->width, 16384);
            EXPECT_EQ(file->height, kBufferLines);
            EXPECT_EQ(file->bitsPerSample, 8);
            halves[k].assign(file->samples, file->samples + count);
        }
        for (int x = 0; x < count; ++x) {
            const std::vector<std::uint32_t>& h = halves[x % 2];
            const auto at = static_cast<std::size_t>(x / 2 * 2);
            out.push_back(h[at] | h[at + 1] << 8);
        }
        return out;
    }
    // Spots on a line for loadedEntries(.., count).
    std::int32_t spotLine(std::int32_t line, int count) {
        std::vector<Pelcore5SimSpot> spots;
        for (int i = 0; i < count; ++i) spots.push_back({i, line});
        return simulatedBoard().coefficientSpots(spots);
    }
};

// Catches 8-bit reference images giving other offsets, dead marks or gains than the 16-bit format asks
// (offset v * 256, mark 65535 for black above the threshold or gray below 2^8 - 1 - T, full-range gains
// 255 / (gray - black) * 4096, unity outside the images), files split or named otherwise, files or gatrix
// buffers left behind.
TEST_F(HelmsaryShading, EightBitReferenceImagesReachTheBoard) {
    // Columns 0..5: black 4, 11, 5, 5, 0, 0 and gray 255, 255, 245, 244, 128, 0; the images are 6 wide.
    const std::uint32_t blacks[] = {4, 11, 5, 5, 0, 0}, grays[] = {255, 255, 245, 244, 128, 0};
    const std::string black =
        image("black.tiff", 6, 2, 8, [&](std::int32_t x, std::int32_t) { return blacks[x]; });
    const std::string gray =
        image("gray.tiff", 6, 2, 8, [&](std::int32_t x, std::int32_t) { return grays[x]; });
    ASSERT_EQ(applet->setText(FG_SHADING_BLACK_FILENAME, black.c_str(), 0), 0);
    ASSERT_EQ(applet->setText(FG_SHADING_GRAY_FILENAME, gray.c_str(), 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 10, 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kMaxRange, 0), 0);
    ASSERT_EQ(spotLine(1, 16), 0);
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->set(FG_SHADING_APPLY_SETTINGS, 1, 0), 0);
    expectUpload();
    // Columns 4 and 5 are dark in the gray image (below 245): dead too.
    EXPECT_EQ(loadedEntries(0, 8),
              (std::vector<std::uint32_t>{1024, 65535, 1280, 65535, 65535, 65535, 0, 0}));
    // 1 / (251 / 255) -> 4161; 1 / (244 / 255) -> 4281; 1 / (240 / 255) -> 4352; 1 / (239 / 255) -> 4370;
    // 128 / 255 -> 8160; a zero difference -> 65535; outside: 4096.
    EXPECT_EQ(loadedEntries(1, 8),
              (std::vector<std::uint32_t>{4161, 4281, 4352, 4370, 8160, 65535, 4096, 4096}));
}

// Catches 16-bit reference images scaled as 8-bit ones: offsets v (65535 capped at 65534), full-range gains
// from the 16-bit scale.
TEST_F(HelmsaryShading, SixteenBitReferenceImagesReachTheBoard) {
    const std::uint32_t blacks[] = {1000, 65535, 0, 0}, grays[] = {65535, 65535, 32768, 65535};
    const std::string black =
        image("black16.tiff", 4, 1, 16, [&](std::int32_t x, std::int32_t) { return blacks[x]; });
    const std::string gray =
        image("gray16.tiff", 4, 1, 16, [&](std::int32_t x, std::int32_t) { return grays[x]; });
    ASSERT_EQ(applet->setText(FG_SHADING_BLACK_FILENAME, black.c_str(), 0), 0);
    ASSERT_EQ(applet->setText(FG_SHADING_GRAY_FILENAME, gray.c_str(), 0), 0);
    ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, kMaxRange, 0), 0);
    ASSERT_EQ(spotLine(0, 8), 0);
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->set(FG_SHADING_ENABLE, 1, 0), 0);
    expectUpload();
    EXPECT_EQ(loadedEntries(0, 4), (std::vector<std::uint32_t>{1000, 65534, 0, 0}));
    // 1 / (64535 / 65535) -> 4159; gray equal to black -> 65535; 32768 / 65535 -> 8192; 1 -> 4096.
    EXPECT_EQ(loadedEntries(1, 4), (std::vector<std::uint32_t>{4159, 65535, 8192, 4096}));
}

// Catches a record that works before access is acquired, lines outside the buffer accepted, line values
// converted wrongly on the last line, a release that does not upload, and release failures misreported:
// a failing image write (-1) and a failing gain load (the SDK's code, the offsets loaded).
TEST_F(HelmsaryShading, AccessRecordEditsAndUploads) {
    ShadingAccess* access = applet->allocShading(0, 0, 0);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(applet->shadGetMaxLine(access), FG_ERR_INVALID_PARAMETER);
    ASSERT_EQ(applet->shadGetAccess(access), 0);
    EXPECT_EQ(applet->shadGetMaxLine(access), 16384);
    const std::int32_t line = kBufferLines - 1;
    ASSERT_EQ(applet->shadSetSubValueLine(access, 0, 0, 2.5f), 0);
    ASSERT_EQ(applet->shadSetSubValueLine(access, 1, 0, -1.0f), 0);
    ASSERT_EQ(applet->shadSetSubValueLine(access, 2, 0, 3.0f), 0);
    ASSERT_EQ(applet->shadSetFixedPatternNoiseLine(access, 2, 0, 1), 0);
    ASSERT_EQ(applet->shadSetMultValueLine(access, 0, 0, 1.5f), 0);
    ASSERT_EQ(applet->shadSetMultValueLine(access, 1, 0, 16.0f), 0);
    EXPECT_EQ(applet->shadWriteActLine(access, kBufferLines), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(applet->shadWriteActLine(access, -1), FG_ERR_VALUE_OUT_OF_RANGE);
    ASSERT_EQ(applet->shadWriteActLine(access, line), 0);
    ASSERT_EQ(spotLine(line, 8), 0);
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->shadFreeAccess(access), 0);
    expectUpload();
    EXPECT_EQ(loadedEntries(0, 4), (std::vector<std::uint32_t>{160, 0, 65535, 0}));
    EXPECT_EQ(loadedEntries(1, 4), (std::vector<std::uint32_t>{6144, 65535, 4096, 4096}));

    ASSERT_EQ(applet->shadGetAccess(access), 0);
    ASSERT_EQ(gatrix_sim_fail(GATRIX_SIM_WRITE, 1, -2), 0);
    EXPECT_EQ(applet->shadFreeAccess(access), FG_ERR_IMAGE_WRITE_FAILED);
    gatrix_sim_reset();

    ASSERT_EQ(applet->shadGetAccess(access), 0);
    simulatedBoard().failSet(loadRegister(1), 1, -2077);
    simulatedBoard().clearTrace();
    EXPECT_EQ(applet->shadFreeAccess(access), -2077);
    EXPECT_EQ(simulatedBoard().writeCount(loadRegister(0), 0), 2) << "the offsets were loaded again";
    EXPECT_EQ(applet->freeShading(access), 0);
}

}  // namespace
