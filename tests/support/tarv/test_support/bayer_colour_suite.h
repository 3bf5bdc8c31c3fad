// End-to-end suites of the single-camera Bayer applets (the kit's single_camera_area set in its Bayer form)
// through the exports of the applet of the test program (TARV_APPLET_PATH) on the simulated board, on its
// one port: pixel format and Bayer phase, the colour output paths, the region of interest, white balance,
// the three colour lookup tables and configuration files. What differs between the applets (pixel depth,
// depth selector, region bounds and steps, curve points) comes as a record.
//
// Include this header in one source file of a test program and instantiate the four suites there with the
// applet's record: INSTANTIATE_BAYER_COLOUR_SUITES(Kalmirot, kalmirot()).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "applet_session.h"
#include "config_text.h"
#include "lut_tables.h"
#include "parameter_nodes.h"
#include "scratch_dir.h"
#include "single_camera_image_path.h"
#include "white_balance_checks.h"

namespace tarv::test_support::bayer_colour {

using namespace single_camera_image_path;

// A pixel format set at the current offsets: the phase it writes to both BayerInit registers and its
// depth selector's word.
struct FormatPhase {
    std::int32_t format;
    std::uint32_t phase, word;
};

// A processing curve from the start-up values (offset 0, gain 1, gamma 1, invert 0): the values set, and
// entries of every colour's table afterwards (all of them where `constant` is not -1).
struct CurvePoint {
    std::uint32_t index, value;
};
struct CurveCase {
    const char* what;
    std::vector<std::pair<std::int32_t, double>> settings;
    std::vector<CurvePoint> points;
    std::int64_t constant = -1;
};

struct BayerColourApplet {
    const char* name;
    int port;
    std::int32_t pixelDepth;      // FG_PIXELDEPTH and the colour tables' bits in and out
    std::string depthRegister;    // the depth selector, after "Device1_Process0_"
    const char* otherAppletType;  // an applet whose configuration files this one refuses
    std::vector<std::int32_t> refusedFormats;
    std::vector<FormatPhase> formatsAtOddY;           // set in turn after the y offset 1
    std::array<std::int32_t, 4> startMaxima;          // FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET
    std::vector<Step> regionSteps;                    // from the defaults
    std::pair<std::string, std::uint32_t> xOffset32;  // a register x offset 32 writes before the phase
    std::vector<CurveCase> curves;
    std::uint32_t blockFirst;    // a block from here to the table's end is accepted, one entry more refused
    std::uint32_t shortSection;  // the entries of a short section of a LUT file
    FormatPhase savedFormat;     // saved at y offset 3, loaded into a fresh applet

    std::uint32_t entries() const { return 1u << pixelDepth; }
};

inline std::ostream& operator<<(std::ostream& os, const BayerColourApplet& a) {
    return os << a.name;
}

constexpr std::int32_t kColourIds[] = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
inline const char* const kColourRegisters[] = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent",
                                               "LookupTable_B_LUTcontent"};
inline const char* const kColourSections[] = {"[red]", "[green]", "[blue]"};
constexpr std::int32_t kInjected = -4711;

class BayerColourTest : public ImagePathTestOf<BayerColourApplet> {
  protected:
    const BayerColourApplet& a() const { return GetParam(); }
    std::uint32_t entries() const { return a().entries(); }

