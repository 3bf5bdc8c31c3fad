// The three colour lookup tables of every port with their processing and files, and the white balance.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "simulator_lut_fixture.h"
#include "tarv/test_support/scratch_dir.h"
#include "tarv/test_support/white_balance_checks.h"

namespace elvanor_simulator_lut_test {
namespace {

constexpr std::int32_t kColourIds[] = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
const char* const kColourRegisters[] = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent",
                                        "LookupTable_B_LUTcontent"};

using Table = std::vector<std::uint32_t>;

Table tableOf(const std::function<std::uint32_t(std::uint32_t)>& entry) {
    Table t(256);
    for (std::uint32_t i = 0; i < 256; ++i) t[i] = entry(i);
    return t;
}

Table identity() {
    return tableOf([](std::uint32_t i) { return i; });
}

class LookupTest : public ElvanorPortTest {
  protected:
    Table table(int colour, int onPort = -1) {
        Table values(256, 0xFFFFFFFF);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, 256, values.data()};
        EXPECT_EQ(
            applet->getParameterWithType(kColourIds[colour], &block, onPort < 0 ? port() : onPort, 4096), 0);
        return values;
    }
    std::vector<Table> tables() { return {table(0), table(1), table(2)}; }
    // The whole-table uploads since the last clearTrace(): register, DMA index, and the entries written.
    struct Upload {
        std::string name;
        std::int32_t dma;
        Table entries;
        bool operator==(const Upload& o) const {
            return name == o.name && dma == o.dma && entries == o.entries;
        }
    };
    std::vector<Upload> uploads() {
        std::vector<Upload> out;
        for (const TraceEntry& e : board().writes()) {
            EXPECT_EQ(e.type, 4096) << e.name;
            EXPECT_EQ(e.index, 0u) << e.name;
            out.push_back({e.name, e.dma, Table(e.block.begin(), e.block.end())});
        }
        return out;
    }
    std::vector<Upload> colourUploads(const Table& entries) const {
        std::vector<Upload> out;
        for (const char* colour : kColourRegisters) out.push_back({process(port(), colour), port(), entries});
        return out;
    }
    std::int32_t setBlock(int colour, std::uint32_t first, Table values) {
        BlockAccess block{BLOCK_ELEMENT_UINT32, first, static_cast<std::uint32_t>(values.size()),
                          values.data()};
        return applet->setParameterWithType(kColourIds[colour], &block, port(), 4096);
    }
    std::int32_t setElement(int colour, std::uint32_t index, std::uint32_t value) {
        ElementAccess32 element{value, index};
        return applet->setParameterWithType(kColourIds[colour], &element, port(), 4098);
    }
    std::int32_t setText(std::int32_t id, const std::string& text) {
        return applet->setText(id, text.c_str(), port());
    }

    tarv::test_support::ScratchDir dir;
};

// Catches tables other than the identity after start-up, a colour left out of an upload or written in
// another order, to the other port or not whole, a curve that is not the same in every colour, and curves
// of another width: each processing change is one upload of red, green and blue in turn.
TEST_P(LookupTest, ProcessingCurvesInEveryColour) {
    struct Case {
        const char* what;
        std::int32_t id;
        double value;
        Table expected;
    } const cases[] = {
        {"gain 2", FG_PROCESSING_GAIN, 2.0, tableOf([](std::uint32_t i) { return std::min(255u, 2 * i); })},
        {"gain 1", FG_PROCESSING_GAIN, 1.0, identity()},
        {"invert", FG_PROCESSING_INVERT, 1, tableOf([](std::uint32_t i) { return 255 - i; })},
        {"offset -1 inverted", FG_PROCESSING_OFFSET, -1.0, Table(256, 255)},
        {"not inverted", FG_PROCESSING_INVERT, 0, Table(256, 0)},
        {"offset 0", FG_PROCESSING_OFFSET, 0.0, identity()},
        // pow(x, 1 / 0): infinite above 1, 0 below; only entry 255 (x = 1) keeps a value.
        {"gamma 0", FG_PROCESSING_GAMMA, 0.0, tableOf([](std::uint32_t i) { return i == 255 ? 255u : 0u; })},
    };
    // After start-up: the processing type with the start values on both ports.
    EXPECT_EQ(get<std::int32_t>(FG_LUT_TYPE), 3);
    EXPECT_EQ(tables(), std::vector<Table>(3, identity()));
    if (kPorts > 1) {
        EXPECT_EQ(table(0, otherPort()), identity());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board().clearTrace();
        const std::int32_t code = c.id == FG_PROCESSING_INVERT
                                      ? setInt(c.id, static_cast<std::int32_t>(c.value))
                                      : setReal(c.id, c.value);
        ASSERT_EQ(code, 0);
        EXPECT_EQ(uploads(), colourUploads(c.expected));
        EXPECT_EQ(tables(), std::vector<Table>(3, c.expected));
    }
    if (kPorts > 1) {
        EXPECT_EQ(table(2, otherPort()), identity());
    }
}

