#include <tarv/framework/lut_data_file.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tarv/test_support/scratch_dir.h"

using tarv::framework::LutData;
using tarv::framework::LutDataFile;
using tarv::test_support::readFile;
using tarv::test_support::readTextFile;
using tarv::test_support::ScratchDir;

namespace {

LutData table(std::int32_t id, std::uint32_t count, std::int32_t factor, std::int32_t format = 0,
              std::uint8_t number = 0) {
    LutData data;
    data.id = id;
    data.nrOfElements = count;
    data.format = format;
    data.number = number;
    for (std::uint32_t i = 0; i < count; ++i) data.values.push_back(static_cast<std::int32_t>(i) * factor);
    return data;
}

}  // namespace

// Catches a gray file whose layout drifts (header, empty lines, keys) or whose keys and values do not
// come back.
TEST(LutDataFile, GrayRoundTrip) {
    ScratchDir dir;
    const std::string path = dir.file("gray.lut");
    LutData written = table(3, 256, 1, 7, 200);
    written.values[255] = -42;
    LutDataFile file;
    ASSERT_EQ(file.writeLut(path.c_str(), written), 0);
    ASSERT_TRUE(file.close());
    const std::string text = readTextFile(path);
    EXPECT_EQ(
        text.rfind("# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\nnrOfElements=256;\nformat=7;\nnumber=200;\n"
                   "0,0;\n1,1;\n2,2;\n",
                   0),
        0u)
        << text.substr(0, 120);
    const std::string tail = "\n254,254;\n255,-42;\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    LutData read;
    read.values.assign(3, 99);  // an earlier read's values are replaced
    ASSERT_EQ(file.readLut(path.c_str(), read, "[gray]", 256), 0);
    EXPECT_EQ(read.id, 3);
    EXPECT_EQ(read.nrOfElements, 256u);
    EXPECT_EQ(read.format, 7);
    EXPECT_EQ(read.number, 200);
    EXPECT_EQ(read.values, written.values);
}

// Catches colour sections read from the wrong place, and keys taken from another colour's section: each
// record carries the keys of its own section.
TEST(LutDataFile, RgbRoundTripWithOwnKeys) {
    ScratchDir dir;
    const std::string path = dir.file("rgb.lut");
    LutDataFile file;
    ASSERT_EQ(file.writeRgbLut(path.c_str(), table(0, 16, 1), table(1, 16, 2, 5, 7), table(2, 16, 3)), 0);
    const std::string text = readTextFile(path);
    EXPECT_EQ(text.rfind("# Lut data file v1.1\n\n[red]\n\nid=0;\n", 0), 0u);
    EXPECT_NE(text.find("15,15;\n\n\n[green]\n\nid=1;\n"), std::string::npos);
    EXPECT_NE(text.find("15,30;\n\n\n[blue]\n\nid=2;\n"), std::string::npos);
    LutData red, green, blue;
    ASSERT_EQ(file.readRgbLut(path.c_str(), red, green, blue, 16), 0);
    EXPECT_EQ(red.values, table(0, 16, 1).values);
    EXPECT_EQ(green.values, table(1, 16, 2).values);
    EXPECT_EQ(blue.values, table(2, 16, 3).values);
    EXPECT_EQ(red.id, 0);
    EXPECT_EQ(green.id, 1);
    EXPECT_EQ(blue.id, 2);
    EXPECT_EQ(green.format, 5);
    EXPECT_EQ(green.number, 7);
    EXPECT_EQ(blue.format, 0);

    // A gray file read as colours: no colour's marker, so no keys and no entries; the call succeeds.
    ASSERT_EQ(file.writeLut(path.c_str(), table(3, 4, 5)), 0);
    ASSERT_EQ(file.readRgbLut(path.c_str(), red, green, blue, 16), 0);
    for (const LutData* colour : {&red, &green, &blue}) {
        EXPECT_EQ(colour->nrOfElements, 0u);
        EXPECT_TRUE(colour->values.empty());
    }
    LutData missing;
    missing.values.assign(2, 1);
    EXPECT_EQ(file.readRgbLut(dir.file("missing.lut").c_str(), missing, green, blue, 16), -1);
    EXPECT_TRUE(missing.values.empty());
}