    // The phase written to both stages, the white-balance stage's BayerInit first.
    static Writes phase(std::uint32_t value) {
        return {{"Bayer_White_BayerInit", value}, {"Bayer_Bayer_BayerInit", value}};
    }
    Writes formatWrites(std::uint32_t phaseValue, std::uint32_t word) const {
        return join(phase(phaseValue), {{a().depthRegister, word}});
    }
    // A colour's table as the exports read and write it in blocks, and as the board holds it.
    std::vector<std::uint32_t> table(int colour) {
        return exportedTable(*applet, kColourIds[colour], port(), entries());
    }
    std::int32_t setBlock(int colour, std::uint32_t first, std::uint32_t count, std::uint32_t value) {
        return setTableBlock(*applet, kColourIds[colour], port(), first, count, value);
    }
    std::vector<std::uint32_t> boardTable(int colour) {
        return test_support::boardTable(process(port(), kColourRegisters[colour]), port(), entries());
    }
    std::int32_t setText(std::int32_t id, const std::string& text) {
        return applet->setText(id, text.c_str(), port());
    }
    std::string text(std::int32_t id) {
        char buffer[1024] = {};
        EXPECT_EQ(applet->getParameterWithType(id, buffer, port(), 6), 0) << id;
        return buffer;
    }
    // A LUT data file of three sections, `counts[c]` entries of colour c with the value value(c, i).
    template <class Value>
    static std::string lutFile(const std::array<std::uint32_t, 3>& counts, Value value) {
        std::string text = "# Lut data file v1.1\n\n";
        for (int c = 0; c < 3; ++c) {
            text += std::string(kColourSections[c]) + "\n\nid=" + std::to_string(c) +
                    ";\nnrOfElements=" + std::to_string(counts[c]) + ";\nformat=0;\nnumber=0;\n";
            for (std::uint32_t i = 0; i < counts[c]; ++i)
                text += std::to_string(i) + "," + std::to_string(value(c, i)) + ";\n";
            text += "\n\n";
        }
        return text;
    }
    void restart() {
        applet.reset();
        simulatedBoard().reset();
        applet = host::Applet::start(appletLibrary(TARV_APPLET_PATH), nullptr, 0, nullptr);
        ASSERT_NE(applet, nullptr);
    }

    ScratchDir dir;
};

// ---- pixel format, Bayer phase, output paths ------------------------------------------------------------

using BayerImageFormatTest = BayerColourTest;

// Catches a format the tree offers but the handler refuses (or the other way round, anywhere in the Bayer
// class), a pattern taken from the wrong bits (GR 3, RG 2, GB 0, BG 1), a depth word that does not follow
// the phase or belongs to another depth (8 bits 0, 10 bits 1, 12 bits 2), and a refusal that writes.
TEST_P(BayerImageFormatTest, EveryOfferedFormatWritesItsPhaseThenDepthWord) {
    const ParameterNode& formats = node(FG_PIXELFORMAT);
    ASSERT_EQ(formats.kind, PARAMETER_NODE_ENUM);
    const std::uint32_t patternOfOrder[] = {0xFF, 3, 2, 0, 1};
    std::vector<std::int32_t> offered;
    for (std::int32_t e = 0; e < formats.value.enumeration.entryCount; ++e) {
        const std::int32_t format = formats.value.enumeration.entryValues[e];
        offered.push_back(format);
        simulatedBoard().clearTrace();
        ASSERT_EQ(setInt(FG_PIXELFORMAT, format), 0) << format;
        const auto order = static_cast<std::uint32_t>((format >> 4) & 0xF);
        ASSERT_TRUE(order >= 1 && order <= 4) << format;
        EXPECT_EQ(accepted(), expected(formatWrites(patternOfOrder[order], (format & 0xF) - 1u))) << format;
        EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), format);
    }
    EXPECT_EQ(offered.size(), static_cast<std::size_t>(4 * (a().pixelDepth - 6) / 2));
    std::vector<std::int32_t> refused = a().refusedFormats;
    for (std::int32_t v = 0x300; v < 0x360; ++v) {
        bool isOffered = false;
        for (std::int32_t o : offered) isOffered = isOffered || o == v;
        if (!isOffered) refused.push_back(v);
    }
    const std::int32_t last = offered.back();
    simulatedBoard().clearTrace();
    for (std::int32_t value : refused) EXPECT_EQ(setInt(FG_PIXELFORMAT, value), -6000) << value;
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), last);
}

// Catches a y offset that keeps the old phase or forgets the format's pattern, a format that ignores the
// y offset in effect, and an x offset (always a multiple of 16) that moves the phase.
TEST_P(BayerImageFormatTest, OffsetsMoveThePhaseOfTheFormat) {
    ASSERT_EQ(setInt(FG_YOFFSET, 1), 0);
    EXPECT_EQ(accepted(), expected(join({{kYOffset0, 1}, {kYOffset1, 1}}, phase(1))));  // BayerGR8
    for (const FormatPhase& f : a().formatsAtOddY) {
        simulatedBoard().clearTrace();
        ASSERT_EQ(setInt(FG_PIXELFORMAT, f.format), 0);
        EXPECT_EQ(accepted(), expected(formatWrites(f.phase, f.word))) << f.format;
    }
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_XOFFSET, 16), 0);
    const std::vector<Write> writes = accepted();
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(std::vector<Write>(writes.end() - 2, writes.end()),
              expected(phase(a().formatsAtOddY.back().phase)));
}