// Catches a failed green upload that rolls red back, goes on to blue, or keeps the new processing value
// (reads would report a curve not in effect).
TEST_P(LookupTest, FirstFailedUploadEndsTheCurve) {
    board().failSet(process(port(), kColourRegisters[1]), 1, kInjected);
    EXPECT_EQ(setInt(FG_PROCESSING_INVERT, 1), kInjected);
    const Table inverted = tableOf([](std::uint32_t i) { return 255 - i; });
    EXPECT_EQ(uploads(), (std::vector<Upload>{{process(port(), kColourRegisters[0]), port(), inverted}}));
    EXPECT_EQ(get<std::int32_t>(FG_PROCESSING_INVERT), 0);
    EXPECT_EQ(tables(), (std::vector<Table>{inverted, identity(), identity()}));
}

// Catches a file that does not hold three sections of 256 entries with ids 0, 1 and 2 in colour order,
// tables that do not come back from their own sections, and a short section that clears or takes entries
// beyond its count.
TEST_P(LookupTest, FilesOfThreeSections) {
    for (int c = 0; c < 3; ++c) {
        ASSERT_EQ(setBlock(c, 0, tableOf([c](std::uint32_t i) { return (i + 10 * c) % 256; })), 0);
    }
    const std::vector<Table> saved = tables();
    const std::string file = dir.file("colours.lut");
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, file), 0);
    std::ifstream in(file);
    std::string line, section;
    std::vector<std::string> sections, ids;
    std::vector<std::size_t> entries;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            sections.push_back(line);
            entries.push_back(0);
        } else if (line.rfind("id=", 0) == 0) {
            ids.push_back(line);
        } else if (!entries.empty() && line.find(',') != std::string::npos) {
            ++entries.back();
        }
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"[red]", "[green]", "[blue]"}));
    EXPECT_EQ(ids, (std::vector<std::string>{"id=0;", "id=1;", "id=2;"}));
    EXPECT_EQ(entries, (std::vector<std::size_t>{256, 256, 256}));

    // Back in with the file type: the saved tables, uploaded colour by colour.
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 2.0), 0);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    board().clearTrace();
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, file), 0);
    EXPECT_EQ(uploads().size(), 3u);
    EXPECT_EQ(tables(), saved);

    // 100 entries per section change entries 0 to 99 only.
    std::ostringstream text;
    text << "# Lut data file v1.1\n";
    const char* const names[] = {"[red]", "[green]", "[blue]"};
    for (int c = 0; c < 3; ++c) {
        text << "\n" << names[c] << "\n\nid=" << c << ";\nnrOfElements=100;\nformat=0;\nnumber=0;\n";
        for (int i = 0; i < 100; ++i) text << i << "," << 200 + c << ";\n";
    }
    const std::string hundred = dir.write("hundred.lut", text.str());
    board().clearTrace();
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, hundred), 0);
    for (int c = 0; c < 3; ++c) {
        Table expected = saved[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < 100; ++i) expected[i] = static_cast<std::uint32_t>(200 + c);
        EXPECT_EQ(uploads().at(static_cast<std::size_t>(c)).entries, expected) << "colour " << c;
        EXPECT_EQ(table(c), expected) << "colour " << c;
    }
}

