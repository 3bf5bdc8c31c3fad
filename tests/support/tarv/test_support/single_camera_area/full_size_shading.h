// A fixture for the full-size shading of the single-camera area-scan applets through the exports on the
// simulated board (16384 x 8192 coefficient buffers of 16 bits, each uploaded as an even and an odd byte
// file): reference images written through gatrix, the six upload writes, and the entries the board loaded.
// The applet is the program's TARV_APPLET_PATH; its tests take the resource lock full_size_shading.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../host_session.h"
#include "../shading_session.h"
#include "gatrix_sim.h"
#include "tarv/host/applet.h"
#include "tarv/platform/platform.h"

namespace area_shading {

using tarv::host::TraceEntry;
using tarv::test_support::simulatedBoard;

inline constexpr std::int32_t kBufferLines = 8192;
inline constexpr std::int32_t kMaxRange = 2;  // FG_SHADING_GAIN_CORRECTION_MODE
inline const std::string kShading = "Device1_Process0_Shading_ShadingBuffer_";

inline std::string fileRegister(int buffer, int k) {
    return kShading + std::to_string(buffer) + "_CoefficientFile " + std::to_string(k);
}
inline std::string loadRegister(int buffer) {
    return kShading + std::to_string(buffer) + "_LoadCoefficients";
}

class AreaFullSizeShading : public tarv::test_support::ShadingSession {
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

}  // namespace area_shading