// Catches a failed BayerInit write that keeps the new format or its pattern: the next y change would
// write the phase of a format not in effect. The depth selector is not reached.
TEST_P(BayerImageFormatTest, FailedSecondBayerInitKeepsTheFormatInEffect) {
    ASSERT_EQ(setInt(FG_PIXELFORMAT, 786), 0);  // BayerGR10
    simulatedBoard().clearTrace();
    simulatedBoard().failSet(process(port(), "Bayer_Bayer_BayerInit"), 1, kInjected);
    EXPECT_EQ(setInt(FG_PIXELFORMAT, 817), kInjected);  // BayerGB8
    EXPECT_EQ(accepted(), expected({{"Bayer_White_BayerInit", 0}}));
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), 786);
    EXPECT_EQ(reg(a().depthRegister), 1u);
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_YOFFSET, 1), 0);
    EXPECT_EQ(accepted(), expected(join({{kYOffset0, 1}, {kYOffset1, 1}}, phase(1))));
}

// Catches an output path written to fewer than its four registers, in another order or with another
// format's row; a gray format accepted; the alignment not written as it is; and another pixel depth.
TEST_P(BayerImageFormatTest, OutputPathsWriteTheirRows) {
    const struct {
        std::int32_t format;
        std::uint32_t select, trash16, trash8, trash10;
    } paths[] = {{6, 0, 0, 1, 1}, {5, 2, 1, 1, 0}, {2, 1, 1, 0, 1}};
    // The tree offers these three formats, no other.
    const ParameterNode& offered = node(FG_FORMAT);
    ASSERT_EQ(offered.kind, PARAMETER_NODE_ENUM);
    std::vector<std::int32_t> values(
        offered.value.enumeration.entryValues,
        offered.value.enumeration.entryValues + offered.value.enumeration.entryCount);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::int32_t>{2, 5, 6}));
    for (const auto& p : paths) {
        simulatedBoard().clearTrace();
        ASSERT_EQ(setInt(FG_FORMAT, p.format), 0);
        EXPECT_EQ(accepted(), expected({{"OutputFormat_FG_FORMAT_SelectSource", p.select},
                                        {"OutputFormat_VirtualTrash16Bit_EnableTrash_Value", p.trash16},
                                        {"OutputFormat_VirtualTrash8Bit_EnableTrash_Value", p.trash8},
                                        {"OutputFormat_VirtualTrash10Bit_EnableTrash_Value", p.trash10}}))
            << p.format;
        EXPECT_EQ(get<std::int32_t>(FG_FORMAT), p.format);
    }
    simulatedBoard().clearTrace();
    for (std::int32_t refused : {3, 1, 21, 4}) EXPECT_EQ(setInt(FG_FORMAT, refused), -6000) << refused;
    EXPECT_TRUE(accepted().empty());
    ASSERT_EQ(setInt(FG_BITALIGNMENT, 0), 0);
    EXPECT_EQ(accepted(), expected({{"OutputFormat_FG_BITALIGNMENT_Value", 0}}));
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), a().pixelDepth);
}

// ---- region of interest ---------------------------------------------------------------------------------

using BayerRegionTest = BayerColourTest;