// Catches element and range bounds off by one, a refused range or value that still changes the table or
// reaches the board, and an edit that reaches another colour.
TEST_P(LookupTest, EntriesAndRanges) {
    EXPECT_EQ(setElement(1, 255, 255), 0);
    EXPECT_EQ(setElement(1, 256, 0), -6000);
    EXPECT_EQ(setElement(1, 0, 256), -6000);
    EXPECT_EQ(setBlock(2, 200, Table(56, 7)), 0);
    board().clearTrace();
    EXPECT_EQ(setBlock(2, 200, Table(57, 8)), -6000);
    Table tenthTooLarge(20, 9);
    tenthTooLarge[9] = 300;
    EXPECT_EQ(setBlock(0, 10, tenthTooLarge), -6000);
    EXPECT_TRUE(board().writes().empty());

    Table blue = identity();
    for (std::size_t i = 200; i < 256; ++i) blue[i] = 7;
    EXPECT_EQ(tables(), (std::vector<Table>{identity(), identity(), blue}));
    ElementAccess32 read{0, 255};
    ASSERT_EQ(applet->getParameterWithType(FG_LUT_VALUE_BLUE, &read, port(), 4098), 0);
    EXPECT_EQ(read.value, 7u);
    std::uint64_t wide[2] = {};
    BlockAccess wideRead{BLOCK_ELEMENT_INT64, 0, 2, wide};
    EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE_RED, &wideRead, port(), 4096), -2070);
}

// Catches the type's access switching left out or inverted, and the file type with no file writing or
// failing: only the type in force makes its nodes writable.
TEST_P(LookupTest, TypeSwitchesAccess) {
    const auto access5 = [this] {
        return std::vector<std::int32_t>{access(FG_LUT_CUSTOM_FILE), access(FG_PROCESSING_GAIN),
                                         access(FG_PROCESSING_GAMMA), access(FG_PROCESSING_OFFSET),
                                         access(FG_PROCESSING_INVERT)};
    };
    EXPECT_EQ(access5(), (std::vector<std::int32_t>{1, 7, 7, 7, 7}));
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    EXPECT_TRUE(board().writes().empty());
    EXPECT_EQ(access5(), (std::vector<std::int32_t>{7, 1, 1, 1, 1}));
    EXPECT_EQ(get<std::int32_t>(FG_LUT_TYPE), 0);
    EXPECT_EQ(setInt(FG_LUT_TYPE, 1), -6000);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(access5(), (std::vector<std::int32_t>{1, 7, 7, 7, 7}));
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), 8);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), 8);
    EXPECT_EQ(setInt(FG_LUT_IN_BITS, 8), -12);
}

// Catches processing values outside their ranges (or not numbers) and file names a caller's buffer could
// not take back accepted: refused before anything is cached or written.
TEST_P(LookupTest, ProcessingAndFileNameRefusals) {
    const struct {
        std::int32_t id;
        double value;
        std::int32_t code;
    } cases[] = {
        {FG_PROCESSING_GAIN, 256.0, 0},
        {FG_PROCESSING_GAIN, 256.5, -6000},
        {FG_PROCESSING_GAIN, std::nan(""), -6000},
        {FG_PROCESSING_OFFSET, 1.01, -6000},
        {FG_PROCESSING_GAMMA, -1000.0, 0},
        {FG_PROCESSING_GAMMA, 1000.5, -6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " = " << c.value);
        const double before = get<double>(c.id);
        board().clearTrace();
        EXPECT_EQ(setReal(c.id, c.value), c.code);
        EXPECT_EQ(get<double>(c.id), c.code == 0 ? c.value : before);
        EXPECT_EQ(board().writes().size(), c.code == 0 ? 3u : 0u);
    }
    // The processing type stores a custom file name without loading it.
    EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, std::string(1023, 'n')), 0);
    EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, std::string(1024, 'n')), -6000);
    char name[1100] = {};
    ASSERT_EQ(applet->getText(FG_LUT_CUSTOM_FILE, name, port()), 0);
    EXPECT_EQ(std::string(name), std::string(1023, 'n'));
}

class WhiteBalanceTest : public ElvanorPortTest {};

// Catches gains outside 0 .. 4095/1024 (or NaN) accepted, a gain written to another colour's or port's
// register or not as the double given, and a failed write that keeps the new gain.
TEST_P(WhiteBalanceTest, GainsOfEachColour) {
    tarv::test_support::expectWhiteBalanceGains(*applet, port(), "WhiteBalance_White_");
    board().failSet(process(port(), "WhiteBalance_White_GreenCoefficient"), 1, kInjected);
    EXPECT_EQ(setReal(FG_SCALINGFACTOR_GREEN, 2.0), kInjected);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_GREEN), 0.0);
    if (kPorts > 1) {
        EXPECT_EQ(get<double>(FG_SCALINGFACTOR_GREEN, otherPort()), 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ports, LookupTest, testing::Range(0, kPorts));
INSTANTIATE_TEST_SUITE_P(Ports, WhiteBalanceTest, testing::Range(0, kPorts));

}  // namespace
}  // namespace elvanor_simulator_lut_test
