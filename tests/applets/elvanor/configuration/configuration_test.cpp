// Elvanor's camera configuration files through the exports on the simulated board: a changed
// configuration that comes back whole (the simulator's width and frame rate after the select mode, a
// 1023-character file name), a missing key, values the load refuses, readings that fail during a save,
// and values whose handlers would otherwise use what another parameter refuses.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "elvanor_session.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/config_text.h"
#include "tarv/test_support/lut_tables.h"
#include "tarv/test_support/scratch_dir.h"

namespace elvanor_complete_test {
namespace {

using namespace tarv::kit::fg;

using tarv::test_support::portSection;
using tarv::test_support::removeKeyInPort;
using tarv::test_support::replaceInPort;

class ElvanorConfiguration : public ElvanorSession {
  protected:
    std::string save(const std::string& name) {
        return tarv::test_support::savedConfiguration(*applet, dir.file(name));
    }
    std::int32_t load(const std::string& name, const std::string& text) {
        return applet->loadConfig(dir.write(name, text).c_str());
    }
    void restart() {
        applet.reset();
        applet = tarv::test_support::startApplet();
        ASSERT_NE(applet, nullptr);
    }

    tarv::test_support::ScratchDir dir;
};

// Catches values of either port that do not come back through a load into a freshly started applet, a
// simulator width or frame rate that the select mode's handler replaces after the file gave them, and a
// long file name cut on the way: each port's section keeps its own values and a second save is the first.
TEST_F(ElvanorConfiguration, SaveLoadSaveIsIdentical) {
    const std::string longName(1023, 'n');
    struct Change {
        std::int32_t id;
        double value;
        std::int32_t port;
        bool isDouble;
    };
    const Change changes[] = {
        {FG_WIDTH, 512, 0, false},
        {FG_XOFFSET, 16, 0, false},
        {FG_SCALINGFACTOR_RED, 1.5, 0, true},
        {FG_PROCESSING_GAMMA, 2.2, 0, true},
        {FG_CAMERASIMULATOR_SELECT_MODE, 2, 0, false},
        {FG_CAMERASIMULATOR_WIDTH, 2000, 0, false},
        {FG_CAMERASIMULATOR_FRAMERATE, 25.0, 0, true},
        {FG_LINEPERIODE, 100.0, 0, true},
        {FG_LINEEXPOSURE, 50.0, 0, true},
        {FG_IMGTRIGGERMODE, 2, 0, false},  // ASYNC_TRIGGER
        {FG_REVERSE_X, 1, 1, false},
        {FG_SCALINGFACTOR_BLUE, 3.9990234375, 1, true},
        {FG_CAMERASIMULATOR_SELECT_MODE, 0, 1, false},
        {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 100.0, 1, true},
        {FG_CAMERASIMULATOR_LINE_GAP, 8, 1, false},
        {FG_LINETRIGGERMODE, 2, 1, false},  // ASYNC_TRIGGER
        {FG_SHAFTENCODERON, 1, 1, false},
        {FG_IMGTRIGGER_ASYNC_HEIGHT, 500, 1, false},
        {FG_DIGIO_OUTPUT, 1, 1, false},
    };
    for (const Change& c : changes) {
        ASSERT_EQ(c.isDouble ? applet->set(c.id, c.value, c.port)
                             : applet->set(c.id, static_cast<std::int32_t>(c.value), c.port),
                  0)
            << c.id << " port " << c.port;
    }
    ASSERT_EQ(applet->setText(FG_LUT_CUSTOM_FILE, longName.c_str(), 1), 0);
    const std::string first = save("first.kxp");

    restart();
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH, 0), 512);
    EXPECT_EQ(word(process(0, "Buffer_0_DRAM_A_0_XLength"), 0), 512u);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH, 0), 2000);
    EXPECT_EQ(word(process(0, "CameraSimulator_Size_ImageWidth"), 0), 500u);
    EXPECT_NEAR(get<double>(FG_CAMERASIMULATOR_FRAMERATE, 0), 25.0, 0.01);
    EXPECT_EQ(real(process(0, "Trigger_Trigger_ExsyncPeriod"), 0), 100.0);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_BLUE, 1), 3.9990234375);
    EXPECT_EQ(real(process(1, "WhiteBalance_White_BlueCoefficient"), 1), 3.9990234375);
    EXPECT_EQ(tarv::test_support::textOf(*applet, FG_LUT_CUSTOM_FILE, 1), longName);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1), 100.0);
    EXPECT_EQ(save("second.kxp"), first);
}