// Catches a buffer or the region stage left out, bounds off by a step, a refused value that writes, the
// phase not following an x offset, and maxima that do not follow (the applet's steps from the defaults).
TEST_P(BayerRegionTest, StepsFromTheDefaults) {
    const std::int32_t ids[] = {FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(intMax(ids[i]), a().startMaxima[i]) << ids[i];
    run(a().regionSteps);
}

// Catches a failed phase write after an x offset that keeps the new offset or moves the width's limit (the
// registers written before the phase keep what they were given).
TEST_P(BayerRegionTest, FailedPhaseRestoresTheOffset) {
    simulatedBoard().failSet(process(port(), "Bayer_White_BayerInit"), 1, kInjected);
    EXPECT_EQ(setInt(FG_XOFFSET, 32), kInjected);
    EXPECT_EQ(get<std::int32_t>(FG_XOFFSET), 0);
    EXPECT_EQ(reg(a().xOffset32.first), a().xOffset32.second);
    EXPECT_EQ(intMax(FG_WIDTH), a().startMaxima[0]);
}

// ---- white balance and colour lookup tables -------------------------------------------------------------

using BayerColourLutTest = BayerColourTest;

// Catches gains outside 0 .. 4095/1024 (NaN included) accepted, a gain written to another colour's
// register or not as the double given, and a failed write that keeps the new gain.
TEST_P(BayerColourLutTest, GainsOfEachColour) {
    expectWhiteBalanceGains(*applet, port(), "Bayer_White_");
    simulatedBoard().failSet(process(port(), "Bayer_White_GreenCoefficient"), 1, kInjected);
    EXPECT_EQ(setReal(FG_SCALINGFACTOR_GREEN, 2.0), kInjected);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_GREEN), 0.0);  // the last value the check accepted
}

// Catches a curve of another width (entries or values), a colour left out or written in another order or
// in part, reads that differ from what the board holds, the inversion not counted from the table's top,
// and gains beyond 2^bits accepted.
TEST_P(BayerColourLutTest, ProcessingCurves) {
    const std::uint32_t top = entries() - 1;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(table(c), identityTable(entries())) << c;
    std::vector<CurveCase> curves = a().curves;
    CurveCase inverted{"invert", {{FG_PROCESSING_INVERT, 1}}, {}};
    for (std::uint32_t i = 0; i < entries(); i += 97) inverted.points.push_back({i, top - i});
    inverted.points.push_back({top, 0});
    curves.push_back(inverted);
    for (const CurveCase& curve : curves) {
        SCOPED_TRACE(curve.what);
        for (const auto& [id, value] : std::vector<std::pair<std::int32_t, double>>{
                 {FG_PROCESSING_OFFSET, 0.0}, {FG_PROCESSING_GAIN, 1.0}, {FG_PROCESSING_GAMMA, 1.0}}) {
            ASSERT_EQ(setReal(id, value), 0);
        }
        ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 0), 0);
        simulatedBoard().clearTrace();
        for (const auto& [id, value] : curve.settings) {
            ASSERT_EQ(id == FG_PROCESSING_INVERT ? setInt(id, static_cast<std::int32_t>(value))
                                                 : setReal(id, value),
                      0);
        }
        std::vector<std::string> written;
        for (const auto& e : simulatedBoard().writes()) written.push_back(e.name);
        ASSERT_GE(written.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(written.end() - 3, written.end()),
                  (std::vector<std::string>{process(port(), kColourRegisters[0]),
                                            process(port(), kColourRegisters[1]),
                                            process(port(), kColourRegisters[2])}));
        for (int c = 0; c < 3; ++c) {
            const std::vector<std::uint32_t> board = boardTable(c);
            for (const CurvePoint& p : curve.points)
                EXPECT_EQ(board[p.index], p.value) << c << " at " << p.index;
            if (curve.constant >= 0) {
                EXPECT_EQ(board,
                          std::vector<std::uint32_t>(entries(), static_cast<std::uint32_t>(curve.constant)))
                    << c;
            }
            EXPECT_EQ(table(c), board) << c;
        }
    }
    const double gainMax = entries();
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, gainMax), 0);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, gainMax + 0.5), -6000);
    EXPECT_EQ(get<double>(FG_PROCESSING_GAIN), gainMax);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), a().pixelDepth);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), a().pixelDepth);
}

