// Farrowin's camera and output formats through the exports: the pixel format to the 12-bit selector, the
// output format to its select register, the bit alignment as it is, and the pixel depth of 12.
#include <cstdint>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/board_writes.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::accepted;
using tarv::test_support::kSkipDefaults;
using tarv::test_support::simulatedBoard;
using tarv::test_support::startApplet;
using tarv::test_support::Write;
using FarrowinOutputFormat = tarv::test_support::SimulatedBoardTest;

struct Case {
    std::int32_t id, value;
    std::int32_t result;
    const char* reg;  // the register written on port 0 ("Process1" on port 1); null: none
    std::uint64_t word;
};

const Case kCases[] = {
    {FG_PIXELFORMAT, 257, FG_OK, "_12BitSelector_PixelFormat_SelectSource", 0},
    {FG_PIXELFORMAT, 258, FG_OK, "_12BitSelector_PixelFormat_SelectSource", 1},
    {FG_PIXELFORMAT, 259, FG_OK, "_12BitSelector_PixelFormat_SelectSource", 2},
    {FG_PIXELFORMAT, 1025, FG_ERR_VALUE_OUT_OF_RANGE, nullptr, 0},
    {FG_FORMAT, 1, FG_OK, "_OutputFormat_FG_FORMAT_SelectSource", 0},
    {FG_FORMAT, 3, FG_OK, "_OutputFormat_FG_FORMAT_SelectSource", 1},
    {FG_FORMAT, 21, FG_OK, "_OutputFormat_FG_FORMAT_SelectSource", 2},
    {FG_FORMAT, 22, FG_OK, "_OutputFormat_FG_FORMAT_SelectSource", 3},
    {FG_FORMAT, 2, FG_ERR_VALUE_OUT_OF_RANGE, nullptr, 0},
    {FG_BITALIGNMENT, 0, FG_OK, "_OutputFormat_FG_BITALIGNMENT_Value", 0},
    {FG_BITALIGNMENT, 1, FG_OK, "_OutputFormat_FG_BITALIGNMENT_Value", 1},
    {FG_BITALIGNMENT, 2, FG_ERR_VALUE_OUT_OF_RANGE, nullptr, 0},
};

// Catches a value written as itself where the design takes a select word, a code table off by one, the
// other port's register or DMA index written, a refused value written or cached anyway.
TEST_F(FarrowinOutputFormat, ValuesReachTheirSelectRegisters) {
    const auto applet = startApplet(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    for (const std::int32_t port : {0, 1}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << "id " << c.id << " value " << c.value << " port " << port);
            std::int32_t before = 0;
            ASSERT_EQ(applet->get(c.id, &before, port), FG_OK);
            simulatedBoard().clearTrace();
            EXPECT_EQ(applet->set(c.id, c.value, port), c.result);
            std::int32_t after = 0;
            ASSERT_EQ(applet->get(c.id, &after, port), FG_OK);
            if (c.reg == nullptr) {
                EXPECT_TRUE(accepted().empty());
                EXPECT_EQ(after, before);
                continue;
            }
            const std::string name = std::string("Device1_Process") + (port == 0 ? "0" : "1") + c.reg;
            EXPECT_EQ(accepted(), (std::vector<Write>{{name, port, c.word}}));
            EXPECT_EQ(after, c.value);
        }
    }
}

// Catches a pixel depth other than the 12 bits of the gray path, and a write of the read-only value taken.
TEST_F(FarrowinOutputFormat, PixelDepthIsTwelveAndReadOnly) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    for (const std::int32_t port : {0, 1}) {
        ASSERT_EQ(applet->set(FG_FORMAT, 1, port), FG_OK);
        std::int32_t depth = 0;
        EXPECT_EQ(applet->get(FG_PIXELDEPTH, &depth, port), FG_OK);
        EXPECT_EQ(depth, 12);
        EXPECT_EQ(applet->set(FG_PIXELDEPTH, 16, port), FG_ERR_NOT_AVAILABLE);
    }
}

}  // namespace