// Catches a missing key reported late or leaving file values behind: FG_DIGIO_OUTPUT, the last key of
// the first pass, is missing from both sections (the parser searches on past a section), so the load
// answers -5000 before any handler runs and port A's stored values go back.
TEST_F(ElvanorConfiguration, MissingKeyChangesNothing) {
    const std::string before = save("before.kxp");
    std::string text = replaceInPort(before, 0, "FG_WIDTH=1024;", "FG_WIDTH=512;");
    text = replaceInPort(text, 0, "FG_LINEPERIODE=200;", "FG_LINEPERIODE=100;");
    text = removeKeyInPort(removeKeyInPort(text, 0, "FG_DIGIO_OUTPUT"), 1, "FG_DIGIO_OUTPUT");
    simulatedBoard().clearTrace();
    EXPECT_EQ(load("missing.kxp", text), -5000);
    EXPECT_TRUE(simulatedBoard().writes().empty());
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH, 0), 1024);
    EXPECT_EQ(get<double>(FG_LINEPERIODE, 0), 200.0);
    EXPECT_EQ(save("after.kxp"), before);
}

// Catches a load that asks for the keys it only saves: a file without the simulator's active and passive
// counts and the digital inputs loads whole.
TEST_F(ElvanorConfiguration, SavedOnlyKeysAreNeverRead) {
    std::string text = save("base.kxp");
    for (std::int32_t port = 0; port < kPorts; ++port) {
        for (const char* key : {"FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE", "FG_DIGIO_INPUT"})
            text = removeKeyInPort(text, port, key);
    }
    EXPECT_EQ(load("without.kxp", text), 0);
}

struct Refusal {
    const char* line;     // the key's line as saved after start-up
    const char* refused;  // the line the file gives instead
    std::int32_t id;
    bool isDouble;
    double inEffect;        // what the get and the register hold before and after the load
    const char* register_;  // the register of port 0 the value is written to
};

// Catches a refused file value stored as the file gave it (the get would report a value the hardware
// does not hold) or written anyway: the load succeeds, and the get and the register keep the value in
// effect. A width off the 4-pixel step, a line period above its maximum, a gain above 3.9990234375.
TEST_F(ElvanorConfiguration, RefusedValueKeepsTheValueInEffect) {
    const Refusal refusals[] = {
        {"FG_WIDTH=1024;", "FG_WIDTH=1026;", FG_WIDTH, false, 1024, "Buffer_0_DRAM_A_0_XLength"},
        {"FG_LINEPERIODE=200;", "FG_LINEPERIODE=3000;", FG_LINEPERIODE, true, 200.0,
         "Trigger_Trigger_ExsyncPeriod"},
        {"FG_SCALINGFACTOR_RED=1;", "FG_SCALINGFACTOR_RED=4;", FG_SCALINGFACTOR_RED, true, 1.0,
         "WhiteBalance_White_RedCoefficient"},
    };
    const std::string base = save("base.kxp");
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.refused);
        EXPECT_EQ(load("refused.kxp", replaceInPort(base, 0, r.line, r.refused)), 0);
        const std::string reg = process(0, r.register_);
        if (r.isDouble) {
            EXPECT_EQ(get<double>(r.id, 0), r.inEffect);
            EXPECT_EQ(real(reg, 0), r.inEffect);
        } else {
            EXPECT_EQ(get<std::int32_t>(r.id, 0), r.inEffect);
            EXPECT_EQ(word(reg, 0), r.inEffect);
        }
    }
    EXPECT_EQ(save("after.kxp"), base);
}

// Catches the values stored for a select mode that the load refuses reaching the hardware or staying in
// the cache: with select mode 5 the file's line rate and simulator height are put back, the simulator
// keeps line-rate mode at start-up's rate, and a save writes what is in effect.
TEST_F(ElvanorConfiguration, RefusedSelectModeTakesItsValuesBack) {
    const std::string base = save("base.kxp");
    std::string text =
        replaceInPort(base, 0, "FG_CAMERASIMULATOR_SELECT_MODE=1;", "FG_CAMERASIMULATOR_SELECT_MODE=5;");
    text = replaceInPort(text, 0, "FG_CAMERASIMULATOR_HEIGHT=1024;", "FG_CAMERASIMULATOR_HEIGHT=512;");
    text = replaceInPort(text, 0, "FG_CAMERASIMULATOR_LINERATE=10240.0262145;",
                         "FG_CAMERASIMULATOR_LINERATE=20000;");
    EXPECT_EQ(load("mode.kxp", text), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE, 0), 1);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_HEIGHT, 0), 1024);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE, 0), 10240.026214467109);
    EXPECT_EQ(word(process(0, "CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"), 0), 12207u);
    EXPECT_EQ(word(process(0, "CameraSimulator_Size_ImageHeight"), 0), 1024u);
    EXPECT_EQ(save("after.kxp"), base);
}

// A colour table of port 0 as the board holds it (colour 'R', 'G' or 'B').
std::vector<std::uint32_t> boardColourTable(char colour) {
    return tarv::test_support::boardTable(process(0, std::string("LookupTable_") + colour + "_LUTcontent"),
                                          0);
}