// Catches element and range bounds of another table size, 64-bit element types accepted (they would run
// past the 32-bit tables), an edit reaching another colour, and a refusal that changes the table.
TEST_P(BayerColourLutTest, EntriesAndRanges) {
    const std::uint32_t top = entries() - 1, tail = entries() - a().blockFirst;
    ElementAccess32 last{top, top}, tooLarge{entries(), 5}, beyond{0, entries()};
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_BLUE, &last, port(), 4098), 0);
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_BLUE, &tooLarge, port(), 4098), -6000);
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_BLUE, &beyond, port(), 4098), -6000);
    EXPECT_EQ(setBlock(1, a().blockFirst, tail, 9), 0);
    EXPECT_EQ(setBlock(1, a().blockFirst, tail + 1, 9), -6000);
    EXPECT_EQ(setBlock(0, 0, 1, entries()), -6000);
    std::uint64_t wide[2] = {};
    BlockAccess wideWrite{3, 0, 2, wide};
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_RED, &wideWrite, port(), 4096), -2070);

    std::vector<std::uint32_t> green = identityTable(entries());
    for (std::uint32_t i = a().blockFirst; i < entries(); ++i) green[i] = 9;
    EXPECT_EQ(table(1), green);
    EXPECT_EQ(boardTable(1), green);
    EXPECT_EQ(table(0), identityTable(entries()));
    EXPECT_EQ(table(2)[5], 5u);
    ElementAccess32 read{0, top};
    ASSERT_EQ(applet->getParameterWithType(FG_LUT_VALUE_BLUE, &read, port(), 4098), 0);
    EXPECT_EQ(read.value, top);
    read.index = entries();
    EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE_BLUE, &read, port(), 4098), -2070);
    for (std::int32_t type : {3, 4, 5}) {
        BlockAccess wideRead{type, 0, 2, wide};
        EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE_RED, &wideRead, port(), 4096), -2070) << type;
    }
}

// Catches the file type writing without a file to read, or leaving the node access of the processing type
// (the file name read-only, the processing values writable), and the processing type not coming back.
TEST_P(BayerColourLutTest, FileTypeWithoutAFileWritesNothing) {
    const std::int32_t processing[] = {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET,
                                       FG_PROCESSING_INVERT};
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 1);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    EXPECT_TRUE(simulatedBoard().writes().empty());
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 7);
    for (std::int32_t id : processing) EXPECT_EQ(node(id).access, 1) << id;
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(simulatedBoard().writes().size(), 3u);
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 1);
    for (std::int32_t id : processing) EXPECT_EQ(node(id).access, 7) << id;
}

// Catches a short section that changes entries beyond it or takes another colour's entries, a section
// read on into the next one, a missing file that keeps its name, and tables that do not come back from a
// save of all three (a section of every entry each).
TEST_P(BayerColourLutTest, FilesOfThreeColours) {
    for (int c = 0; c < 3; ++c)
        ASSERT_EQ(setBlock(c, 0, entries(), static_cast<std::uint32_t>(10 * (c + 1))), 0);
    const std::string saved = dir.file("three.lut");
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, saved), 0);
    const std::string savedText = readTextFile(saved);
    for (int c = 0; c < 3; ++c) {
        const std::size_t from = savedText.find(kColourSections[c]);
        ASSERT_NE(from, std::string::npos) << c;
        const std::string section = savedText.substr(from, savedText.find("\n[", from + 1) - from);
        const std::regex entry("\n[0-9]+,[0-9]+;");
        EXPECT_EQ(static_cast<std::uint32_t>(std::distance(
                      std::sregex_iterator(section.begin(), section.end(), entry), std::sregex_iterator())),
                  entries())
            << c;
        EXPECT_NE(
            section.find("\n" + std::to_string(entries() - 1) + "," + std::to_string(10 * (c + 1)) + ";"),
            std::string::npos)
            << c;
    }
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);

    // Every colour short.
    const std::uint32_t n = a().shortSection;
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE,
                      dir.write("short.lut",
                                lutFile({n, n, n}, [](int c, std::uint32_t i) { return c * 200 + i; }))),
              0);
    for (int c = 0; c < 3; ++c) {
        std::vector<std::uint32_t> expected(entries(), static_cast<std::uint32_t>(10 * (c + 1)));
        for (std::uint32_t i = 0; i < n; ++i) expected[i] = static_cast<std::uint32_t>(c * 200) + i;
        EXPECT_EQ(table(c), expected) << c;
        EXPECT_EQ(boardTable(c), expected) << c;
    }
    // Green short, the others whole.
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE,
                      dir.write("green.lut", lutFile({entries(), 100, entries()},
                                                     [](int c, std::uint32_t) { return c + 1; }))),
              0);
    for (int c = 0; c < 3; ++c) {
        std::vector<std::uint32_t> expected(entries(), static_cast<std::uint32_t>(c + 1));
        if (c == 1) {
            for (std::uint32_t i = 100; i < entries(); ++i) expected[i] = i < n ? 200 + i : 20;
        }
        EXPECT_EQ(boardTable(c), expected) << c;
    }
    // A missing file: its name does not stay.
    const std::string green = text(FG_LUT_CUSTOM_FILE);
    simulatedBoard().clearTrace();
    EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, dir.file("missing.lut")), -2076);
    EXPECT_TRUE(simulatedBoard().writes().empty());
    EXPECT_EQ(text(FG_LUT_CUSTOM_FILE), green);

    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, saved), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(boardTable(c),
                  std::vector<std::uint32_t>(entries(), static_cast<std::uint32_t>(10 * (c + 1))));
}

