// The image path of a single-camera area-scan applet end to end (output format, region of interest with
// its two DRAM sets and two shading windows, camera simulator, lookup table and the post-tree start-up),
// through the exports on the simulated board. The suites take what differs between the applets as a
// record (AreaImagePath); an applet's own steps of the region's x side and of its pixel formats run on
// StepTest in its own program:
//   INSTANTIATE_TEST_SUITE_P(Helmsary, AreaRegionY, testing::Values(helmsaryImagePath()));
// (the same for AreaFormat, AreaSimulator, AreaLookupTable and AreaPostTree).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../port_test.h"
#include "../scratch_dir.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"

namespace area_image_path {

using namespace tarv::kit::fg;  // FG ids

using tarv::test_support::accepted;
using tarv::test_support::process;
using tarv::test_support::simulatedBoard;
using tarv::test_support::Write;

// One pixel frequency set in pixel-frequency mode: its result, the active slots and divisor written (-1:
// none) and the frequency read back.
struct PixelFrequencyCase {
    double megahertz;
    std::int32_t code;
    std::int64_t slots, divisor;
    double reading;
};

// What the suites know of an applet's image path.
struct AreaImagePath {
    const char* name;
    std::int32_t pixelDepth;        // the lookup table's bits
    const char* firstDefaultWrite;  // the register the defaults write first
    // The camera simulator: pixels per clock, the reported pixel frequency, the width the defaults'
    // 1024 is applied as, the documented frequencies, the active slots of 40.3 MHz, and the line-rate
    // maxima after width 1024 and width 1020.
    std::uint32_t pixelsPerClock;
    double reportedPixelFrequency;
    std::int32_t startWidth;
    std::vector<PixelFrequencyCase> pixelFrequencies;
    std::int64_t activeSlotsAt40_3;
    double lineRateMaxAt1024;
    double lineRateMaxAt1020;
    std::uint32_t gammaTwoEntryOne;  // entry 1 of the table with gamma 2
    int port = 0;

    std::uint32_t entries() const { return 1u << pixelDepth; }
};

inline std::ostream& operator<<(std::ostream& os, const AreaImagePath& a) {
    return os << a.name;
}

// Writes of the image path, by the rest of their Process0 names.
using Writes = std::vector<std::pair<std::string, std::uint32_t>>;

class ImagePathTest : public tarv::test_support::PortTestOf<AreaImagePath> {
  protected:
    ImagePathTest() : PortTestOf(TARV_APPLET_PATH) {}

