// White balance and the three 10-bit colour lookup tables: processing, entries and ranges, LUT files.
#include <cstdint>
#include <string>
#include <vector>

#include "colour_fixture.h"
#include "tarv/test_support/scratch_dir.h"
#include "tarv/test_support/white_balance_checks.h"

namespace kalmirot_colour_test {
namespace {

using tarv::test_support::identityTable;

class WhiteBalanceLutTest : public ColourTest {
  protected:
    std::int32_t setText(std::int32_t id, const std::string& text) {
        return applet->setText(id, text.c_str(), port());
    }

    tarv::test_support::ScratchDir dir;
};

// Catches gains outside 0 .. 4095/1024 (NaN included) accepted, a gain written to another colour's
// register or not as the double given, and a failed write that keeps the new gain.
TEST_P(WhiteBalanceLutTest, GainsOfEachColour) {
    tarv::test_support::expectWhiteBalanceGains(*applet, port(), "Bayer_White_");
    simulatedBoard().failSet(process(port(), "Bayer_White_GreenCoefficient"), 1, kInjected);
    EXPECT_EQ(setReal(FG_SCALINGFACTOR_GREEN, 2.0), kInjected);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_GREEN), 0.0);  // the last value the check accepted
}

// Catches a curve of 8-bit width (entries or values), another colour left out or written in another
// order, and reads that differ from what the board holds: gain 2 reaches 1022 at 511 and 1023 from 512;
// invert gives 1023 - i.
TEST_P(WhiteBalanceLutTest, ProcessingCurveOfTenBits) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(table(c), identityTable(kEntries)) << c;
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 2.0), 0);
    std::vector<std::string> written;
    for (const auto& e : simulatedBoard().writes()) written.push_back(e.name);
    EXPECT_EQ(written, (std::vector<std::string>{process(port(), kColourRegisters[0]),
                                                 process(port(), kColourRegisters[1]),
                                                 process(port(), kColourRegisters[2])}));
    for (int c = 0; c < 3; ++c) {
        const std::vector<std::uint32_t> t = boardTable(c);
        EXPECT_EQ(t[255], 510u);
        EXPECT_EQ(t[511], 1022u);
        EXPECT_EQ(t[512], 1023u);
        EXPECT_EQ(t[1023], 1023u);
        EXPECT_EQ(table(c), t);
    }
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 1.0), 0);
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    std::vector<std::uint32_t> inverted(kEntries);
    for (std::uint32_t i = 0; i < kEntries; ++i) inverted[i] = 1023 - i;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(boardTable(c), inverted) << c;
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 1024.0), 0);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 1024.5), -6000);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), 10);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), 10);
}

// Catches element and range bounds of an 8-bit table, an edit reaching another colour, and a refusal that
// changes the table.
TEST_P(WhiteBalanceLutTest, EntriesAndRanges) {
    ElementAccess32 last{1023, 1023}, tooLarge{1024, 5}, beyond{0, 1024};
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_BLUE, &last, port(), 4098), 0);
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_BLUE, &tooLarge, port(), 4098), -6000);
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_BLUE, &beyond, port(), 4098), -6000);
    EXPECT_EQ(setBlock(1, 1000, 24, 9), 0);
    EXPECT_EQ(setBlock(1, 1000, 25, 9), -6000);
    EXPECT_EQ(setBlock(0, 0, 1, 1024), -6000);

    std::vector<std::uint32_t> green = identityTable(kEntries);
    for (std::uint32_t i = 1000; i < kEntries; ++i) green[i] = 9;
    EXPECT_EQ(table(1), green);
    EXPECT_EQ(boardTable(1), green);
    EXPECT_EQ(table(0), identityTable(kEntries));
    EXPECT_EQ(table(2)[5], 5u);
    ElementAccess32 read{0, 1023};
    ASSERT_EQ(applet->getParameterWithType(FG_LUT_VALUE_BLUE, &read, port(), 4098), 0);
    EXPECT_EQ(read.value, 1023u);
    read.index = 1024;
    EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE_BLUE, &read, port(), 4098), -2070);
    // 64-bit elements would run past the 32-bit table.
    std::uint64_t wide[2] = {};
    for (std::int32_t type : {3, 4, 5}) {
        BlockAccess wideRead{type, 0, 2, wide};
        EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE_RED, &wideRead, port(), 4096), -2070) << type;
    }
}

// Catches a 512-entry section that changes entries beyond it or takes another colour's entries, and
// tables that do not come back from a save of all three.
TEST_P(WhiteBalanceLutTest, FilesOfThreeColours) {
    ASSERT_EQ(setBlock(0, 0, kEntries, 10), 0);
    ASSERT_EQ(setBlock(1, 0, kEntries, 20), 0);
    ASSERT_EQ(setBlock(2, 0, kEntries, 30), 0);
    const std::string saved = dir.file("three.lut");
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, saved), 0);

    std::string text = "# Lut data file v1.1\n\n";
    const char* const sections[] = {"[red]", "[green]", "[blue]"};
    for (int c = 0; c < 3; ++c) {
        text += std::string(sections[c]) + "\n\nid=" + std::to_string(c) +
                ";\nnrOfElements=512;\nformat=0;\nnumber=0;\n";
        for (int i = 0; i < 512; ++i) text += std::to_string(i) + "," + std::to_string(c * 200 + i) + ";\n";
        text += "\n\n";
    }
    const std::string half = dir.write("half.lut", text);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, half), 0);
    for (int c = 0; c < 3; ++c) {
        std::vector<std::uint32_t> expected(kEntries, static_cast<std::uint32_t>(10 * (c + 1)));
        for (std::uint32_t i = 0; i < 512; ++i) expected[i] = static_cast<std::uint32_t>(c * 200) + i;
        EXPECT_EQ(table(c), expected) << c;
        EXPECT_EQ(boardTable(c), expected) << c;
    }

    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, saved), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(boardTable(c),
                  std::vector<std::uint32_t>(kEntries, static_cast<std::uint32_t>(10 * (c + 1))));
}

// Catches start-up writes of the white balance in another order than green, red, blue, or before the
// tables.
TEST_P(WhiteBalanceLutTest, StartUpWritesTablesThenGreenRedBlue) {
    applet.reset();
    simulatedBoard().reset();
    applet =
        tarv::host::Applet::start(tarv::test_support::appletLibrary(TARV_APPLET_PATH), nullptr, 0, nullptr);
    ASSERT_NE(applet, nullptr);
    std::vector<std::string> colourWrites;
    for (const auto& e : simulatedBoard().writes()) {
        if (e.name.find("Coefficient") != std::string::npos || e.name.find("LUTcontent") != std::string::npos)
            colourWrites.push_back(e.name.substr(e.name.rfind('_') + 1));
    }
    EXPECT_EQ(colourWrites,
              (std::vector<std::string>{"LUTcontent", "LUTcontent", "LUTcontent", "GreenCoefficient",
                                        "RedCoefficient", "BlueCoefficient"}));
    for (const char* colour : {"Green", "Red", "Blue"}) {
        EXPECT_EQ(simulatedBoard().read<double>(
                      process(port(), std::string("Bayer_White_") + colour + "Coefficient"), port()),
                  1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Port, WhiteBalanceLutTest, testing::Values(0));

}  // namespace
}  // namespace kalmirot_colour_test