// Catches start-up writes of the white balance in another order than green, red, blue, or before the
// tables, and start-up gains other than 1.
TEST_P(BayerColourLutTest, StartUpWritesTablesThenGreenRedBlue) {
    restart();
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

// ---- configuration files --------------------------------------------------------------------------------

class BayerConfigurationTest : public BayerColourTest {
  protected:
    std::string save(const std::string& name) { return files.save(name); }
    std::int32_t load(const std::string& name, const std::string& text) { return files.load(name, text); }

    ConfigurationFiles files{applet};
};

// Catches colour values that do not come back through a load into a freshly started applet (format,
// phase and depth word, output path, region, white balance, processing curve), a simulator width the file
// gives but the load leaves, and a second save that differs.
TEST_P(BayerConfigurationTest, SaveLoadSaveIsIdentical) {
    const FormatPhase& f = a().savedFormat;
    ASSERT_EQ(setInt(FG_PIXELFORMAT, f.format), 0);
    ASSERT_EQ(setInt(FG_WIDTH, 2048), 0);
    ASSERT_EQ(setInt(FG_XOFFSET, 32), 0);
    ASSERT_EQ(setInt(FG_YOFFSET, 3), 0);
    ASSERT_EQ(setInt(FG_FORMAT, 5), 0);
    ASSERT_EQ(setInt(FG_BITALIGNMENT, 0), 0);
    ASSERT_EQ(setReal(FG_SCALINGFACTOR_RED, 1.5), 0);
    ASSERT_EQ(setReal(FG_SCALINGFACTOR_BLUE, 3.9990234375), 0);
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.2), 0);
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    ASSERT_EQ(setInt(FG_TRIGGEROUT_SELECT3, 2), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1980), 0);  // whole clocks of 12 or 20 pixels
    const std::string first = save("first.kxp");

    restart();
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), f.format);
    EXPECT_EQ(reg("Bayer_White_BayerInit"), f.phase);
    EXPECT_EQ(reg("Bayer_Bayer_BayerInit"), f.phase);
    EXPECT_EQ(reg(a().depthRegister), f.word);
    EXPECT_EQ(reg(a().xOffset32.first), a().xOffset32.second);
    EXPECT_EQ(reg("OutputFormat_FG_FORMAT_SelectSource"), 2u);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_BLUE), 3.9990234375);
    EXPECT_EQ(boardTable(2)[0], entries() - 1);  // inverted
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1980);
    EXPECT_EQ(save("second.kxp"), first);
}

