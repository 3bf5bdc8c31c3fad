// The dispatchers' own answers and the tree as the SDK reads it, through the exports.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "brelmont/tables/dispatch.h"
#include "brelmont/tables/parameters.h"
#include "parameters_fixture.h"
#include "tarv/kit/fg_ids.h"

namespace brelmont_parameters_test {
namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;

// Catches the port looked at after the id, a read-only id that is not -12, and unknown ids.
TEST_F(BrelmontParameters, DispatcherRefusals) {
    std::int32_t value = 1;
    EXPECT_EQ(applet->set(FG_CAMSTATUS, value, 0), -12);
    EXPECT_EQ(applet->set(FG_CAMSTATUS, value, 4), -2070);
    EXPECT_EQ(applet->get(FG_CAMSTATUS, &value, 4), -2070);
    EXPECT_EQ(applet->set(5, value, 0), -2070);
    EXPECT_EQ(applet->get(5, &value, 0), -2070);
    EXPECT_EQ(applet->set(FG_NR_OF_CAMS, value, 0), -12);
    EXPECT_EQ(applet->lastErrorNumber(), -12);
    EXPECT_TRUE(writes().empty());
}

// Catches a forwarded id answered by the applet instead of the SDK, or forwarded with another DMA index
// or value type than the caller's.
TEST_F(BrelmontParameters, ForwardedIdsReachTheSdkWithTheCallersDmaAndType) {
    for (std::int32_t id :
         {FG_NR_OF_CAMS, FG_NR_OF_DMAS, FG_DMA_PORT, FG_TRANSFER_LEN, FG_APC_STOP_TIMEOUT}) {
        board().clearTrace();
        std::uint64_t value = 0;
        applet->get(id, &value, 1);
        const std::vector<TraceEntry> r = reads();
        ASSERT_EQ(r.size(), 1u) << id;
        EXPECT_EQ(r[0].id, id);
        EXPECT_EQ(r[0].dma, 1);
        EXPECT_EQ(r[0].type, FG_PARAM_TYPE_UINT64_T);
    }
}

// Catches the description query answering another port's map or another parameter's text, and a name
// Brelmont does not know being answered.
TEST_F(BrelmontParameters, DescriptionQueryReplacesTheNameByItsDescription) {
    const char* expected = nullptr;
    for (const auto& row : parameterRegistry) {
        if (row.id == FG_WIDTH) expected = row.description;
    }
    ASSERT_NE(expected, nullptr);
    char buffer[512] = "FG_WIDTH";
    ASSERT_EQ(applet->getText(kDescriptionQueryId, buffer, 1), 0);
    EXPECT_STREQ(buffer, expected);
    std::strcpy(buffer, "FG_NOT_BRELMONTS");
    EXPECT_EQ(applet->getText(kDescriptionQueryId, buffer, 1), -2070);
}

// Catches a dispatch row whose operation no component serves (it would answer -12 on every port).
TEST_F(BrelmontParameters, EveryRowIsServed) {
    for (const tarv::kit::DispatchRow& row : dispatchRows) {
        if (row.get == tarv::kit::DispatchRoute::Description) continue;
        alignas(8) unsigned char buffer[4096] = {};
        EXPECT_NE(applet->getParameterWithType(row.id, buffer, 0, 2), -12) << row.id;
    }
}

// Catches a port without its tree, a port's nodes answering for another port, and the tree's limits not
// being the nodes the handlers update.
TEST_F(BrelmontParameters, EachPortHasItsOwnTree) {
    for (int port = 0; port < 4; ++port) {
        const ParameterNode* width = node(port, FG_WIDTH);
        ASSERT_NE(width, nullptr) << port;
        EXPECT_EQ(width->port, port);
        EXPECT_STREQ(width->fgName, "FG_WIDTH");
        EXPECT_EQ(node(port, 1000000 + 4320), nullptr);  // no raw registers without the switch
    }
    const std::int32_t port3Limit = node(3, FG_XOFFSET)->value.int32Value.max;
    ASSERT_EQ(setInt(FG_WIDTH, 2048, 2), 0);
    EXPECT_EQ(node(2, FG_XOFFSET)->value.int32Value.max, 16384 - 2048);
    EXPECT_EQ(node(3, FG_XOFFSET)->value.int32Value.max, port3Limit);
}

// Catches the raw-register category missing with the switch on, or a 33-bit register shown as int32.
TEST(BrelmontRawRegisterTree, SwitchOnAddsTheRegistersToEveryPort) {
    brelmont_test::ScopedEnvironment dra("TARV_ENABLE_DRA", "1");
    board().reset();
    auto applet = brelmont_test::start();
    ASSERT_NE(applet, nullptr);
    for (int port = 0; port < 4; ++port) {
        const ParameterNode* head = applet->parameterInfo(port);
        ASSERT_NE(head, nullptr);
        EXPECT_STREQ(head->name, "Direct Register Access");  // the newest root heads the chain
        const ParameterNode* base = nullptr;
        for (int i = 0; i < head->value.category.childCount; ++i) {
            const ParameterNode* n = head->value.category.children[i];
            if (std::strcmp(n->fgName, "DRA_Device1_Process0_Buffer_0_DRAM_A_0_BaseAddress") == 0) base = n;
        }
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->kind, PARAMETER_NODE_UINT64);
        EXPECT_EQ(base->id, 1000000 + 4320);
        EXPECT_EQ(base->value.uint64Value.max, 0x1FFFFFFFFu);
        EXPECT_STREQ(base->name, "Device1_Process0_Buffer_0_DRAM_A_0_BaseAddress (33)");
    }
}

}  // namespace
}  // namespace brelmont_parameters_test