// Catches a custom file named by the file but never loaded (the table type applies it; the name has no
// handler call of its own): the three sections reach their colour tables.
TEST_F(ElvanorConfiguration, CustomTableTypeLoadsTheFileItNames) {
    const std::string lut = dir.file("colour.lut");
    {
        std::string text = "# Lut data file v1.1\n";
        const char* sections[] = {"red", "green", "blue"};
        for (int colour = 0; colour < 3; ++colour) {
            text += std::string("\n[") + sections[colour] + "]\nid=" + std::to_string(colour) +
                    ";\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
            for (int i = 0; i < 256; ++i)
                text += std::to_string(i) + "," + std::to_string(255 - i / (colour + 1)) + ";\n";
        }
        dir.write("colour.lut", text);
    }
    std::string text = replaceInPort(save("base.kxp"), 0, "FG_LUT_TYPE=3;", "FG_LUT_TYPE=0;");
    text = replaceInPort(text, 0, "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='" + lut + "';");
    EXPECT_EQ(load("custom.kxp", text), 0);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_TYPE, 0), 0);
    EXPECT_EQ(tarv::test_support::textOf(*applet, FG_LUT_CUSTOM_FILE, 0), lut);
    EXPECT_EQ(boardColourTable('R')[10], 245u);
    EXPECT_EQ(boardColourTable('G')[10], 250u);
    EXPECT_EQ(boardColourTable('B')[255], 170u);
}

// Catches the values stored for a table type that the load refuses reaching the tables or staying in the
// cache: with type 5 the file's gain and custom file name go back, and the tables keep the identity curve.
TEST_F(ElvanorConfiguration, RefusedTableTypeTakesItsValuesBack) {
    const std::string base = save("base.kxp");
    std::string text = replaceInPort(base, 0, "FG_LUT_TYPE=3;", "FG_LUT_TYPE=5;");
    text = replaceInPort(text, 0, "FG_PROCESSING_GAIN=1;", "FG_PROCESSING_GAIN=2;");
    text = replaceInPort(text, 0, "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='x.lut';");
    EXPECT_EQ(load("type.kxp", text), 0);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_TYPE, 0), 3);
    EXPECT_EQ(get<double>(FG_PROCESSING_GAIN, 0), 1.0);
    EXPECT_EQ(tarv::test_support::textOf(*applet, FG_LUT_CUSTOM_FILE, 0), "");
    for (char colour : {'R', 'G', 'B'})
        EXPECT_EQ(boardColourTable(colour), tarv::test_support::identityTable()) << colour;
    EXPECT_EQ(save("after.kxp"), base);
}

// Catches a handler of the second pass that uses a value its own parameter refuses: a Y offset beyond
// 16777216 or an unknown image trigger mode in the file is not stored, so FG_HEIGHT from the same file
// writes its buffer and the trigger window with the offset and mode in effect, and the gets agree with
// the board.
TEST_F(ElvanorConfiguration, RefusedPartnerLeavesTheWindowInAgreement) {
    const std::string base = save("base.kxp");
    for (const auto& [from, to] :
         {std::pair<const char*, const char*>{"FG_YOFFSET=0;", "FG_YOFFSET=16777217;"},
          {"FG_IMGTRIGGERMODE=0;", "FG_IMGTRIGGERMODE=3;"}}) {
        SCOPED_TRACE(to);
        restart();
        const std::string text =
            replaceInPort(replaceInPort(base, 0, "FG_HEIGHT=1024;", "FG_HEIGHT=512;"), 0, from, to);
        EXPECT_EQ(load("partner.kxp", text), 0);
        EXPECT_EQ(get<std::int32_t>(FG_HEIGHT, 0), 512);
        EXPECT_EQ(get<std::int32_t>(FG_YOFFSET, 0), 0);
        EXPECT_EQ(get<std::int32_t>(FG_IMGTRIGGERMODE, 0), 0);
        EXPECT_EQ(word(process(0, "Buffer_0_DRAM_A_0_YLength"), 0), 512u);
        EXPECT_EQ(word(process(0, "Trigger_Trigger_YLength"), 0), 512u);
        EXPECT_EQ(word(process(0, "Trigger_Trigger_YOffset"), 0), 0u);
        EXPECT_EQ(word(process(0, "ImageHeight_ImageHeight"), 0), 512u);
        EXPECT_EQ(save("after.kxp"), replaceInPort(base, 0, "FG_HEIGHT=1024;", "FG_HEIGHT=512;"));
    }
}

// Catches a key dropped from the file when its live reading fails: the compensation count and the
// simulator's line rate are written from the cache, and the file loads again.
TEST_F(ElvanorConfiguration, FailedReadingsSaveTheCachedValue) {
    simulatedBoard().failGet(process(0, "Trigger_Trigger_EncoderCompensationCount"), 1, -4711);
    simulatedBoard().failGet(process(0, "CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"), 1,
                             -4711);
    const std::string text = save("failed.kxp");
    const std::string section = portSection(text, 0);
    EXPECT_NE(section.find("\nFG_SHAFTENCODER_COMPENSATION_COUNT=0;\n"), std::string::npos) << section;
    EXPECT_NE(section.find("\nFG_CAMERASIMULATOR_LINERATE=10240;\n"), std::string::npos) << section;
    EXPECT_EQ(load("failed_copy.kxp", text), 0);
}

}  // namespace
}  // namespace elvanor_complete_test
