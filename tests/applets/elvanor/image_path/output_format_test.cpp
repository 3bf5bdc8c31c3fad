// Elvanor's output format of both ports: RGB8 in, 24-bit colour out, bit alignment and the CoaXPress
// trigger packet mode, the timeout handed to the SDK, and the pixel depth.
#include <cstdint>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/port_test.h"

namespace {

using namespace tarv::kit::fg;  // FG ids
using tarv::host::TraceEntry;
using tarv::test_support::accepted;
using tarv::test_support::simulatedBoard;
using tarv::test_support::Write;

class OutputFormatTest : public tarv::test_support::PortTest {
  protected:
    OutputFormatTest() : PortTest(TARV_APPLET_PATH) {}
};

// Catches a gray or Bayer format or pixel format accepted, and a cached-only value that reaches the board.
TEST_P(OutputFormatTest, FormatsAreOnlyKept) {
    struct Case {
        std::int32_t id, value, code;
    } const cases[] = {
        {FG_PIXELFORMAT, 257, -6000}, {FG_PIXELFORMAT, 1025, 0}, {FG_FORMAT, 3, -6000},   {FG_FORMAT, 2, 0},
        {FG_BITALIGNMENT, 2, -6000},  {FG_BITALIGNMENT, 0, 0},   {FG_BITALIGNMENT, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.value);
        const std::int32_t before = get<std::int32_t>(c.id);
        EXPECT_EQ(setInt(c.id, c.value), c.code);
        EXPECT_EQ(get<std::int32_t>(c.id), c.code == 0 ? c.value : before);
    }
    EXPECT_TRUE(accepted().empty());
}

// Catches a packet mode written to the other port's camera, or a value outside the two modes written.
TEST_P(OutputFormatTest, TriggerPacketModeReachesThePortsCamera) {
    EXPECT_EQ(setInt(FG_CXP_TRIGGER_PACKET_MODE, 1), 0);
    EXPECT_EQ(setInt(FG_CXP_TRIGGER_PACKET_MODE, 2), -6000);
    EXPECT_EQ(get<std::int32_t>(FG_CXP_TRIGGER_PACKET_MODE), 1);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("Camera_Camera_TxTriggerPacketMode", 1)}));
}

// Catches a timeout kept by the applet alone (the SDK's own parameter 600 of the port's DMA channel must
// be set), its limits off by one, and a refused timeout handed on.
TEST_P(OutputFormatTest, TimeoutReachesTheSdk) {
    ASSERT_EQ(setInt(FG_TIMEOUT, 2), 0);
    const std::vector<TraceEntry> writes = simulatedBoard().writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].id, 600);
    EXPECT_EQ(writes[0].dma, port());
    EXPECT_EQ(writes[0].intValue, 2u);
    for (std::int32_t refused : {1, 2147483647, -2}) EXPECT_EQ(setInt(FG_TIMEOUT, refused), -6000) << refused;
    EXPECT_EQ(simulatedBoard().writes().size(), 1u);
    EXPECT_EQ(get<std::int32_t>(FG_TIMEOUT), 2);
}

// Catches a pixel depth of another applet, or one that can be set.
TEST_P(OutputFormatTest, PixelDepthIsEightAndReadOnly) {
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), 8);
    EXPECT_EQ(setInt(FG_PIXELDEPTH, 8), FG_ERR_NOT_AVAILABLE);
}

INSTANTIATE_TEST_SUITE_P(Ports, OutputFormatTest, testing::Range(0, 2));

}  // namespace
