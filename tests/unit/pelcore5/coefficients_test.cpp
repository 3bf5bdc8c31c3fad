// Shading coefficient loads of the simulated board: a write of 1 to a load register reads the files its
// buffer's coefficient-file registers name, through gatrix.
#include <string>
#include <vector>

#include "gatrix_sim.h"
#include "sdk_fixture.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/scratch_dir.h"

namespace {

constexpr const char* kFile0 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile_0";
constexpr const char* kFile1 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile_1";
constexpr const char* kLoad = "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients";
constexpr int32_t kWidth = 16, kHeight = 8;

class CoefficientLoadTest : public SdkTest {
  protected:
    // A 16 x 8 image whose sample at (x, y) is base + x + kWidth * y (8 or 16 bits).
    std::string image(const std::string& name, int32_t bits, uint32_t base) {
        std::vector<uint8_t> bytes;
        std::vector<uint16_t> words;
        for (uint32_t i = 0; i < kWidth * kHeight; ++i) {
            bytes.push_back(static_cast<uint8_t>(base + i));
            words.push_back(static_cast<uint16_t>(base + i));
        }
        const std::string path = scratch.file(name);
        const void* data = bits == 16 ? static_cast<const void*>(words.data()) : bytes.data();
        EXPECT_EQ(gatrix_write_image(path.c_str(), data, kWidth, kHeight, bits, 1), 0);
        return path;
    }
    int32_t setText(const char* reg, const std::string& text, int32_t dma) {
        return sdk.Fg_setParameterWithType(handle, id(reg), text.c_str(), dma, FG_PARAM_TYPE_CHAR_PTR);
    }
    int32_t load(uint32_t value, int32_t dma) {
        return sdk.Fg_setParameterWithType(handle, id(kLoad), &value, dma, FG_PARAM_TYPE_UINT32_T);
    }

    tarv::test_support::ScratchDir scratch;
};

// Catches a load that reads the wrong files, the wrong DMA index's names, keeps the wrong samples, or
// leaves gatrix buffers behind.
TEST_F(CoefficientLoadTest, LoadReadsTheFilesNamedOnItsDmaIndex) {
    ASSERT_EQ(board->coefficientSpots({{0, 0}, {3, 2}, {15, 7}, {16, 0}}), 0);
    const std::string offsets = image("o.tiff", 8, 10), gains = image("g.tiff", 16, 1000);
    ASSERT_EQ(setText(kFile0, offsets, 1), 0);
    ASSERT_EQ(setText(kFile1, gains, 1), 0);
    ASSERT_EQ(load(1, 1), 0);
    const auto first = board->loadedCoefficients(kFile0, 1);
    const auto second = board->loadedCoefficients(kFile1, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(first->width, kWidth);
    EXPECT_EQ(first->height, kHeight);
    EXPECT_EQ(first->bitsPerSample, 8);
    EXPECT_EQ(second->bitsPerSample, 16);
    EXPECT_EQ(std::string(first->fileName), offsets);
    ASSERT_EQ(first->spotCount, 4);
    EXPECT_EQ(std::vector<uint32_t>(first->samples, first->samples + 4),
              (std::vector<uint32_t>{10, 45, 137, 0}));
    EXPECT_EQ(std::vector<uint32_t>(second->samples, second->samples + 4),
              (std::vector<uint32_t>{1000, 1035, 1127, 0}));
    EXPECT_FALSE(board->loadedCoefficients(kFile0, 0)) << "DMA index 0 loaded nothing";
    EXPECT_EQ(board->read<uint32_t>(kLoad, 1), 1u);
    EXPECT_EQ(gatrix_sim_live_buffers(), 0);

    // Writing 0 loads nothing; loading again counts.
    ASSERT_EQ(load(0, 1), 0);
    EXPECT_EQ(board->loadedCoefficients(kFile0, 1)->loads, 1);
    ASSERT_EQ(load(1, 1), 0);
    EXPECT_EQ(board->loadedCoefficients(kFile1, 1)->loads, 2);
}

// Catches an unreadable file being accepted, or a failed load storing the command or a half of its files.
TEST_F(CoefficientLoadTest, UnreadableFileFailsTheWrite) {
    ASSERT_EQ(setText(kFile0, image("o.tiff", 8, 0), 0), 0);
    ASSERT_EQ(setText(kFile1, scratch.file("missing.tiff"), 0), 0);
    EXPECT_EQ(load(1, 0), FG_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(lastEntry().result, FG_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(board->writeCount(kLoad, 0), 0);
    EXPECT_FALSE(board->loadedCoefficients(kFile0, 0));
    EXPECT_EQ(gatrix_sim_live_buffers(), 0);
}

// Catches a temporary coefficient name (up to 258 characters) not fitting a text register.
TEST_F(CoefficientLoadTest, TextRegistersHoldATemporaryName) {
    const std::string longest(258, 'n');
    ASSERT_EQ(setText(kFile0, longest, 0), 0);
    EXPECT_EQ(board->readText(kFile0, 0), longest);
    EXPECT_EQ(setText(kFile0, longest + "n", 0), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(board->coefficientSpots(std::vector<Pelcore5SimSpot>(PELCORE5_SIM_MAX_SPOTS + 1)),
              FG_ERR_VALUE_OUT_OF_RANGE);
}

}  // namespace