    const AreaImagePath& path() const { return GetParam(); }
    std::vector<Write> expected(const Writes& writes) const {
        std::vector<Write> out;
        for (const auto& [rest, value] : writes) out.push_back(w(rest, value));
        return out;
    }
    std::uint32_t reg(const std::string& rest) {
        const auto v = simulatedBoard().read<std::uint32_t>(process(port(), rest), port());
        EXPECT_TRUE(v.has_value()) << rest;
        return v.value_or(0xFFFFFFFF);
    }
    std::int32_t intMax(std::int32_t id) { return node(id).value.int32Value.max; }
    double realMax(std::int32_t id) { return node(id).value.doubleValue.max; }
};

// ---- region and format -----------------------------------------------------------------------------------

// One set on the port: its result, the writes it makes and, where given, a node's maximum afterwards.
struct Step {
    std::int32_t id, value, code;
    Writes writes;
    std::int32_t limitId, limit;  // 0: not checked
};

inline const std::string kXLength0 = "Buffer_0_DRAM_A_0_XLength", kXLength1 = "Buffer_0_DRAM_A_1_XLength",
                         kYLength0 = "Buffer_0_DRAM_A_0_YLength", kYLength1 = "Buffer_0_DRAM_A_1_YLength",
                         kXOffset0 = "Buffer_0_DRAM_A_0_XOffset", kXOffset1 = "Buffer_0_DRAM_A_1_XOffset",
                         kYOffset0 = "Buffer_0_DRAM_A_0_YOffset", kYOffset1 = "Buffer_0_DRAM_A_1_YOffset";

inline std::string window(int w, const std::string& rest) {
    return "Shading_ShadingBuffer_" + std::to_string(w) + "_" + rest;
}

// A value written to both shading windows, each followed by its UpdateROI.
inline Writes toWindows(const std::string& rest, std::uint32_t value) {
    return {{window(0, rest), value},
            {window(0, "UpdateROI"), 1},
            {window(1, rest), value},
            {window(1, "UpdateROI"), 1}};
}

inline Writes join(Writes a, const Writes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A y offset: both DRAM sets, both windows' y lengths, then each window's offset with its UpdateROI.
inline Writes yOffsetWrites(std::uint32_t y, std::uint32_t shadingLength, std::uint32_t shadingOffset) {
    return join({{kYOffset0, y},
                 {kYOffset1, y},
                 {window(0, "YLength"), shadingLength},
                 {window(1, "YLength"), shadingLength}},
                toWindows("YOffset", shadingOffset));
}

inline Writes heightWrites(std::uint32_t height, std::uint32_t shadingLength) {
    return join({{kYLength0, height}, {kYLength1, height}}, toWindows("YLength", shadingLength));
}

class StepTest : public ImagePathTest {
  protected:
    // Each step in turn: its result, its writes, the value it leaves and the limit it sets.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << "id " << s.id << " value " << s.value);
            const auto before = get<std::int32_t>(s.id);
            simulatedBoard().clearTrace();
            EXPECT_EQ(setInt(s.id, s.value), s.code);
            EXPECT_EQ(accepted(), expected(s.writes));
            EXPECT_EQ(get<std::int32_t>(s.id), s.code == 0 ? s.value : before);
            if (s.limitId != 0) {
                EXPECT_EQ(intMax(s.limitId), s.limit);
            }
        }
    }
};

using AreaRegionY = StepTest;

// Catches y lengths written after the offsets or to one DRAM set only, shading windows without UpdateROI
// or past the buffer's last two lines, limits of another extent than 65535, and a refusal that caches or
// writes. From the defaults (1024 x 1024 at 0, 0).
TEST_P(AreaRegionY, HeightAndYOffsetWriteBothDramSetsAndBothWindows) {
    run({
        {FG_HEIGHT, 1, -6000, {}, 0, 0},
        {FG_YOFFSET, 1000, 0, yOffsetWrites(1000, 1024, 1000), FG_HEIGHT, 64535},
        {FG_HEIGHT, 8000, 0, heightWrites(8000, 7192), FG_YOFFSET, 57535},
        {FG_YOFFSET, 0, 0, yOffsetWrites(0, 8000, 0), FG_HEIGHT, 65535},
        {FG_HEIGHT, 100, 0, heightWrites(100, 100), FG_YOFFSET, 65435},
        {FG_YOFFSET, 9000, 0, yOffsetWrites(9000, 2, 8190), FG_HEIGHT, 56535},
        {FG_HEIGHT, 56536, -6000, {}, 0, 0},
        {FG_HEIGHT, 8000, 0, heightWrites(8000, 2), FG_YOFFSET, 57535},
        {FG_YOFFSET, 57536, -6000, {}, 0, 0},
    });
}

using AreaFormat = StepTest;