// Catches white-balance factors applied in another order than green, red, blue, or written with more or
// fewer than 12 significant digits; the handler gets the value as the file holds it.
TEST_P(BayerConfigurationTest, WhiteBalanceLoadsGreenRedBlueWithTwelveDigits) {
    ASSERT_EQ(setReal(FG_SCALINGFACTOR_RED, 1.23456789012345), 0);
    const std::string text = save("digits.kxp");
    EXPECT_NE(portSection(text, 0).find("\nFG_SCALINGFACTOR_RED=1.23456789012;\n"), std::string::npos);

    restart();
    simulatedBoard().clearTrace();
    ASSERT_EQ(load("digits_copy.kxp",
                   replaceInPort(text, 0, "FG_SCALINGFACTOR_GREEN=1;", "FG_SCALINGFACTOR_GREEN=2;")),
              0);
    std::vector<std::string> gains;
    for (const auto& e : simulatedBoard().writes()) {
        if (e.name.find("Coefficient") != std::string::npos) gains.push_back(e.name);
    }
    EXPECT_EQ(gains, (std::vector<std::string>{process(port(), "Bayer_White_GreenCoefficient"),
                                               process(port(), "Bayer_White_RedCoefficient"),
                                               process(port(), "Bayer_White_BlueCoefficient")}));
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_RED), 1.23456789012);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_GREEN), 2.0);
    EXPECT_EQ(simulatedBoard().read<double>(process(port(), "Bayer_White_RedCoefficient"), port()),
              1.23456789012);
}

// Catches colour tables saved or loaded with the file: an edited entry is not in the file, and a load
// rebuilds the tables from the processing values it holds.
TEST_P(BayerConfigurationTest, ColourTablesAreNeitherSavedNorLoaded) {
    const std::string before = save("before.kxp");
    ElementAccess32 edit{77, 5};
    ASSERT_EQ(applet->setParameterWithType(FG_LUT_VALUE_GREEN, &edit, port(), 4098), 0);
    EXPECT_EQ(save("edited.kxp"), before);
    EXPECT_EQ(before.find("LUT_VALUE"), std::string::npos);
    ASSERT_EQ(load("before_copy.kxp", before), 0);
    EXPECT_EQ(table(1)[5], 5u);
    EXPECT_EQ(boardTable(1)[5], 5u);
}

// Catches a refused value of a file that still reads back (the board keeps the width in effect, so must
// the get), a LUT file that cannot be loaded leaving the file type, its name or the processing values of
// the file in place of those in effect, and another applet's file accepted.
TEST_P(BayerConfigurationTest, RefusedFileValuesKeepTheValuesInEffect) {
    const std::string file = save("start.kxp");
    const std::uint32_t xLength = reg(kXLength0);
    EXPECT_EQ(load("width.kxp", replaceInPort(file, 0, "FG_WIDTH=1024;", "FG_WIDTH=1000;")), 0);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), 1024);
    EXPECT_EQ(reg(kXLength0), xLength);

    std::string lut = replaceInPort(file, 0, "FG_LUT_TYPE=3;", "FG_LUT_TYPE=0;");
    lut = replaceInPort(lut, 0, "FG_LUT_CUSTOM_FILE='';",
                        "FG_LUT_CUSTOM_FILE='" + dir.file("missing.lut") + "';");
    lut = replaceInPort(lut, 0, "FG_PROCESSING_GAMMA=1;", "FG_PROCESSING_GAMMA=2;");
    simulatedBoard().clearTrace();
    EXPECT_EQ(load("lut.kxp", lut), 0);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_TYPE), 3);
    EXPECT_EQ(text(FG_LUT_CUSTOM_FILE), "");
    EXPECT_EQ(get<double>(FG_PROCESSING_GAMMA), 1.0);
    EXPECT_EQ(boardTable(0), identityTable(entries()));
    EXPECT_EQ(save("after.kxp"), file);

    const std::string own = std::string("Typ='") + a().name + "';";
    ASSERT_NE(file.find(own), std::string::npos);
    std::string other = file;
    other.replace(other.find(own), own.size(), std::string("Typ='") + a().otherAppletType + "';");
    EXPECT_EQ(load("other.kxp", other), -5000);
}

}  // namespace tarv::test_support::bayer_colour

// The suites above for the record of one applet, named after it.
#define INSTANTIATE_BAYER_COLOUR_SUITES(name, record)                              \
    INSTANTIATE_TEST_SUITE_P(name, BayerImageFormatTest, testing::Values(record)); \
    INSTANTIATE_TEST_SUITE_P(name, BayerRegionTest, testing::Values(record));      \
    INSTANTIATE_TEST_SUITE_P(name, BayerColourLutTest, testing::Values(record));   \
    INSTANTIATE_TEST_SUITE_P(name, BayerConfigurationTest, testing::Values(record))
