// Set handlers of acquisition, output format, region of interest and image selection, through
// Fg_setParameterWithType and Fg_getParameterWithType, asserting what reaches the SDK.
#include <cstdint>
#include <string>
#include <vector>

#include "parameters_fixture.h"
#include "tarv/kit/fg_ids.h"

namespace brelmont_parameters_test {
namespace {

using namespace tarv::kit::fg;

std::string perPort(const char* pattern, int port) {
    std::string name = pattern;
    name.replace(name.find("Process0"), 8, "Process" + std::to_string(port));
    return name;
}

// Catches the trigger packet mode written to another port's register, with another DMA index or type, or
// an out-of-table value reaching the hardware or the cache.
TEST_F(BrelmontParameters, CxpTriggerPacketModeWritesThePortsCameraRegister) {
    ASSERT_EQ(setInt(FG_CXP_TRIGGER_PACKET_MODE, 1, 2), 0);
    const std::vector<TraceEntry> w = writes();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].name, "Device1_Process2_Camera_Camera_TxTriggerPacketMode");
    EXPECT_EQ(w[0].dma, 2);
    EXPECT_EQ(w[0].type, 2);
    EXPECT_EQ(w[0].intValue, 1u);
    EXPECT_EQ(getInt(FG_CXP_TRIGGER_PACKET_MODE, 2), 1);
    EXPECT_EQ(getInt(FG_CXP_TRIGGER_PACKET_MODE, 0), 0);

    board().clearTrace();
    EXPECT_EQ(setInt(FG_CXP_TRIGGER_PACKET_MODE, 2, 2), -6000);
    EXPECT_EQ(applet->lastErrorNumber(), -6000);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getInt(FG_CXP_TRIGGER_PACKET_MODE, 2), 1);

    // The value already cached is written again.
    ASSERT_EQ(setInt(FG_CXP_TRIGGER_PACKET_MODE, 1, 2), 0);
    EXPECT_EQ(writes().size(), 1u);
}

// Catches the timeout kept by the applet alone (the SDK's own parameter 600 of the port's DMA channel
// must be set), its limits off by one, or a refused SDK write leaving the new value cached.
TEST_F(BrelmontParameters, TimeoutIsHandedToTheSdksOwnParameter) {
    ASSERT_EQ(setInt(FG_TIMEOUT, 5000, 3), 0);
    std::vector<TraceEntry> w = writes();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].id, 600);
    EXPECT_EQ(w[0].dma, 3);
    EXPECT_EQ(w[0].type, 2);
    EXPECT_EQ(w[0].intValue, 5000u);
    EXPECT_EQ(getInt(FG_TIMEOUT, 3), 5000);

    for (std::int32_t accepted : {2, 2147483646}) EXPECT_EQ(setInt(FG_TIMEOUT, accepted, 0), 0) << accepted;
    for (std::int32_t refused : {1, 0, -1, 2147483647})
        EXPECT_EQ(setInt(FG_TIMEOUT, refused, 0), -6000) << refused;

    board().failSet("FG_TIMEOUT", 1, -2070);
    EXPECT_EQ(setInt(FG_TIMEOUT, 7000, 3), -2070);
    EXPECT_EQ(getInt(FG_TIMEOUT, 3), 5000);
}

// Catches a cache-only parameter that calls the SDK, accepts a value outside its table or loses an
// accepted one.
TEST_F(BrelmontParameters, CacheOnlyFormatsValidateAgainstTheirTables) {
    struct Case {
        std::int32_t id, value, code;
    } cases[] = {
        {FG_PIXELFORMAT, 257, 0},
        {FG_PIXELFORMAT, 256, -6000},
        {FG_PIXELFORMAT, 258, -6000},
        {FG_PIXELFORMAT, 0, -6000},
        {FG_FORMAT, 3, 0},
        {FG_FORMAT, 0, -6000},
        {FG_BITALIGNMENT, 0, 0},
        {FG_BITALIGNMENT, 1, 0},
        {FG_BITALIGNMENT, 2, -6000},
    };
    for (int port = 0; port < 4; ++port) {
        for (const Case& c : cases) {
            const std::int32_t before = getInt(c.id, port);
            EXPECT_EQ(setInt(c.id, c.value, port), c.code) << c.id << " " << c.value;
            EXPECT_EQ(getInt(c.id, port), c.code == 0 ? c.value : before);
        }
    }
    EXPECT_TRUE(writes().empty());
}

// One step of a region-of-interest scenario on port 0: a set, its result, then what the partner node's
// maximum reads.
struct RoiStep {
    std::int32_t id, value, code;
    std::int32_t limitId, limit;  // 0: not checked
};