// Catches format words of another applet, a timeout range off by one, the bit alignment or noise filter
// not written as they are, a phase accepted at its period, another pixel depth, and a refusal that caches
// or writes.
TEST_P(AreaFormat, FormatSelectorAndNoiseFilter) {
    run({
        {FG_FORMAT, 21, 0, {{"OutputFormat_FG_FORMAT_SelectSource", 2}}, 0, 0},
        {FG_FORMAT, 1, 0, {{"OutputFormat_FG_FORMAT_SelectSource", 0}}, 0, 0},
        {FG_FORMAT, 3, 0, {{"OutputFormat_FG_FORMAT_SelectSource", 1}}, 0, 0},
        {FG_FORMAT, 8, -6000, {}, 0, 0},
        {FG_BITALIGNMENT, 0, 0, {{"OutputFormat_FG_BITALIGNMENT_Value", 0}}, 0, 0},
        {FG_BITALIGNMENT, 2, -6000, {}, 0, 0},
        {FG_NOISEFILTER, 1, 0, {{"NoiseFilter_Select_Value", 1}}, 0, 0},
        {FG_NOISEFILTER, 2, -6000, {}, 0, 0},
        {FG_CXP_TRIGGER_PACKET_MODE, 1, 0, {{"Camera_Camera_TxTriggerPacketMode", 1}}, 0, 0},
        {FG_IMG_SELECT_PERIOD, 4, 0, {{"ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 4}}, 0, 0},
        {FG_IMG_SELECT, 5, -6000, {}, 0, 0},
        {FG_IMG_SELECT, 4, -6000, {}, 0, 0},
        {FG_IMG_SELECT, 3, 0, {{"ImageSelector_FG_IMG_SELECT_PHASE_Number", 3}}, 0, 0},
        {FG_TIMEOUT, 1, -6000, {}, 0, 0},
        {FG_TIMEOUT, 2147483647, -6000, {}, 0, 0},
    });
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), path().pixelDepth);
}

// ---- camera simulator
// --------------------------------------------------------------------------------------

class AreaSimulator : public ImagePathTest {
  protected:
    static std::string sim(const std::string& rest) { return "CameraSimulator_" + rest; }
    std::int64_t lastWrite(const std::string& rest) const {
        std::int64_t value = -1;
        for (const auto& e : simulatedBoard().writes()) {
            if (e.name == process(0, sim(rest))) value = static_cast<std::int64_t>(e.intValue);
        }
        return value;
    }
    void selectMode(std::int32_t mode) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        simulatedBoard().clearTrace();
    }
};

// Catches start values of another clock width or rate limit, and a pixel-frequency maximum that is not the
// reported one: frame-rate mode with 12207 clocks per line at 10 frames per second, read back from the
// hardware, the width the defaults' 1024 is applied as.
TEST_P(AreaSimulator, StartUpState) {
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 2);
    EXPECT_EQ(reg(sim("PixelFrequency_SequenceLength_ImageWidth")), 12207u);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), path().startWidth);
    EXPECT_EQ(reg(sim("Size_ImageWidth")),
              static_cast<std::uint32_t>(path().startWidth) / path().pixelsPerClock);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), path().reportedPixelFrequency);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), path().reportedPixelFrequency);
}

// Catches active slots for another clock width, a divisor that divides by no slot, a frequency without
// an active slot or not a number reaching the board, and a reading outside pixel-frequency mode other
// than the reported maximum.
TEST_P(AreaSimulator, PixelFrequencyInClockSlots) {
    selectMode(0);
    for (const PixelFrequencyCase& c : path().pixelFrequencies) {
        SCOPED_TRACE(c.megahertz);
        simulatedBoard().clearTrace();
        EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), c.code);
        EXPECT_EQ(lastWrite("PixelFrequency_ActivePixel_Number"), c.slots);
        EXPECT_EQ(lastWrite("PixelFrequency_RepeatPat_Divisor"), c.divisor);
        EXPECT_EQ(lastWrite("PixelFrequency_SequenceLength_ImageWidth"), c.code == 0 ? 2000 : -1);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.reading);
    }
    for (const std::int32_t mode : {1, 2}) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), path().reportedPixelFrequency) << mode;
    }
}

