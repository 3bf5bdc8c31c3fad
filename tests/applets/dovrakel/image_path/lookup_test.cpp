// The three colour lookup tables of both ports, their processing and their files.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "image_path_fixture.h"
#include "tarv/test_support/lut_tables.h"
#include "tarv/test_support/scratch_dir.h"

namespace dovrakel_image_path_test {
namespace {

constexpr std::int32_t kColourIds[] = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
const char* const kColourRegisters[] = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent",
                                        "LookupTable_B_LUTcontent"};

std::vector<std::uint32_t> identity() {
    std::vector<std::uint32_t> t(256);
    for (std::uint32_t i = 0; i < 256; ++i) t[i] = i;
    return t;
}

class LookupTest : public ImagePathTest {
  protected:
    std::vector<std::uint32_t> table(int colour, int onPort = -1) {
        return tarv::test_support::exportedTable(*applet, kColourIds[colour], onPort < 0 ? port() : onPort,
                                                 256);
    }
    // The registers of the whole-table writes since the last clearTrace(), with their DMA index.
    std::vector<std::pair<std::string, std::int32_t>> tableWrites() {
        std::vector<std::pair<std::string, std::int32_t>> out;
        for (const TraceEntry& e : board().writes()) out.emplace_back(e.name, e.dma);
        return out;
    }
    std::vector<std::pair<std::string, std::int32_t>> colourWrites(int count) const {
        std::vector<std::pair<std::string, std::int32_t>> out;
        for (int c = 0; c < count; ++c) out.emplace_back(process(port(), kColourRegisters[c]), port());
        return out;
    }
    std::int32_t setBlock(int colour, std::uint32_t first, std::uint32_t count, std::uint32_t value) {
        return tarv::test_support::setTableBlock(*applet, kColourIds[colour], port(), first, count, value);
    }
    std::int32_t setText(std::int32_t id, const std::string& text) {
        return applet->setText(id, text.c_str(), port());
    }

    tarv::test_support::ScratchDir dir;
};

// Catches a colour left out of the processing upload or written in another order or to the other port,
// tables other than the identity for the start values, and a curve that is not the same for every
// colour (gamma 2: entry 64 is 128).
TEST_P(LookupTest, ProcessingCurveInEveryColour) {
    for (int p = 0; p < kPorts; ++p) ASSERT_EQ(setInt(FG_LUT_TYPE, 3, p), 0);
    for (int p = 0; p < kPorts; ++p) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(table(c, p), identity()) << "port " << p << " colour " << c;
    }
    board().clearTrace();
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.0), 0);
    EXPECT_EQ(tableWrites(), colourWrites(3));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(table(c)[64], 128u) << "colour " << c;
        EXPECT_EQ(table(c, otherPort()), identity()) << "colour " << c;
    }

    // The file type without a file shows the curve, as a configuration load gives it: a gain applies there
    // (sqrt(2 x 64 / 255) x 255 = 180.6), and the processing type keeps it.
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    board().clearTrace();
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 2.0), 0);
    EXPECT_EQ(tableWrites(), colourWrites(3));
    EXPECT_EQ(table(1)[64], 181u);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(tableWrites(), colourWrites(3));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(table(c)[128], 255u) << "colour " << c;
}

// Catches a failed green upload that rolls back red, goes on to blue, or keeps the new processing value
// (reads would report a curve not in effect).
TEST_P(LookupTest, FailedGreenUpload) {
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    board().clearTrace();
    board().failSet(process(port(), kColourRegisters[1]), 1, kInjected);
    EXPECT_EQ(setInt(FG_PROCESSING_INVERT, 1), kInjected);
    EXPECT_EQ(tableWrites(), colourWrites(1));
    EXPECT_EQ(get<std::int32_t>(FG_PROCESSING_INVERT), 0);
    EXPECT_EQ(table(0)[0], 255u);
    EXPECT_EQ(table(1), identity());
    EXPECT_EQ(table(2), identity());
}

// Catches range and element bounds off by one, 64-bit range reads running past the 32-bit table, and an
// edit reaching another colour.
TEST_P(LookupTest, EntriesAndRanges) {
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(setBlock(2, 200, 56, 7), 0);
    EXPECT_EQ(setBlock(2, 200, 57, 7), -6000);
    ElementAccess32 tooLarge{256, 0}, last{255, 255};
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_GREEN, &tooLarge, port(), 4098), -6000);
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_GREEN, &last, port(), 4098), 0);
    std::uint64_t wide[2] = {};
    BlockAccess wideRead{BLOCK_ELEMENT_INT64, 0, 2, wide};
    EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE_RED, &wideRead, port(), 4096), -2070);

    std::vector<std::uint32_t> blue = identity();
    for (std::uint32_t i = 200; i < 256; ++i) blue[i] = 7;
    EXPECT_EQ(table(2), blue);
    EXPECT_EQ(table(1)[255], 255u);
    EXPECT_EQ(table(0), identity());
    ElementAccess32 read{0, 255};
    ASSERT_EQ(applet->getParameterWithType(FG_LUT_VALUE_BLUE, &read, port(), 4098), 0);
    EXPECT_EQ(read.value, 7u);
}

// Catches a short "[green]" section that takes blue's entries or clears its own tail, and tables that do
// not come back from their own file sections.
TEST_P(LookupTest, FilesPerColour) {
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    ASSERT_EQ(setBlock(0, 0, 256, 10), 0);
    ASSERT_EQ(setBlock(1, 0, 256, 20), 0);
    ASSERT_EQ(setBlock(2, 0, 256, 30), 0);
    const std::string saved = dir.file("three.lut");
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, saved), 0);

    std::string text = "# Lut data file v1.1\n\n";
    const int counts[] = {256, 100, 256};
    const char* const sections[] = {"[red]", "[green]", "[blue]"};
    for (int c = 0; c < 3; ++c) {
        text += std::string(sections[c]) + "\n\nid=" + std::to_string(c) +
                ";\nnrOfElements=" + std::to_string(counts[c]) + ";\nformat=0;\nnumber=0;\n";
        for (int i = 0; i < counts[c]; ++i)
            text += std::to_string(i) + "," + std::to_string(c * 50 + i % 50) + ";\n";
        text += "\n\n";
    }
    const std::string shortGreen = dir.write("short-green.lut", text);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    board().clearTrace();
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, shortGreen), 0);
    EXPECT_EQ(tableWrites(), colourWrites(3));
    for (int c = 0; c < 3; ++c) {
        std::vector<std::uint32_t> expected(256, 20);  // green's entries beyond the section stay
        for (int i = 0; i < counts[c]; ++i)
            expected[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(c * 50 + i % 50);
        EXPECT_EQ(table(c), expected) << "colour " << c;
    }

    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, saved), 0);
    EXPECT_EQ(table(0), std::vector<std::uint32_t>(256, 10));
    EXPECT_EQ(table(1), std::vector<std::uint32_t>(256, 20));
    EXPECT_EQ(table(2), std::vector<std::uint32_t>(256, 30));
}

INSTANTIATE_TEST_SUITE_P(Ports, LookupTest, testing::Range(0, kPorts));

}  // namespace
}  // namespace dovrakel_image_path_test
