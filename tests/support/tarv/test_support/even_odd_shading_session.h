// A fixture for the full-size shading of the single-camera applets, whose buffers reach the board as an
// even and an odd byte file each: reference images, the upload's register writes, and the entries put back
// together from what the board loaded. The entry width (1 or 2 bytes, low byte first) is the applet's.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gatrix_sim.h"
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
    static std::string loadRegister(int buffer) { return prefix() + std::to_string(buffer) + "_LoadCoefficients"; }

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