// Catches the range check after the alignment check, the partner sums off by one (16384 for x, 65535
// for y), a missing limit update or one made after a refusal, and the image selector accepting a phase
// outside its period.
TEST_F(BrelmontParameters, RegionOfInterestAndImageSelectorEdges) {
    const std::int32_t otherPortLimit = node(1, FG_XOFFSET)->value.int32Value.max;
    const RoiStep steps[] = {
        {FG_WIDTH, 8, -6000, 0, 0},
        {FG_WIDTH, 1000, -7080, 0, 0},
        {FG_WIDTH, 1040, 0, FG_XOFFSET, 15344},
        {FG_XOFFSET, 8, -7080, 0, 0},
        {FG_XOFFSET, 15344, 0, FG_WIDTH, 1040},
        {FG_WIDTH, 1024, 0, FG_XOFFSET, 15360},
        {FG_XOFFSET, 15360, 0, FG_WIDTH, 1024},
        {FG_WIDTH, 1040, -6000, FG_XOFFSET, 15360},
        {FG_WIDTH, 1041, -6000, 0, 0},
        {FG_XOFFSET, 0, 0, FG_WIDTH, 16384},
        {FG_WIDTH, 16384, 0, FG_XOFFSET, 0},
        {FG_HEIGHT, 0, -6000, 0, 0},
        {FG_HEIGHT, 65535, 0, FG_YOFFSET, 0},
        {FG_YOFFSET, 1, -6000, FG_HEIGHT, 65535},
        {FG_YOFFSET, 0, 0, FG_HEIGHT, 65535},
        {FG_HEIGHT, 100, 0, FG_YOFFSET, 65435},
        {FG_YOFFSET, 65435, 0, FG_HEIGHT, 100},
        {FG_IMG_SELECT, 1, -6000, 0, 0},
        {FG_IMG_SELECT_PERIOD, 4, 0, 0, 0},
        {FG_IMG_SELECT, 3, 0, 0, 0},
        {FG_IMG_SELECT_PERIOD, 3, -6000, 0, 0},
        {FG_IMG_SELECT_PERIOD, 0, -6000, 0, 0},
        {FG_IMG_SELECT_PERIOD, 257, -6000, 0, 0},
        {FG_IMG_SELECT_PERIOD, 256, 0, 0, 0},
        {FG_IMG_SELECT, 255, 0, 0, 0},
        {FG_IMG_SELECT, 256, -6000, 0, 0},
    };
    for (const RoiStep& s : steps) {
        SCOPED_TRACE(::testing::Message() << "id " << s.id << " value " << s.value);
        const std::int32_t before = getInt(s.id, 0);
        board().clearTrace();
        EXPECT_EQ(setInt(s.id, s.value, 0), s.code);
        EXPECT_EQ(writes().size(), s.code == 0 ? 1u : 0u);
        EXPECT_EQ(getInt(s.id, 0), s.code == 0 ? s.value : before);
        if (s.limitId != 0) {
            EXPECT_EQ(node(0, s.limitId)->value.int32Value.max, s.limit);
        }
    }
    // Every write went to port 0's registers; the other ports kept their values.
    EXPECT_EQ(getInt(FG_WIDTH, 1), 1024);
    EXPECT_EQ(node(1, FG_XOFFSET)->value.int32Value.max, otherPortLimit);
}

// Catches each region and selector value written to another register, port or DMA index.
TEST_F(BrelmontParameters, RegionValuesReachTheirPortsRegisters) {
    const struct {
        std::int32_t id, value;
        const char* pattern;
    } targets[] = {
        {FG_WIDTH, 512, "Device1_Process0_Buffer_0_DRAM_A_0_XLength"},
        {FG_HEIGHT, 480, "Device1_Process0_Buffer_0_DRAM_A_0_YLength"},
        {FG_XOFFSET, 32, "Device1_Process0_Buffer_0_DRAM_A_0_XOffset"},
        {FG_YOFFSET, 7, "Device1_Process0_Buffer_0_DRAM_A_0_YOffset"},
        {FG_IMG_SELECT_PERIOD, 9, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"},
        {FG_IMG_SELECT, 5, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"},
    };
    for (int port = 0; port < 4; ++port) {
        for (const auto& t : targets) {
            board().clearTrace();
            ASSERT_EQ(setInt(t.id, t.value, port), 0) << t.id;
            const std::vector<TraceEntry> w = writes();
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0].name, perPort(t.pattern, port));
            EXPECT_EQ(w[0].dma, port);
            EXPECT_EQ(w[0].type, 2);
            EXPECT_EQ(w[0].intValue, static_cast<std::uint64_t>(t.value));
        }
    }
}

// Catches a failed register write that leaves the new value cached, updates the partner limit, or is not
// reported; and the image selector's partner check that leaves its early-cached value behind.
TEST_F(BrelmontParameters, FailedWriteRestoresTheCacheAndTheLimits) {
    const std::int32_t limit = node(1, FG_XOFFSET)->value.int32Value.max;
    board().failSet("Device1_Process1_Buffer_0_DRAM_A_0_XLength", 1, -2001);
    EXPECT_EQ(setInt(FG_WIDTH, 1040, 1), -2001);
    EXPECT_EQ(applet->lastErrorNumber(), -2001);
    EXPECT_EQ(getInt(FG_WIDTH, 1), 1024);
    EXPECT_EQ(node(1, FG_XOFFSET)->value.int32Value.max, limit);

    board().failSet("Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 1, -2001);
    EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 8, 1), -2001);
    EXPECT_EQ(getInt(FG_IMG_SELECT_PERIOD, 1), 1);
    ASSERT_EQ(setInt(FG_IMG_SELECT_PERIOD, 8, 1), 0);
    EXPECT_EQ(getInt(FG_IMG_SELECT_PERIOD, 1), 8);
}

}  // namespace
}  // namespace brelmont_parameters_test
