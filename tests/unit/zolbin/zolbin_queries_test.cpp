// The runtime's answers for the fixture image, loading paths and release counting.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "zolbin_sim.h"

namespace {

// Read in binary mode so no newline translation changes the bytes that are handed to
// zolbin_load_memory.
std::string fixtureText() {
    std::ifstream in(TARV_FIXTURE_IMAGE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a freshly loaded applet and releases it in TearDown.
class FixtureApplet : public ::testing::Test {
  protected:
    void SetUp() override {
        // The load needs both the revision and the flags; ZolbinLoad shows that wrong values of
        // either give null.
        applet_ = zolbin_load_file(TARV_FIXTURE_IMAGE, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
        // If this assertion fails, TearDown still runs and releases null, which
        // NullAppletAnswersNothing shows is accepted.
        ASSERT_NE(applet_, nullptr);
    }
    void TearDown() override { zolbin_release(applet_); }

    // Looks up the id by name and then the record by id; an unknown name gives a negative id, the
    // record lookup then fails, and the failure is reported with the name while a zeroed record is
    // returned.
    ZolbinSimRegister byName(const char* name) {
        ZolbinSimRegister r{};
        EXPECT_EQ(zolbin_sim_register_by_id(applet_, zolbin_register_id(applet_, name), &r), 0) << name;
        return r;
    }

    HardwareApplet* applet_ = nullptr;
};

// Catches register numbering that is off by one or not in image order.
TEST_F(FixtureApplet, NamesRegistersByNumberFromOneInImageOrder) {
    // Registers are numbered 1 to 30 in image order; 0, 31 and -1 fall outside this and give null.
    ASSERT_EQ(zolbin_register_count(applet_), 30);
    EXPECT_STREQ(zolbin_register_name(applet_, 1), "Device1_Process0_Enable_Value");
    EXPECT_STREQ(zolbin_register_name(applet_, 21), "Device1_Debounce_Value");
    EXPECT_STREQ(zolbin_register_name(applet_, 30), "Extra_ReadOnly_8");
    EXPECT_EQ(zolbin_register_name(applet_, 0), nullptr);
    EXPECT_EQ(zolbin_register_name(applet_, 31), nullptr);
    EXPECT_EQ(zolbin_register_name(applet_, -1), nullptr);
}

// Catches name look-ups that are inexact and width or access answers taken from the wrong register.
TEST_F(FixtureApplet, AnswersIdWidthAndAccessByRegister) {
    struct Row {
        const char* name;
        int32_t id;
        int32_t width;
        int32_t writable;
    };
    // Register ids are not the same as register numbers: number 1 has id 10. Width and writability
    // are asked by id, and 33 bits, 64 bits and id 1000000 test the edges of the ranges.
    for (const Row& row :
         {Row{"Device1_Process0_Enable_Value", 10, 1, 1}, Row{"Device1_Process0_Format_Value", 11, 8, 1},
          Row{"Device1_Process0_Width_Value", 12, 32, 1}, Row{"Device1_Process0_LinePeriod_Value", 16, 33, 1},
          Row{"Device1_Process0_Timestamp_Value", 17, 64, 0}, Row{"Device1_Status_Word", 101, 32, 0},
          Row{"Extra_Scratch_33", 1000000, 33, 1}, Row{"Extra_Scratch_32", 999999, 32, 1}}) {
        EXPECT_EQ(zolbin_register_id(applet_, row.name), row.id) << row.name;
        EXPECT_EQ(zolbin_register_width(applet_, row.id), row.width) << row.name;
        EXPECT_EQ(zolbin_register_writable(applet_, row.id), row.writable) << row.name;
    }
    // Name look-up is exact: a different case, a prefix or null each give a negative id.
    EXPECT_LT(zolbin_register_id(applet_, "device1_process0_enable_value"), 0);
    EXPECT_LT(zolbin_register_id(applet_, "Device1_Process0_Enable"), 0);
    EXPECT_LT(zolbin_register_id(applet_, nullptr), 0);
    // Id 9 is in no register, so its width and writability both come back as 0.
    EXPECT_EQ(zolbin_register_width(applet_, 9), 0);
    EXPECT_EQ(zolbin_register_writable(applet_, 9), 0);
}

// Catches start values, scopes, kinds and attributes that do not survive the reader as written.
TEST_F(FixtureApplet, DescribesRegistersForTheSimulation) {
    // -1 in a 32-bit register is stored as 0xFFFFFFFF, not sign-extended.
    ZolbinSimRegister r = byName("Device1_Process0_Offset_Value");
    EXPECT_EQ(r.startValue, 0xFFFFFFFFu);  // -1 in 32 bits
    EXPECT_EQ(r.valueKind, ZOLBIN_SIM_KIND_INT);
    EXPECT_EQ(r.boardWide, 0);

    r = byName("Device1_Process0_LinePeriod_Value");
    // At 33 bits the start value keeps its 33rd bit: 0x1FFFFFFFF.
    EXPECT_EQ(r.startValue, 0x1FFFFFFFFu);

    r = byName("Device1_Process0_Gain_Value");
    double gain = 0;
    // For the double kind, startValue holds the double's bytes, so memcpy rather than a numeric
    // cast recovers 1.5.
    std::memcpy(&gain, &r.startValue, sizeof gain);
    EXPECT_EQ(r.valueKind, ZOLBIN_SIM_KIND_DOUBLE);
    EXPECT_EQ(gain, 1.5);

    r = byName("Device1_Process0_Label_Value");
    EXPECT_EQ(r.valueKind, ZOLBIN_SIM_KIND_TEXT);
    EXPECT_STREQ(r.startText, "fixture \"A\" label");

    r = byName("Device1_Process0_Lut_Table");
    EXPECT_EQ(r.elementCount, 4096);
    EXPECT_EQ(r.widthBits, 16);

    // A register that is not of text kind has an empty startText rather than a null one, so it can
    // be passed straight to strcmp.
    r = byName("Device1_Process0_Format_Value");
    EXPECT_STREQ(r.attributes, "enum Gray8=8 Gray16=16");
    EXPECT_STREQ(r.startText, "");

    r = byName("Device1_Monitor_Channels");
    EXPECT_EQ(r.boardWide, 1);
    EXPECT_EQ(r.elementCount, 8);
    EXPECT_STREQ(r.attributes, "");

    // By number and by id, the queries refuse an out-of-range number (31), an unknown id (9) and a
    // null output pointer.
    ZolbinSimRegister first{};
    ASSERT_EQ(zolbin_sim_register(applet_, 1, &first), 0);
    EXPECT_STREQ(first.name, "Device1_Process0_Enable_Value");
    EXPECT_NE(zolbin_sim_register(applet_, 31, &first), 0);
    EXPECT_NE(zolbin_sim_register_by_id(applet_, 9, &first), 0);
    EXPECT_NE(zolbin_sim_register(applet_, 1, nullptr), 0);
}

// Catches an event table that stops at a gap, drops indices above 63, or hands out fresh records.
TEST_F(FixtureApplet, AnswersEventsByIndexAcrossGaps) {
    struct Row {
        int32_t index;
        const char* name;  // null: no event
        int32_t kind;
    };
    // Indices 3, 4 and 7 are gaps, the table goes on past 63 up to 100, and both 101 and -1 give
    // null.
    for (const Row& row :
         {Row{0, "Device1_Process0_Overflow_Overflow", 1}, Row{1, "Device1_Process0_Frame_Start", 1},
          Row{2, "Device1_Process0_Trigger_Lost", 1}, Row{3, nullptr, 0}, Row{4, nullptr, 0},
          Row{5, "Device1_Process0_Internal_Debug", 7}, Row{6, "Device1_Process0_Frame_End", 1},
          Row{7, nullptr, 0}, Row{63, "Device1_Process1_Overflow_Overflow", 1},
          Row{64, "Device1_Process2_Overflow_Overflow", 1}, Row{100, "Device1_Process3_Overflow_Overflow", 0},
          Row{101, nullptr, 0}, Row{-1, nullptr, 0}}) {
        const HardwareAppletEvent* e = zolbin_event(applet_, row.index);
        if (row.name == nullptr) {
            EXPECT_EQ(e, nullptr) << row.index;
            continue;
        }
        ASSERT_NE(e, nullptr) << row.index;
        EXPECT_STREQ(e->name, row.name);
        EXPECT_EQ(e->kind, row.kind);
        EXPECT_EQ(e->index, static_cast<uint32_t>(row.index));
        // A second look-up must return the same pointer, so records live in the applet rather than
        // being made on each call.
        EXPECT_EQ(zolbin_event(applet_, row.index), e) << "record not stable";
    }
}

// Catches a memory load that differs from the file load, and loads that ignore their arguments.
TEST(ZolbinLoad, FromMemoryMatchesFileAndRefusesBadArguments) {
    // Loading from memory must give the same names in the same order as loading the same file.
    const std::string text = fixtureText();
    HardwareApplet* fromMemory = zolbin_load_memory(text.data(), text.size(), ZOLBIN_LOAD_FLAGS);
    ASSERT_NE(fromMemory, nullptr);
    HardwareApplet* fromFile = zolbin_load_file(TARV_FIXTURE_IMAGE, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
    ASSERT_NE(fromFile, nullptr);
    ASSERT_EQ(zolbin_register_count(fromMemory), zolbin_register_count(fromFile));
    for (int32_t n = 1; n <= zolbin_register_count(fromFile); ++n)
        EXPECT_STREQ(zolbin_register_name(fromMemory, n), zolbin_register_name(fromFile, n));
    zolbin_release(fromMemory);
    zolbin_release(fromFile);

    // A revision other than ZOLBIN_LOAD_REVISION is refused, and so are flags of 0.
    EXPECT_EQ(zolbin_load_file(TARV_FIXTURE_IMAGE, 2646, ZOLBIN_LOAD_FLAGS), nullptr);
    EXPECT_EQ(zolbin_load_file(TARV_FIXTURE_IMAGE, ZOLBIN_LOAD_REVISION, 0), nullptr);
    EXPECT_EQ(zolbin_load_file("/nonexistent/fixture.hap", ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS), nullptr);
    EXPECT_EQ(zolbin_load_file("/", ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS), nullptr);  // a directory
    EXPECT_EQ(zolbin_load_file(nullptr, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS), nullptr);
    EXPECT_EQ(zolbin_load_memory(text.data(), text.size(), 0), nullptr);
    EXPECT_EQ(zolbin_load_memory(nullptr, 0, ZOLBIN_LOAD_FLAGS), nullptr);
    // Half the text ends in the middle of a line, so the cut must be refused rather than parsed as
    // a shorter image.
    EXPECT_EQ(zolbin_load_memory(text.data(), text.size() / 2, ZOLBIN_LOAD_FLAGS), nullptr);  // cut mid-line
}

// Catches queries that crash on a null applet instead of answering "nothing".
TEST(ZolbinLoad, NullAppletAnswersNothing) {
    // Every query on a null applet answers 0, null or a negative id.
    EXPECT_EQ(zolbin_register_count(nullptr), 0);
    EXPECT_EQ(zolbin_register_name(nullptr, 1), nullptr);
    EXPECT_LT(zolbin_register_id(nullptr, "Extra_Scratch_32"), 0);
    EXPECT_EQ(zolbin_register_width(nullptr, 1), 0);
    EXPECT_EQ(zolbin_register_writable(nullptr, 1), 0);
    EXPECT_EQ(zolbin_event(nullptr, 0), nullptr);
    ZolbinSimRegister r{};
    EXPECT_NE(zolbin_sim_register(nullptr, 1, &r), 0);
    // Releasing null must return without crashing.
    zolbin_release(nullptr);
}

// Catches release counting that misses releases, counts null, or frees an applet twice.
TEST(ZolbinRelease, CountsEveryReleaseAndFreesOnce) {
    const std::string text = fixtureText();
    zolbin_sim_reset_counters();
    // The live count is compared with its value at the start, not with zero.
    const int32_t liveBefore = zolbin_sim_live_count();
    HardwareApplet* a = zolbin_load_memory(text.data(), text.size(), ZOLBIN_LOAD_FLAGS);
    HardwareApplet* b = zolbin_load_memory(text.data(), text.size(), ZOLBIN_LOAD_FLAGS);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(zolbin_sim_live_count(), liveBefore + 2);

    zolbin_release(a);
    // Releasing null is not counted; only the release of `a` is.
    zolbin_release(nullptr);
    EXPECT_EQ(zolbin_sim_release_count(), 1);
    EXPECT_EQ(zolbin_sim_live_count(), liveBefore + 1);

    // The second release of `a` raises the release count but leaves the live count as it was.
    zolbin_release(a);  // a second release is counted, not freed again
    EXPECT_EQ(zolbin_sim_release_count(), 2);
    EXPECT_EQ(zolbin_sim_live_count(), liveBefore + 1);

    zolbin_release(b);
    EXPECT_EQ(zolbin_sim_release_count(), 3);
    EXPECT_EQ(zolbin_sim_live_count(), liveBefore);
    // Resetting sets the release count back to zero.
    zolbin_sim_reset_counters();
    EXPECT_EQ(zolbin_sim_release_count(), 0);
}

}  // namespace
