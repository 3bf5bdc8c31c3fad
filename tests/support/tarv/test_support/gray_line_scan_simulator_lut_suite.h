// The camera simulator (12 pixels per 8 ns clock, 1.5e9 pixels per second) and the one gray table per port
// of the gray line-scan applets (of TARV_GRAY_LUT_BITS bits in and out, 12 unless the program defines it),
// through the exports of the applet of the test program (TARV_APPLET_PATH) on the simulated board. One
// source file of the program includes this header and runs the suites on the applet's ports, in namespace
// tarv::test_support::gray_line_scan_suite:
//
//   INSTANTIATE_TEST_SUITE_P(Ports, GrayLineScanSimulatorTest, testing::Values(0, 1));
//   INSTANTIATE_TEST_SUITE_P(Ports, GrayLineScanLookupTest, testing::Values(0, 1));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "port_test.h"
#include "scratch_dir.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test_support::gray_line_scan_suite {

using namespace tarv::kit::fg;
using tarv::test_support::simulatedBoard;
using Table = std::vector<std::uint32_t>;

#ifndef TARV_GRAY_LUT_BITS
#define TARV_GRAY_LUT_BITS 12
#endif
// The table's entries and its largest entry.
constexpr std::uint32_t kEntries = 1u << TARV_GRAY_LUT_BITS;
constexpr std::uint32_t kLargest = kEntries - 1;

class GrayLineScanPortTest : public tarv::test_support::PortTest {
  protected:
    GrayLineScanPortTest() : PortTest(TARV_APPLET_PATH) {}

    // The value last written to a register of the port's process, or -1.
    std::int64_t lastWrite(const std::string& rest) const {
        std::int64_t value = -1;
        const std::string name = tarv::test_support::process(port(), rest);
        for (const auto& e : simulatedBoard().writes()) {
            if (e.name == name && e.dma == port()) value = static_cast<std::int64_t>(e.intValue);
        }
        return value;
    }
    std::int32_t intMax(std::int32_t id) { return node(id).value.int32Value.max; }
    double realMax(std::int32_t id) { return node(id).value.doubleValue.max; }

    Table table() {
        Table entries(kEntries, 0xFFFFFFFFu);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, kEntries, entries.data()};
        EXPECT_EQ(
            applet->getParameterWithType(FG_LUT_VALUE, &block, port(), FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
            FG_OK);
        return entries;
    }
    std::int32_t setBlock(std::uint32_t first, Table values) {
        BlockAccess block{BLOCK_ELEMENT_UINT32, first, static_cast<std::uint32_t>(values.size()),
                          values.data()};
        return applet->setParameterWithType(FG_LUT_VALUE, &block, port(),
                                            FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    }
    std::int32_t setElement(std::uint32_t index, std::uint32_t value) {
        ElementAccess32 element{value, index};
        return applet->setParameterWithType(FG_LUT_VALUE, &element, port(),
                                            FG_PARAM_TYPE_STRUCT_FIELDPARAMINT);
    }
    std::int32_t setText(std::int32_t id, const std::string& text) {
        return applet->setText(id, text.c_str(), port());
    }
    static Table identity() {
        Table entries(kEntries);
        for (std::uint32_t i = 0; i < kEntries; ++i) entries[i] = i;
        return entries;
    }

    tarv::test_support::ScratchDir dir;
};

using GrayLineScanSimulatorTest = GrayLineScanPortTest;
using GrayLineScanLookupTest = GrayLineScanPortTest;

// Catches a simulator of another clock width or rate: after start-up the width is the start width rounded
// to whole clocks of 12, and the bounds follow 1.5e9 / (width + 12).
TEST_P(GrayLineScanSimulatorTest, StartUpStateAndBounds) {
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1032);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_WIDTH), 65536);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_LINE_GAP), 64504);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1436781.6091954024);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_FRAMERATE), 1403.1070402298851);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 1500.0);
    for (const std::int32_t mode : {1, 2}) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), FG_OK);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 1500.0) << mode;
    }
}

