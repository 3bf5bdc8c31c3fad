// Helmsary's parameter tree through Fg_getParameterInfo: spot rows checked field by field (the tree's shape
// is the set's suite's).
#include <cstdint>
#include <cstring>
#include <string>

#include "helmsary_test_support.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"

namespace helmsary_test {
namespace {

using namespace tarv::kit::fg;
using tarv::test_support::nodesById;

using HelmsaryTree = HelmsaryTest;

// Catches a pixel format other than the one Mono10; the lookup table of other than 1024 entries up to
// 1023; the FPGA DNA other than a 57-bit unsigned node (the spot nodes are the conformance suite's rows).
TEST_F(HelmsaryTree, FormatsTableAndDna) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = nodesById(applet->parameterInfo(0));
    const auto& pixelFormats = nodes.at(FG_PIXELFORMAT)->value.enumeration;
    ASSERT_EQ(pixelFormats.entryCount, 1);
    EXPECT_STREQ(pixelFormats.entryNames[0], "Mono10");
    EXPECT_EQ(pixelFormats.entryValues[0], 258);
    const auto& formats = nodes.at(FG_FORMAT)->value.enumeration;
    ASSERT_EQ(formats.entryCount, 3);
    EXPECT_STREQ(formats.entryFgNames[2], "FG_GRAY10");
    EXPECT_EQ(nodes.at(FG_AREATRIGGERMODE)->value.enumeration.entryCount, 3);
    const auto& lut = nodes.at(FG_LUT_VALUE)->value.int32Array;
    EXPECT_EQ(lut.count, 1024);
    EXPECT_EQ(lut.max, 1023);
    const ParameterNode& dna = *nodes.at(FG_SYSTEMMONITOR_FPGA_DNA);
    EXPECT_EQ(dna.kind, PARAMETER_NODE_UINT64);
    EXPECT_EQ(dna.value.uint64Value.max, (std::uint64_t{1} << 57) - 1);
    EXPECT_EQ(std::strlen(nodes.at(FG_TRIGGERIN_DEBOUNCE)->unit), 2u);
}

}  // namespace
}  // namespace helmsary_test