// Catches widths rounded to another clock, line-rate maxima without the margin of one clock, and a frame
// gap accepted outside pixel-frequency mode.
TEST_P(AreaSimulator, GeometryAndItsLimits) {
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);
    EXPECT_EQ(lastWrite("Size_ImageWidth"), 1008 / path().pixelsPerClock);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), path().lineRateMaxAt1024);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1020), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), path().lineRateMaxAt1020);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 16), 0);
    for (const std::int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 1), -6000);
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 0), 0);
        EXPECT_EQ(intMax(FG_CAMERASIMULATOR_FRAME_GAP), 0);
    }
}

// Catches the slot count read outside pixel-frequency mode, or the caller's value overwritten there.
TEST_P(AreaSimulator, ActiveSlotsOnlyInPixelFrequencyMode) {
    selectMode(1);
    std::int32_t active = 12345;
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_ACTIVE, &active, port()), 0);
    EXPECT_EQ(active, 12345);
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.3), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_ACTIVE), path().activeSlotsAt40_3);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PASSIVE), 2000 - path().activeSlotsAt40_3);
}

// ---- lookup table
// ------------------------------------------------------------------------------------------

using LutTable = std::vector<std::uint32_t>;

class AreaLookupTable : public ImagePathTest {
  protected:
    std::uint32_t entries() const { return path().entries(); }
    LutTable table() {
        LutTable values(entries(), 0xFFFFFFFF);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, entries(), values.data()};
        EXPECT_EQ(
            applet->getParameterWithType(FG_LUT_VALUE, &block, port(), FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
            0);
        return values;
    }
    LutTable hardware() {
        LutTable values(entries(), 0xFFFFFFFF);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, entries(), values.data()};
        EXPECT_EQ(simulatedBoard().readRegister(process(0, "LookupTable_LookupTable_LUTcontent"), 0,
                                                FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS, &block),
                  0);
        return values;
    }
    std::int32_t setElement(std::uint32_t index, std::uint32_t value) {
        ElementAccess32 element{value, index};
        return applet->setParameterWithType(FG_LUT_VALUE, &element, port(),
                                            FG_PARAM_TYPE_STRUCT_FIELDPARAMINT);
    }
    std::int32_t setBlock(std::int32_t type, std::uint32_t first, LutTable values) {
        BlockAccess block{type, first, static_cast<std::uint32_t>(values.size()), values.data()};
        return applet->setParameterWithType(FG_LUT_VALUE, &block, port(),
                                            FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    }
    LutTable identity() const {
        LutTable table(entries());
        for (std::uint32_t i = 0; i < entries(); ++i) table[i] = i;
        return table;
    }
};

// Catches a table of another size or width after start-up or not uploaded, a curve of other bits, and a
// gain held to another table's entries.
TEST_P(AreaLookupTable, IdentityGammaAndInvert) {
    const std::uint32_t top = entries() - 1;
    EXPECT_EQ(table(), identity());
    EXPECT_EQ(hardware(), identity());
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), path().pixelDepth);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), path().pixelDepth);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IMPLEMENTATION_TYPE), 0);

    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.0), 0);
    EXPECT_EQ(table()[1], path().gammaTwoEntryOne);
    EXPECT_EQ(table()[top], top);
    EXPECT_EQ(hardware(), table());
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 1.0), 0);

    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, static_cast<double>(entries())), 0);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, entries() + 0.5), -6000);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, entries() + 0.0000001), -6000);
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 0.0), 0);
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    EXPECT_EQ(table(), LutTable(entries(), top));
    EXPECT_EQ(hardware(), LutTable(entries(), top));
}

