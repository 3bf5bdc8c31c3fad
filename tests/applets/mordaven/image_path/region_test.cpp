// The region of interest on the buffers' parallelism: the x lengths rounded up to it, the x range in
// 16-pixel words, the parallelism read by name at each width and x offset, and the pixel format writing
// the width again.
#include <cstdint>
#include <string>
#include <vector>

#include "image_path_fixture.h"

namespace mordaven_image_path_test {
namespace {

// The names the board was asked for ids, in order.
std::vector<std::string> namesLookedUp() {
    std::vector<std::string> names;
    for (const auto& e : simulatedBoard().trace()) {
        if (e.function == PELCORE5_FN_GET_PARAMETER_ID_BY_NAME) names.push_back(e.name);
    }
    return names;
}

// Catches an x length from the width alone or not rounded up to the parallelism, the x range not in
// 16-pixel words or its last word off by one, a DRAM x offset written (these buffers have none), a
// parallelism cached instead of read by name at each value, and the partner limits not following.
TEST_P(MordavenImagePath, XWindowOnTheImagesParallelismOfEight) {
    run({{FG_XOFFSET, 16, 0, xWindowWrites(1040, 1, 64), FG_WIDTH, 16368},
         {FG_WIDTH, 1024, 0, xWindowWrites(1040, -1, 64), FG_XOFFSET, 15360},
         {FG_WIDTH, 1000, -7080, {}, 0, 0},
         {FG_XOFFSET, 15376, -6000, {}, 0, 0},
         {FG_WIDTH, 32, 0, xWindowWrites(48, -1, 2), FG_XOFFSET, 16352},
         {FG_XOFFSET, 16352, 0, xWindowWrites(16384, 1022, 1023), FG_WIDTH, 32}});
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_WIDTH, 32), 0);
    ASSERT_EQ(setInt(FG_XOFFSET, 0), 0);
    EXPECT_EQ(namesLookedUp(), (std::vector<std::string>(2, process(0, kParallelism))));
}

// Catches height and y offset written to one buffer or to the x window.
TEST_P(MordavenImagePath, HeightAndYOffsetToBothBuffers) {
    run({{FG_HEIGHT, 100, 0, {{kYLength0, 100}, {kYLength1, 100}}, FG_YOFFSET, 65435},
         {FG_YOFFSET, 7, 0, {{kYOffset0, 7}, {kYOffset1, 7}}, FG_HEIGHT, 65528},
         {FG_YOFFSET, 65436, -6000, {}, 0, 0}});
}

struct ParallelismCase {
    const char* text;
    std::uint32_t xOffset;
    std::int32_t code;
    Writes writes;  // of FG_WIDTH 1024 at the x offset
};

// Catches a parallelism taken digit by digit or by a fixed 16, one of 0, below 0, without a number or
// unreadable used (a division by zero, an x length past 32 bits) or its refusal reported with another
// code, and a refused width kept or written.
TEST_P(MordavenImagePath, WidthOnScriptedParallelisms) {
    const ParallelismCase cases[] = {
        {"12", 0, 0, xWindowWrites(1032, -1, 63)},
        {"8", 16, 0, xWindowWrites(1040, -1, 64)},
        {"100 pixels", 16, 0, xWindowWrites(1100, -1, 64)},
        {"0", 0, kUnreadable, {}},
        {"-8", 0, kUnreadable, {}},
        {"x", 0, kUnreadable, {}},
    };
    for (const ParallelismCase& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(setInt(FG_WIDTH, 512), 0);
        ASSERT_EQ(setInt(FG_XOFFSET, static_cast<std::int32_t>(c.xOffset)), 0);
        ASSERT_EQ(simulatedBoard().scriptReadText(process(0, kParallelism), c.text), 0);
        simulatedBoard().clearTrace();
        EXPECT_EQ(setInt(FG_WIDTH, 1024), c.code);
        EXPECT_EQ(accepted(), expected(c.writes));
        EXPECT_EQ(get<std::int32_t>(FG_WIDTH), c.code == 0 ? 1024 : 512);
    }
    simulatedBoard().failGet(process(0, kParallelism), 1, kInjected);
    EXPECT_EQ(setInt(FG_XOFFSET, 32), kUnreadable);
    EXPECT_EQ(get<std::int32_t>(FG_XOFFSET), 0);
}

// Catches a pixel format that leaves the x window as an earlier parallelism made it, one outside Mono12
// accepted, and a failed width rerun that keeps the format reported as success.
TEST_P(MordavenImagePath, PixelFormatWritesTheWidthAgain) {
    ASSERT_EQ(simulatedBoard().scriptReadText(process(0, kParallelism), "12"), 0);
    simulatedBoard().clearTrace();
    EXPECT_EQ(setInt(FG_PIXELFORMAT, 259), 0);
    EXPECT_EQ(accepted(), expected(xWindowWrites(1032, -1, 63)));
    simulatedBoard().clearTrace();
    for (const std::int32_t refused : {785, 257, 0}) EXPECT_EQ(setInt(FG_PIXELFORMAT, refused), -6000);
    EXPECT_TRUE(accepted().empty());
    ASSERT_EQ(simulatedBoard().scriptReadText(process(0, kParallelism), "0"), 0);
    EXPECT_EQ(setInt(FG_PIXELFORMAT, 259), kUnreadable);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), 259);
}

}  // namespace
}  // namespace mordaven_image_path_test
