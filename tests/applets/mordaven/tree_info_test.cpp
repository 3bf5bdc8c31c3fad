// Mordaven's parameter tree through Fg_getParameterInfo and its GenApi description, and Info's answers
// without an applet object.
#include <cstdint>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/info_queries.h"
#include "tarv/test_support/parameter_nodes.h"

namespace mordaven_test {
namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using tarv::test_support::nodesById;
using MordavenTree = tarv::test_support::SimulatedBoardTest;

// Catches roots in another order, white balance, shading or the noise filter left in, a node missing or
// made twice, and a tree on a port Mordaven does not have.
TEST_F(MordavenTree, PortZeroAloneHoldsTheTree) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = tarv::test_support::expectPortZeroAloneHoldsTheTree(
        *applet, {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
                  "Image Selector", "Overflow", "Trigger", "ROI", "CoaXPress"});
    EXPECT_EQ(nodes.size(), 124u);
    for (std::int32_t gone : {FG_SCALINGFACTOR_RED, FG_LUT_VALUE_RED, FG_LUT_VALUE_BLUE, FG_NOISEFILTER})
        EXPECT_EQ(nodes.count(gone), 0u) << gone;
}

// Catches a pixel format, output format or alignment list of other entries or order; the gray table of
// another size (the spot nodes are the conformance suite's rows).
TEST_F(MordavenTree, FormatsAndTable) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = nodesById(applet->parameterInfo(0));
    const struct {
        std::int32_t id;
        std::vector<std::int32_t> values;
        std::vector<std::string> names;
    } enumerations[] = {
        {FG_PIXELFORMAT, {259}, {"Mono12"}},
        {FG_FORMAT, {3, 22, 1}, {"Gray 8bit", "Gray 12bit", "Gray 16bit"}},
        {FG_BITALIGNMENT, {1, 0, 2}, {"Left Aligned", "Right Aligned", "Custom Bit Shift"}},
    };
    for (const auto& e : enumerations) {
        SCOPED_TRACE(e.id);
        const auto& entries = nodes.at(e.id)->value.enumeration;
        ASSERT_EQ(entries.entryCount, static_cast<std::int32_t>(e.values.size()));
        for (std::size_t i = 0; i < e.values.size(); ++i) {
            EXPECT_EQ(entries.entryValues[i], e.values[i]);
            EXPECT_EQ(entries.entryNames[i], e.names[i]);
        }
    }
    const ParameterNode& lut = *nodes.at(FG_LUT_VALUE);
    EXPECT_EQ(lut.kind, PARAMETER_NODE_INT32_ARRAY);
    EXPECT_STREQ(lut.name, "LUT Values");
    EXPECT_EQ(lut.value.int32Array.count, 4096);
    EXPECT_EQ(lut.value.int32Array.max, 4095);
}

// Catches the alignment's entries written out of value order in the GenApi description, or the custom
// shift missing from it.
TEST_F(MordavenTree, GenApiListsTheAlignmentsInValueOrder) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    std::uint64_t length = 0;
    ASSERT_EQ(applet->parameterInfoXml(0, nullptr, &length), FG_OK);
    std::string xml(length, '\0');
    ASSERT_EQ(applet->parameterInfoXml(0, xml.data(), &length), FG_OK);
    const std::size_t at = xml.find("<Enumeration Name='FG_BITALIGNMENT'>");
    ASSERT_NE(at, std::string::npos);
    const std::string enumeration = xml.substr(at, xml.find("</Enumeration>", at) - at);
    const std::size_t right = enumeration.find("\"FG_RIGHT_ALIGNED\"");
    const std::size_t left = enumeration.find("\"FG_LEFT_ALIGNED\"");
    const std::size_t custom = enumeration.find("\"FG_CUSTOM_BIT_SHIFT_MODE\"");
    ASSERT_NE(custom, std::string::npos);
    EXPECT_LT(right, left);
    EXPECT_LT(left, custom);
}

}  // namespace
}  // namespace mordaven_test