// Catches a colour's entries running on into the next section (a short green taking blue's entries)
// and a colour taking the count of another section.
TEST(LutDataFile, RgbSectionsEndAtTheNextMarker) {
    ScratchDir dir;
    LutData green100 = table(1, 100, 2);
    LutDataFile file;
    const std::string path = dir.file("short-green.lut");
    ASSERT_EQ(file.writeRgbLut(path.c_str(), table(0, 256, 1), green100, table(2, 256, 3)), 0);
    LutData red, green, blue;
    ASSERT_EQ(file.readRgbLut(path.c_str(), red, green, blue, 256), 0);
    EXPECT_EQ(green.nrOfElements, 100u);
    EXPECT_EQ(green.values, green100.values);
    EXPECT_EQ(red.values, table(0, 256, 1).values);
    EXPECT_EQ(blue.values, table(2, 256, 3).values);

    // A section whose count exceeds its lines: the entries it lacks stay 0, none come from the next one.
    const std::string overstated =
        dir.write("overstated.lut",
                  "[red]\nnrOfElements=4;\n0,9;\n1,8;\n[green]\nnrOfElements=2;\n2,7;\n0,6;\n1,5;\n"
                  "  [blue]\nnrOfElements=1;\n0,4;\n");
    ASSERT_EQ(file.readRgbLut(overstated.c_str(), red, green, blue, 256), 0);
    EXPECT_EQ(red.values, (std::vector<std::int32_t>{9, 8, 0, 0}));
    EXPECT_EQ(green.values, (std::vector<std::int32_t>{6, 5}));
    EXPECT_EQ(blue.values, (std::vector<std::int32_t>{4}));
}

namespace {

struct ReadCase {
    const char* what;
    std::string content;
    std::size_t capacity;
    std::uint32_t nrOfElements;
    std::vector<std::int32_t> values;
};

class LutReadTest : public ::testing::TestWithParam<ReadCase> {};

std::string entries(int from, int to) {
    std::string out;
    for (int i = from; i < to; ++i) out += std::to_string(i) + "," + std::to_string(i + 1000) + ";\n";
    return out;
}

std::vector<std::int32_t> expected(int count) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(i + 1000);
    return out;
}

}  // namespace

// Catches readers that trust the file's count (overrun or huge allocation), mis-take missing entries, or
// report missing keys as failures.
TEST_P(LutReadTest, ReadsAtMostTheCapacity) {
    const ReadCase& c = GetParam();
    ScratchDir dir;
    const std::string path = dir.write("in.lut", c.content);
    LutDataFile file;
    LutData read;
    ASSERT_EQ(file.readLut(path.c_str(), read, "[gray]", c.capacity), 0);
    EXPECT_EQ(read.nrOfElements, c.nrOfElements);
    EXPECT_EQ(read.values, c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LutReadTest,
    ::testing::Values(
        ReadCase{"300 entries into a 256-entry table", "[gray]\nnrOfElements=300;\n" + entries(0, 300), 256,
                 300, expected(256)},
        ReadCase{"a count of -1 reads at most the capacity",
                 "[gray]\nnrOfElements=-1;\n" + entries(0, 3),
                 8,
                 0xFFFFFFFFu,
                 {1000, 1001, 1002, 0, 0, 0, 0, 0}},
        ReadCase{"no count: no entries, success", "[gray]\n" + entries(0, 3), 256, 0, {}},
        ReadCase{"missing line 2 is taken from the line of 12",
                 "[gray]\nnrOfElements=4;\n0,5;\n1,6;\n3,8;\n12,-9;\n",
                 256,
                 4,
                 {5, 6, -9, 0}},
        ReadCase{"quoted key value, CRLF, out-of-range value saturates",
                 "[gray]\r\nnrOfElements='2';\r\n0,99999999999;\r\n1,-3;\r\n",
                 256,
                 2,
                 {2147483647, -3}},
        ReadCase{
            "entries before the marker are skipped", "0,7;\n[gray]\nnrOfElements=1;\n0,8;\n", 256, 1, {8}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Catches failures reported as success: a missing file, a table shorter than its count, a full disk.
TEST(LutDataFile, ReportsFailures) {
    ScratchDir dir;
    LutDataFile file;
    LutData read;
    read.id = 77;
    read.values.assign(4, 1);
    EXPECT_FALSE(LutDataFile::fileExists(dir.file("missing.lut").c_str()));
    EXPECT_EQ(file.readLut(dir.file("missing.lut").c_str(), read, "[gray]", 256), -1);
    EXPECT_TRUE(read.values.empty());
    EXPECT_EQ(read.id, 77);

    LutData shortTable = table(3, 4, 1);
    shortTable.nrOfElements = 5;
    EXPECT_EQ(file.writeLut(dir.file("short.lut").c_str(), shortTable), -1);
    EXPECT_FALSE(LutDataFile::fileExists(dir.file("short.lut").c_str()));
    EXPECT_EQ(file.writeLut(dir.file("no/such/dir.lut").c_str(), table(3, 4, 1)), -1);
    EXPECT_EQ(file.writeLut("/dev/full", table(3, 256, 1)), -1);
}
