// Output format, region of interest with the shading window, and image selector of both ports.
#include <cstdint>
#include <string>
#include <vector>

#include "image_path_fixture.h"

namespace cindara_image_path_test {
namespace {

using FormatTest = ImagePathTest;

// Catches the trigger packet mode written to the other port's camera or DMA index, the timeout kept by
// the applet alone or handed to another DMA channel, its limits off by one, and cache-only values that
// reach the board or accept a value outside their tables.
TEST_P(FormatTest, FormatValuesOfThePort) {
    ASSERT_EQ(setInt(FG_CXP_TRIGGER_PACKET_MODE, 1), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("Camera_Camera_TxTriggerPacketMode", 1)}));
    EXPECT_EQ(get<std::int32_t>(FG_CXP_TRIGGER_PACKET_MODE), 1);
    EXPECT_EQ(get<std::int32_t>(FG_CXP_TRIGGER_PACKET_MODE, otherPort()), 0);

    board().clearTrace();
    ASSERT_EQ(setInt(FG_TIMEOUT, 5000), 0);
    const auto writes = board().writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].id, 600);
    EXPECT_EQ(writes[0].dma, port());
    EXPECT_EQ(writes[0].intValue, 5000u);
    EXPECT_EQ(get<std::int32_t>(FG_TIMEOUT), 5000);

    struct Case {
        std::int32_t id, value, code;
    } const cases[] = {
        {FG_TIMEOUT, 1, -6000},      {FG_TIMEOUT, 2147483647, -6000}, {FG_TIMEOUT, 2, 0},
        {FG_TIMEOUT, 2147483646, 0}, {FG_PIXELFORMAT, 257, 0},        {FG_PIXELFORMAT, 256, -6000},
        {FG_FORMAT, 3, 0},           {FG_FORMAT, 0, -6000},           {FG_BITALIGNMENT, 0, 0},
        {FG_BITALIGNMENT, 1, 0},     {FG_BITALIGNMENT, 2, -6000},     {FG_CXP_TRIGGER_PACKET_MODE, 2, -6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " = " << c.value);
        const auto before = get<std::int32_t>(c.id);
        board().clearTrace();
        EXPECT_EQ(setInt(c.id, c.value), c.code);
        EXPECT_EQ(get<std::int32_t>(c.id), c.code == 0 ? c.value : before);
        if (c.id != FG_TIMEOUT || c.code != 0) {
            EXPECT_TRUE(board().writes().empty());
        }
    }
}

// One step of a region scenario on the port: a set, its result, the writes it makes (rest of the
// Process<port> names) and, where given, the partner node's maximum afterwards.
struct RegionStep {
    std::int32_t id, value, code;
    std::vector<std::pair<std::string, std::uint32_t>> writes;
    std::int32_t limitId, limit;  // 0: not checked
};

const std::string kXLength = "Buffer_0_DRAM_A_0_XLength", kYLength = "Buffer_0_DRAM_A_0_YLength",
                  kXOffset = "Buffer_0_DRAM_A_0_XOffset", kYOffset = "Buffer_0_DRAM_A_0_YOffset",
                  kShadingXLength = "Shading_ShadingBuffer_XLength",
                  kShadingYLength = "Shading_ShadingBuffer_YLength",
                  kShadingXOffset = "Shading_ShadingBuffer_XOffset",
                  kShadingYOffset = "Shading_ShadingBuffer_YOffset",
                  kUpdate = "Shading_ShadingBuffer_UpdateROI";