// Catches element and range bounds of another table size or off by one, a 64-bit range read copied
// past the table, and a refused edit that changes the table. The range ends at the table's end:
// 24 entries from 1000 of 1024, 96 from 4000 of 4096.
TEST_P(AreaLookupTable, EntriesAndRanges) {
    const std::uint32_t top = entries() - 1, tail = entries() / 1024 * 24;
    EXPECT_EQ(setElement(top, top), 0);
    EXPECT_EQ(setElement(entries(), 0), -6000);
    EXPECT_EQ(setElement(0, entries()), -6000);
    EXPECT_EQ(setBlock(BLOCK_ELEMENT_UINT32, entries() - tail, LutTable(tail, 7)), 0);
    const LutTable before = table();
    EXPECT_EQ(setBlock(BLOCK_ELEMENT_UINT32, entries() - tail, LutTable(tail + 1, 8)), -6000);
    EXPECT_EQ(setBlock(3, 0, LutTable(4, 1)), -2070);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(hardware(), before);
    std::uint64_t wide[4] = {};
    BlockAccess block{3, entries() - 4, 4, wide};
    EXPECT_EQ(
        applet->getParameterWithType(FG_LUT_VALUE, &block, port(), FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
        -2070);
}

// Catches a file read into another section or beyond its count, and the access of the file and
// processing nodes not following the type.
TEST_P(AreaLookupTable, ShortFileAndTypeAccess) {
    tarv::test_support::ScratchDir dir;
    std::string text = "# Lut data file v1.1\n\n[gray]\nid=3;\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
    for (int i = 0; i < 256; ++i) text += std::to_string(i) + "," + std::to_string(255 - i) + ";\n";
    const std::string file = dir.write("short.lut", text);
    ASSERT_EQ(applet->setText(FG_LUT_CUSTOM_FILE, file.c_str(), port()), 0);
    EXPECT_EQ(table(), identity());
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    LutTable expectedTable = identity();
    for (std::uint32_t i = 0; i < 256; ++i) expectedTable[i] = 255 - i;
    EXPECT_EQ(table(), expectedTable);
    EXPECT_EQ(hardware(), expectedTable);
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 7);
    for (std::int32_t id :
         {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET, FG_PROCESSING_INVERT}) {
        EXPECT_EQ(node(id).access, 1) << id;
    }
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 1);
    EXPECT_EQ(node(FG_PROCESSING_GAIN).access, 7);
    EXPECT_EQ(table(), identity());
}

// ---- start-up
// ------------------------------------------------------------------------------------------------

class AreaPostTree : public ::testing::TestWithParam<AreaImagePath> {};

// Catches post-tree steps that write outside their order or after the defaults began (the image path's
// post-tree steps write nothing: the simulator's start values, its pixel-frequency maximum and the in-use
// frame rate change no register; the trigger brought to rest after them is the trigger tests' part), and
// simulator start values that the defaults do not find (the frame-rate mode applies the in-use rate of
// 10 Hz, the pixel-frequency maximum stays the reported one).
TEST_P(AreaPostTree, PostTreeStepsBeforeTheDefaults) {
    simulatedBoard().reset();
    auto applet =
        tarv::host::Applet::start(tarv::test_support::appletLibrary(TARV_APPLET_PATH), nullptr, 0, nullptr);
    ASSERT_NE(applet, nullptr);
    std::vector<Write> postTree;
    bool defaultsBegan = false;
    for (const auto& e : simulatedBoard().writes()) {
        if (e.name == GetParam().firstDefaultWrite) defaultsBegan = true;
        const bool trigger = e.name.rfind("Device1_Process1_Trigger_", 0) == 0;
        if (!defaultsBegan && !trigger) postTree.push_back({e.name, e.dma, e.intValue});
    }
    EXPECT_TRUE(defaultsBegan);
    EXPECT_EQ(postTree, std::vector<Write>{});
    double frameRate = 0, pixelFrequency = 0;
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_FRAMERATE, &frameRate, 0), 0);
    EXPECT_EQ(frameRate, 10.000025600065536);
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, &pixelFrequency, 0), 0);
    EXPECT_EQ(pixelFrequency, GetParam().reportedPixelFrequency);
    applet.reset();
    simulatedBoard().reset();
}

}  // namespace area_image_path
