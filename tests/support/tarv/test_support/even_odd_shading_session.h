// A fixture for the full-size shading of the single-camera applets, whose buffers reach the board as an
// even and an odd byte file each: reference images, the upload's register writes, and the entries put back
// together from what the board loaded. The entry width (1 or 2 bytes, low byte first) is the applet's.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gatrix_sim.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/platform/platform.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/shading_session.h"

namespace tarv::test_support {

class EvenOddShadingSession : public ShadingSession {
  protected:
    static constexpr std::int32_t kBufferWidth = 16384, kBufferLines = 8192;

    explicit EvenOddShadingSession(int entryBytes) : entryBytes_(entryBytes) {}

    static std::string fileRegister(int buffer, int k) {
        return prefix() + std::to_string(buffer) + "_CoefficientFile " + std::to_string(k);
    }
    static std::string loadRegister(int buffer) {
        return prefix() + std::to_string(buffer) + "_LoadCoefficients";
    }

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

    // The six upload writes in order (per buffer, offsets first: the even file's name, the odd file's,
    // the load of 1), names of temporary files that are gone.
    void expectUpload() {
        std::vector<host::TraceEntry> writes;
        for (const host::TraceEntry& e : simulatedBoard().writes()) {
            if (e.name.rfind(prefix(), 0) == 0) writes.push_back(e);
        }
        ASSERT_EQ(writes.size(), 6u);
        const std::string directory = platform::tempDirectory();
        for (int b = 0; b < 2; ++b) {
            for (int k = 0; k < 2; ++k) {
                const host::TraceEntry& w = writes[static_cast<std::size_t>(3 * b + k)];
                EXPECT_EQ(w.name, fileRegister(b, k));
                EXPECT_EQ(w.text.rfind(directory + "coef-", 0), 0u) << w.text;
                EXPECT_FALSE(std::filesystem::exists(w.text)) << "temporary file left";
            }
            EXPECT_EQ(writes[static_cast<std::size_t>(3 * b + 2)].name, loadRegister(b));
            EXPECT_EQ(writes[static_cast<std::size_t>(3 * b + 2)].intValue, 1u);
        }
    }

    // Entries x = 0 .. count - 1 of a buffer's line put together from the even and the odd file the board
    // loaded (spots on that line from spotLine); each file is 8-bit, of the buffer's lines, and as wide as
    // half the buffer's entries in bytes.
    std::vector<std::uint32_t> loadedEntries(int buffer, int count) {
        std::vector<std::uint32_t> out;
        std::vector<std::uint32_t> halves[2];
        for (int k = 0; k < 2; ++k) {
            const auto file = simulatedBoard().loadedCoefficients(fileRegister(buffer, k), 0);
            EXPECT_TRUE(file.has_value());
            if (!file) return out;
            EXPECT_EQ(file->width, kBufferWidth / 2 * entryBytes_);
            EXPECT_EQ(file->height, kBufferLines);
            EXPECT_EQ(file->bitsPerSample, 8);
            halves[k].assign(file->samples, file->samples + count);
        }
        for (int x = 0; x < count; ++x) {
            const std::vector<std::uint32_t>& h = halves[x % 2];
            const auto at = static_cast<std::size_t>(x / 2 * entryBytes_);
            out.push_back(entryBytes_ == 2 ? h[at] | h[at + 1] << 8 : h[at]);
        }
        return out;
    }
    // A computation in full-range mode with dead-pixel marking at threshold 10 from two 8-bit images of
    // 6 x 2 pixels, columns 0..5: black 4, 11, 5, 5, 0, 0 and gray 255, 255, 245, 244, 128, 0; spots on
    // line 1 for count entries; the upload checked.
    void computeFromEightBitImages(int count) {
        const std::uint32_t blacks[] = {4, 11, 5, 5, 0, 0}, grays[] = {255, 255, 245, 244, 128, 0};
        const std::string black =
            image("black.tiff", 6, 2, 8, [&](std::int32_t x, std::int32_t) { return blacks[x]; });
        const std::string gray =
            image("gray.tiff", 6, 2, 8, [&](std::int32_t x, std::int32_t) { return grays[x]; });
        using namespace kit::fg;
        ASSERT_EQ(applet->setText(FG_SHADING_BLACK_FILENAME, black.c_str(), 0), 0);
        ASSERT_EQ(applet->setText(FG_SHADING_GRAY_FILENAME, gray.c_str(), 0), 0);
        ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 0), 0);
        ASSERT_EQ(applet->set(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 10, 0), 0);
        ASSERT_EQ(applet->set(FG_SHADING_GAIN_CORRECTION_MODE, 2, 0), 0);  // FG_MAX_RANGE
        ASSERT_EQ(spotLine(1, count), 0);
        simulatedBoard().clearTrace();
        gatrix_sim_reset();
        ASSERT_EQ(applet->set(FG_SHADING_APPLY_SETTINGS, 1, 0), 0);
        expectUpload();
    }

    // A value of one pixel set through a record: sub and mult values (where given) and the fixed-pattern
    // flag.
    struct PixelEdit {
        std::int32_t x;
        std::optional<float> sub;
        bool fixedPatternNoise;
        std::optional<float> mult;
    };
    // A record of port 0 that refuses work before access is acquired and a second acquisition; the edits
    // written to the last buffer line (the lines past either end refused), spots on that line for count
    // entries, then access released, which uploads. The record stays allocated.
    ShadingAccess* editLastLine(const std::vector<PixelEdit>& edits, int count) {
        ShadingAccess* access = applet->allocShading(0, 0, 0);
        EXPECT_NE(access, nullptr);
        if (access == nullptr) return nullptr;
        EXPECT_EQ(applet->shadGetMaxLine(access), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet->shadWriteActLine(access, 0), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet->shadGetAccess(access), 0);
        EXPECT_EQ(applet->shadGetAccess(access), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet->shadGetMaxLine(access), 16384);
        for (const PixelEdit& e : edits) {
            if (e.sub) {
                EXPECT_EQ(applet->shadSetSubValueLine(access, e.x, 0, *e.sub), 0);
            }
            if (e.fixedPatternNoise) {
                EXPECT_EQ(applet->shadSetFixedPatternNoiseLine(access, e.x, 0, 1), 0);
            }
            if (e.mult) {
                EXPECT_EQ(applet->shadSetMultValueLine(access, e.x, 0, *e.mult), 0);
            }
        }
        EXPECT_EQ(applet->shadWriteActLine(access, kBufferLines), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(applet->shadWriteActLine(access, -1), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(applet->shadWriteActLine(access, kBufferLines - 1), 0);
        EXPECT_EQ(spotLine(kBufferLines - 1, count), 0);
        simulatedBoard().clearTrace();
        EXPECT_EQ(applet->shadFreeAccess(access), 0);
        expectUpload();
        return access;
    }

    // Spots on a line for loadedEntries(.., count).
    std::int32_t spotLine(std::int32_t line, int count) {
        std::vector<Pelcore5SimSpot> spots;
        for (int i = 0; i < count; ++i) spots.push_back({i, line});
        return simulatedBoard().coefficientSpots(spots);
    }

  private:
    static std::string prefix() { return "Device1_Process0_Shading_ShadingBuffer_"; }
    int entryBytes_;
};

}  // namespace tarv::test_support
