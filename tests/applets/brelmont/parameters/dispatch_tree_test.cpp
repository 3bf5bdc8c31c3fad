// Brelmont's tree as the SDK reads it, through the exports: each port's own limits and the raw registers.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "parameters_fixture.h"
#include "tarv/kit/fg_ids.h"

namespace brelmont_parameters_test {
namespace {

using namespace tarv::kit::fg;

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
