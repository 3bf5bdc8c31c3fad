// The output paths the image reports (FG_GRAY, FG_GRAY12, FG_GRAY16, all present, MaxBits 16): the format
// selecting one of them, DynamicShift following format, bit alignment and custom shift.
#include <cstdint>
#include <vector>

#include "image_path_fixture.h"

namespace mordaven_image_path_test {
namespace {

// Catches a start-up that leaves the paths as the image had them: the defaults' FG_GRAY passes path 0,
// discards the others, selects path 0 and shifts 16 - 8 bits; and start values other than the camera's.
TEST_P(MordavenImagePath, StartUpSelectsTheEightBitPath) {
    EXPECT_EQ(reg(kSelect), 0u);
    EXPECT_EQ(reg(trash(0)), 0u);
    EXPECT_EQ(reg(trash(1)), 1u);
    EXPECT_EQ(reg(trash(2)), 1u);
    EXPECT_EQ(reg(kShift), 8u);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), 259);
    EXPECT_EQ(get<std::int32_t>(FG_FORMAT), kGray8);
    EXPECT_EQ(get<std::int32_t>(FG_BITALIGNMENT), kLeft);
    EXPECT_EQ(get<std::int32_t>(FG_CUSTOM_BIT_SHIFT_RIGHT), 0);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), 12);
}

struct FormatCase {
    std::int32_t alignment, format;
    std::vector<std::uint32_t> trash;
    std::uint32_t shift, path;
};

// Catches a trash value inverted or written to another path, the select written before DynamicShift or
// with another path's number, and a shift from the wrong bits: right aligned is capped at 12 bits, left
// aligned is not.
TEST_P(MordavenImagePath, FormatSelectsItsPathAndShift) {
    const FormatCase cases[] = {
        {kLeft, kGray12, {1, 0, 1}, 4, 1}, {kRight, kGray12, {1, 0, 1}, 4, 1},
        {kLeft, kGray16, {1, 1, 0}, 0, 2}, {kRight, kGray16, {1, 1, 0}, 4, 2},
        {kRight, kGray8, {0, 1, 1}, 8, 0}, {kLeft, kGray8, {0, 1, 1}, 8, 0},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << " format " << c.format);
        ASSERT_EQ(setInt(FG_BITALIGNMENT, c.alignment), 0);
        simulatedBoard().clearTrace();
        EXPECT_EQ(setInt(FG_FORMAT, c.format), 0);
        EXPECT_EQ(accepted(), expected(pathWrites(c.trash, c.shift, c.path)));
        EXPECT_EQ(get<std::int32_t>(FG_FORMAT), c.format);
        EXPECT_EQ(reg(kShift), c.shift);
    }
    // The alignment runs the format again: FG_GRAY16 right aligned.
    ASSERT_EQ(setInt(FG_FORMAT, kGray16), 0);
    simulatedBoard().clearTrace();
    EXPECT_EQ(setInt(FG_BITALIGNMENT, kRight), 0);
    EXPECT_EQ(accepted(), expected(pathWrites({1, 1, 0}, 4, 2)));
}

struct ShiftStep {
    std::int32_t id, value, code;
    std::uint32_t shift;  // DynamicShift afterwards
};

// Catches the custom shift left out of DynamicShift in custom mode or put into it in the other modes, a
// value beyond MaxBits - 1 written, a refused shift or alignment kept, and bounds other than 0..15 and
// the three alignments.
TEST_P(MordavenImagePath, CustomShiftInCustomModeOnly) {
    const ShiftStep steps[] = {
        {FG_CUSTOM_BIT_SHIFT_RIGHT, 5, 0, 8},   // left aligned: kept, not used
        {FG_BITALIGNMENT, kCustom, 0, 13},      // 5 + 16 - 8
        {FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 0, 8},   //
        {FG_CUSTOM_BIT_SHIFT_RIGHT, 7, 0, 15},  // the largest: MaxBits - 1
        {FG_CUSTOM_BIT_SHIFT_RIGHT, 8, -6000, 15}, {FG_CUSTOM_BIT_SHIFT_RIGHT, 16, -6000, 15},
        {FG_BITALIGNMENT, 3, -6000, 15},           {FG_BITALIGNMENT, kRight, 0, 8},
    };
    for (const ShiftStep& s : steps) {
        SCOPED_TRACE(testing::Message() << "id " << s.id << " value " << s.value);
        const auto before = get<std::int32_t>(s.id);
        simulatedBoard().clearTrace();
        EXPECT_EQ(setInt(s.id, s.value), s.code);
        EXPECT_EQ(get<std::int32_t>(s.id), s.code == 0 ? s.value : before);
        EXPECT_EQ(reg(kShift), s.shift);
        if (s.code != 0) {
            EXPECT_TRUE(accepted().empty());
        } else {
            EXPECT_EQ(accepted(), expected(pathWrites({0, 1, 1}, s.shift, 0)));
        }
    }
}

// Catches a failed trash write reported as success or with the board's code (it is -2031), the format
// kept after it, the enables written before it taken back, and DynamicShift or the select written after
// it; and an alignment or custom shift kept when the format it runs again fails.
TEST_P(MordavenImagePath, FailedTrashWritePutsTheValuesBack) {
    for (const std::int32_t id : {FG_FORMAT, FG_BITALIGNMENT, FG_CUSTOM_BIT_SHIFT_RIGHT}) {
        SCOPED_TRACE(id);
        const auto before = get<std::int32_t>(id);
        const std::int32_t value = id == FG_FORMAT ? kGray12 : id == FG_BITALIGNMENT ? kRight : 3;
        simulatedBoard().clearTrace();
        simulatedBoard().failSet(process(port(), trash(1)), 1, kInjected);
        EXPECT_EQ(setInt(id, value), kUnreadable);
        EXPECT_EQ(get<std::int32_t>(id), before);
        EXPECT_EQ(accepted(), expected({{trash(0), id == FG_FORMAT ? 1u : 0u}}));
    }
    EXPECT_EQ(get<std::int32_t>(FG_FORMAT), kGray8);
    EXPECT_EQ(reg(kSelect), 0u);
    EXPECT_EQ(reg(kShift), 8u);
}

INSTANTIATE_TEST_SUITE_P(Port, MordavenImagePath, testing::Values(0));

}  // namespace
}  // namespace mordaven_image_path_test