// 2667 active slots of 2000 in 8 ns clocks of 12 pixels, in MHz, as the reading computes it.
constexpr double kReading2667 = 2667 * 12.0 / 2000.0 / 8e-9 / 1000000.0;

// Catches active slots computed for 4 pixels per clock, a divisor of the pattern that divides by no slot,
// and a frequency too low for one slot accepted.
TEST_P(GrayLineScanSimulatorTest, PixelFrequencyInTwelvePixelClocks) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 0), FG_OK);
    struct Case {
        double megahertz;
        std::int64_t activePixels, divisor;
        double reading;
    } const cases[] = {{40.0, 53, 37, 39.75}, {100.0, 133, 15, 99.75}, {2000.0, 2667, 0, kReading2667}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megahertz);
        simulatedBoard().clearTrace();
        ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), FG_OK);
        EXPECT_EQ(lastWrite("CameraSimulator_PixelFrequency_ActivePixel_Number"), c.activePixels);
        EXPECT_EQ(lastWrite("CameraSimulator_PixelFrequency_RepeatPat_Divisor"), c.divisor);
        EXPECT_EQ(lastWrite("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"), 2000);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.reading);
    }
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.3), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReading2667);
}

// Catches a table of another size or width after start-up, and a processing gain held below the table's
// own largest gain (the 8-bit tables' 256 on a 12-bit table).
TEST_P(GrayLineScanLookupTest, IdentityAndTheWholeGainRange) {
    EXPECT_EQ(table(), identity());
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), TARV_GRAY_LUT_BITS);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), TARV_GRAY_LUT_BITS);
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, kEntries), FG_OK);
    Table saturated(kEntries, kLargest);
    saturated[0] = 0;
    EXPECT_EQ(table(), saturated);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, kEntries + 0.5), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(get<double>(FG_PROCESSING_GAIN), static_cast<double>(kEntries));
}

// Catches element and block bounds of another table size or off by one, and a refused edit that changes
// the table.
TEST_P(GrayLineScanLookupTest, EntriesAndRanges) {
    EXPECT_EQ(setElement(kLargest, kLargest), FG_OK);
    EXPECT_EQ(setElement(kEntries, 0), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(setElement(0, kEntries), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(setBlock(kEntries - 96, Table(96, 7)), FG_OK);
    const Table before = table();
    EXPECT_EQ(setBlock(kEntries - 96, Table(97, 8)), FG_ERR_VALUE_OUT_OF_RANGE);
    Table lastTooLarge(10, 1);
    lastTooLarge[9] = kEntries;
    EXPECT_EQ(setBlock(0, lastTooLarge), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(table(), before);
}

// Catches a saved file of another section, id or length, and a short "[gray]" file (a sixteenth of the
// table) that clears or takes entries beyond its own.
TEST_P(GrayLineScanLookupTest, GrayFiles) {
    const std::string saved = dir.file("gray.lut");
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, saved), FG_OK);
    std::ifstream in(saved);
    std::string line;
    std::vector<std::string> sections, ids;
    std::size_t entries = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') sections.push_back(line);
        if (line.rfind("id=", 0) == 0) ids.push_back(line);
        if (line.find(',') != std::string::npos) ++entries;
    }
    EXPECT_EQ(sections, std::vector<std::string>{"[gray]"});
    EXPECT_EQ(ids, std::vector<std::string>{"id=3;"});
    EXPECT_EQ(entries, kEntries);

    constexpr std::uint32_t kShort = kEntries / 16;
    std::ostringstream text;
    text << "# Lut data file v1.1\n[gray]\nid=3;\nnrOfElements=" << kShort << ";\nformat=0;\nnumber=0;\n";
    for (std::uint32_t i = 0; i < kShort; ++i) text << i << "," << kLargest - i << ";\n";
    const std::string shortFile = dir.write("short.lut", text.str());
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), FG_OK);
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, shortFile), FG_OK);
    Table expected = identity();
    for (std::uint32_t i = 0; i < kShort; ++i) expected[i] = kLargest - i;
    EXPECT_EQ(table(), expected);
}

}  // namespace tarv::test_support::gray_line_scan_suite