// From the defaults (1024 x 1024 at 0, 0).
const RegionStep kRegionSteps[] = {
    {FG_WIDTH, 16, -6000, {}, 0, 0},
    {FG_WIDTH, 40, -7080, {}, 0, 0},
    {FG_HEIGHT, 1, -6000, {}, 0, 0},
    {FG_WIDTH, 1024, 0, {{kXLength, 1024}, {kShadingXLength, 128}, {kUpdate, 1}}, FG_XOFFSET, 15360},
    {FG_WIDTH, 32, 0, {{kXLength, 32}, {kShadingXLength, 4}, {kUpdate, 1}}, FG_XOFFSET, 16352},
    {FG_XOFFSET, 16352, 0, {{kXOffset, 16352}, {kShadingXOffset, 2044}, {kUpdate, 1}}, FG_WIDTH, 32},
    {FG_XOFFSET, 16368, -6000, {}, FG_WIDTH, 32},
    {FG_XOFFSET, 4096, 0, {{kXOffset, 4096}, {kShadingXOffset, 512}, {kUpdate, 1}}, FG_WIDTH, 12288},
    {FG_YOFFSET,
     9000,
     0,
     {{kYOffset, 9000}, {kShadingYLength, 2}, {kShadingYOffset, 8190}, {kUpdate, 1}},
     FG_HEIGHT,
     56535},
    {FG_HEIGHT, 100, 0, {{kYLength, 100}, {kShadingYLength, 2}, {kUpdate, 1}}, FG_YOFFSET, 65435},
    {FG_YOFFSET,
     1000,
     0,
     {{kYOffset, 1000}, {kShadingYLength, 100}, {kShadingYOffset, 1000}, {kUpdate, 1}},
     FG_HEIGHT,
     64535},
    {FG_HEIGHT, 8000, 0, {{kYLength, 8000}, {kShadingYLength, 7192}, {kUpdate, 1}}, FG_YOFFSET, 57535},
    {FG_YOFFSET, 57536, -6000, {}, FG_HEIGHT, 64535},
    {FG_IMG_SELECT, 1, -6000, {}, 0, 0},
    {FG_IMG_SELECT_PERIOD, 4, 0, {{"ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 4}}, 0, 0},
    {FG_IMG_SELECT, 3, 0, {{"ImageSelector_FG_IMG_SELECT_PHASE_Number", 3}}, 0, 0},
    {FG_IMG_SELECT_PERIOD, 3, -6000, {}, 0, 0},
    {FG_IMG_SELECT, 4, -6000, {}, 0, 0},
};

using RegionTest = ImagePathTest;

// Catches the shading window left out or written in pixels instead of units of 8, offsets not clamped to
// the shading buffer, a y length that wraps or stays clipped, the Cindara minima (width 32, height 2) not
// applied, partner maxima off by one or written to the other port, and a selector phase outside its
// period.
TEST_P(RegionTest, RegionWritesTheBufferAndTheShadingWindow) {
    const std::int32_t otherWidthMax = node(FG_WIDTH, otherPort()).value.int32Value.max;
    const std::int32_t otherYOffsetMax = node(FG_YOFFSET, otherPort()).value.int32Value.max;
    for (const RegionStep& s : kRegionSteps) {
        SCOPED_TRACE(testing::Message() << "id " << s.id << " value " << s.value);
        const auto before = get<std::int32_t>(s.id);
        board().clearTrace();
        EXPECT_EQ(setInt(s.id, s.value), s.code);
        std::vector<Write> expected;
        for (const auto& [rest, value] : s.writes) expected.push_back(w(rest, value));
        EXPECT_EQ(accepted(), expected);
        EXPECT_EQ(get<std::int32_t>(s.id), s.code == 0 ? s.value : before);
        if (s.limitId != 0) {
            EXPECT_EQ(node(s.limitId).value.int32Value.max, s.limit);
        }
    }
    EXPECT_EQ(node(FG_WIDTH, otherPort()).value.int32Value.max, otherWidthMax);
    EXPECT_EQ(node(FG_YOFFSET, otherPort()).value.int32Value.max, otherYOffsetMax);
}

INSTANTIATE_TEST_SUITE_P(Ports, FormatTest, testing::Range(0, kPorts));
INSTANTIATE_TEST_SUITE_P(Ports, RegionTest, testing::Range(0, kPorts));

}  // namespace
}  // namespace cindara_image_path_test
