// Shading access records of the shading applets hand out buffer pointers callers may write through: a new
// record starts with both buffers reset (offsets 0, gains unity), and a computation leaves every entry its
// images do not cover reset, whatever was written through the pointers before, uploaded or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "conformance_support.h"
#include "tarv/abi/gatrix.h"
#include "tarv/kit/fg_ids.h"

namespace conformance {
namespace {

namespace fg = tarv::kit::fg;

constexpr std::size_t kWidth = 16384, kLines = 8192;  // entries of a buffer line, buffer lines

// A record's buffer as entries of its width (8 or 16 bits).
struct Entries {
    void* data;
    bool wide;

    std::uint32_t at(std::size_t i) const {
        return wide ? static_cast<const std::uint16_t*>(data)[i] : static_cast<const std::uint8_t*>(data)[i];
    }
    void put(std::size_t i, std::uint32_t value) const {
        if (wide) {
            static_cast<std::uint16_t*>(data)[i] = static_cast<std::uint16_t>(value);
        } else {
            static_cast<std::uint8_t*>(data)[i] = static_cast<std::uint8_t>(value);
        }
    }
    // The first entry of [0, kWidth x kLines) other than value, skipping those `skip` names; the entry count
    // when there is none. Compared a block of lines at a time against the value repeated.
    template <class Skip>
    std::size_t firstOther(std::uint32_t value, Skip skip) const {
        const std::size_t entryBytes = wide ? 2 : 1, blockEntries = 16 * kWidth;
        std::vector<unsigned char> block(blockEntries * entryBytes);
        const Entries reference{block.data(), wide};
        for (std::size_t i = 0; i < blockEntries; ++i) reference.put(i, value);
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t first = 0; first < kWidth * kLines; first += blockEntries) {
            if (std::memcmp(bytes + first * entryBytes, block.data(), block.size()) == 0) continue;
            for (std::size_t i = first; i < first + blockEntries; ++i)
                if (at(i) != value && !skip(i)) return i;
        }
        return kWidth * kLines;
    }
    std::size_t firstOther(std::uint32_t value) const {
        return firstOther(value, [](std::size_t) { return false; });
    }
};

class ShadingReset : public ConformanceTest {
  protected:
    void SetUp() override {
        ConformanceTest::SetUp();
        if (!servesShading(under())) GTEST_SKIP() << definition().typeName << " has no shading";
        applet = start();
        ASSERT_NE(applet, nullptr);
    }

    // Entries across both buffers written through the record: both ends, a line's ends, a whole line.
    static void writeThrough(const ShadingAccess& access) {
        const Entries offsets{access.offsetBuffer, access.subBits > 8};
        const Entries gains{access.gainBuffer, access.multBits > 8};
        for (const std::size_t i :
             {std::size_t{0}, kWidth - 1, kWidth, 5 * kWidth + 77, kWidth * kLines - 1}) {
            offsets.put(i, 5);
            gains.put(i, 3);
        }
        for (std::size_t x = 0; x < kWidth; ++x) {
            offsets.put(4000 * kWidth + x, 9);
            gains.put(4000 * kWidth + x, 7);
        }
    }

    ScratchDir dir;
    tarv::test_support::ScopedTempDirectory temporaryFiles{dir.path()};
    std::unique_ptr<Applet> applet;
};

// Catches a new record that hands out what an earlier record's pointers wrote and nothing uploaded (it
// would reach the board with the next upload), on the first and the last port.
TEST_P(ShadingReset, PointerWritesDoNotOutliveTheirRecord) {
    std::vector<std::int32_t> ports = {0};
    if (definition().portCount > 1) ports.push_back(definition().portCount - 1);
    for (const std::int32_t port : ports) {
        SCOPED_TRACE(port);
        ShadingAccess* access = applet->allocShading(0, port, 0);
        ASSERT_NE(access, nullptr);
        writeThrough(*access);
        board().clearTrace();
        ASSERT_EQ(applet->freeShading(access), 0);
        EXPECT_TRUE(board().writes().empty()) << "freeing a record uploads nothing";

        access = applet->allocShading(0, port, 0);
        ASSERT_NE(access, nullptr);
        const std::uint32_t unity = 1u << access->multFractionBits;
        EXPECT_EQ(Entries({access->offsetBuffer, access->subBits > 8}).firstOther(0), kWidth * kLines);
        EXPECT_EQ(Entries({access->gainBuffer, access->multBits > 8}).firstOther(unity), kWidth * kLines);
        ASSERT_EQ(applet->freeShading(access), 0);
    }
}

// Catches a computation that leaves what a record's pointers wrote outside its images: a gray image of
// 4 x 2 pixels of 100 (no black image, full-range gains) covers the gains of x < 4 on lines 0 and 1; every
// other entry of both buffers reads reset.
TEST_P(ShadingReset, PointerWritesOutsideTheImagesDoNotOutliveAComputation) {
    const std::string gray = dir.file("gray.tiff");
    const std::vector<std::uint8_t> samples(4 * 2, 100);
    ASSERT_EQ(gatrix_write_image(gray.c_str(), samples.data(), 4, 2, 8, 1), 0);
    ASSERT_EQ(applet->setText(fg::FG_SHADING_GRAY_FILENAME, gray.c_str(), 0), 0);
    ASSERT_EQ(applet->set(fg::FG_SHADING_GAIN_CORRECTION_MODE, 2, 0), 0);  // full range: target 1
    ShadingAccess* access = applet->allocShading(0, 0, 0);
    ASSERT_NE(access, nullptr);
    const std::uint32_t unity = 1u << access->multFractionBits;
    writeThrough(*access);
    ASSERT_EQ(applet->set(fg::FG_SHADING_APPLY_SETTINGS, 1, 0), 0);
    const Entries offsets{access->offsetBuffer, access->subBits > 8};
    const Entries gains{access->gainBuffer, access->multBits > 8};
    EXPECT_EQ(offsets.firstOther(0), kWidth * kLines);
    const auto inImage = [](std::size_t i) { return i % kWidth < 4 && i / kWidth < 2; };
    EXPECT_EQ(gains.firstOther(unity, inImage), kWidth * kLines);
    // 1 / (100 / 255) in gain units, rounded: the image's own entries.
    const auto computed = static_cast<std::uint32_t>(255.0 / 100.0 * unity + 0.5);
    for (const std::size_t i : {std::size_t{0}, std::size_t{3}, kWidth, kWidth + 3})
        EXPECT_EQ(gains.at(i), computed) << i;
    EXPECT_EQ(applet->freeShading(access), 0);
}

CONFORMANCE_INSTANTIATE(ShadingReset);

}  // namespace
}  // namespace conformance
