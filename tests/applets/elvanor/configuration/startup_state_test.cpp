// Elvanor's start-up on the simulated board: the defaults run port 0 then port 1 and leave the values the
// parameters report, a refused default write ends nothing, and with flag bit 0 the object keeps its
// constructed values and writes nothing. (The register state itself is the conformance suite's golden
// file.)
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "elvanor_session.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/parameter_nodes.h"

namespace elvanor_complete_test {
namespace {

using namespace tarv::kit::fg;

// The largest double below 500: the simulator's pixel-frequency maximum, set after the tree on each port.
constexpr double kPixelFrequencyMax = 499.99999999999994;

double pixelFrequencyMaximum(Applet& applet, std::int32_t port) {
    ParameterNode* node =
        tarv::test_support::findNode(applet.parameterInfo(port), FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    EXPECT_NE(node, nullptr) << port;
    return node == nullptr ? 0.0 : node->value.doubleValue.max;
}

// What both ports report after start-up, with or without the defaults (each default is the constructed
// value of its parameter).
void expectStartValues(Applet& applet) {
    for (std::int32_t port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        EXPECT_EQ(tarv::test_support::valueOf<std::int32_t>(applet, FG_WIDTH, port), 1024);
        EXPECT_EQ(tarv::test_support::valueOf<std::int32_t>(applet, FG_FORMAT, port), 2);
        EXPECT_EQ(tarv::test_support::valueOf<double>(applet, FG_LINEPERIODE, port), 200.0);
        EXPECT_EQ(tarv::test_support::valueOf<double>(applet, FG_SCALINGFACTOR_GREEN, port), 1.0);
        EXPECT_EQ(tarv::test_support::valueOf<std::int32_t>(applet, FG_DIGIO_OUTPUT, port), 3);
        EXPECT_EQ(pixelFrequencyMaximum(applet, port), kPixelFrequencyMax);
    }
}

using StartUpState = ElvanorSession;

// Catches the defaults run row by row across the ports instead of port 0's rows then port 1's, a port
// left out, and a row whose handler refuses its default: every write of port 0 comes before the first of
// port 1, each port's share is the same, and the reported values are the defaults.
TEST_F(StartUpState, DefaultsRunPort0ThenPort1) {
    std::vector<std::int32_t> dmas;
    for (const auto& w : simulatedBoard().writes()) dmas.push_back(w.dma);
    ASSERT_FALSE(dmas.empty());
    const auto firstOfPort1 = std::find(dmas.begin(), dmas.end(), 1);
    EXPECT_EQ(std::count(dmas.begin(), firstOfPort1, 0), firstOfPort1 - dmas.begin());
    EXPECT_EQ(std::count(firstOfPort1, dmas.end(), 1), dmas.end() - firstOfPort1);
    EXPECT_EQ(firstOfPort1 - dmas.begin(), dmas.end() - firstOfPort1);
    expectStartValues(*applet);
}

// Catches a default write failure that ends start-up or the rest of the rows: port 0's red white-balance
// coefficient refuses its write, start-up still succeeds, and every other register holds what a clean
// start-up writes (the rows after it, port 1's whole share).
TEST_F(StartUpState, RefusedDefaultWriteEndsNothing) {
    const std::string clean = simulatedBoard().dumpWritten(applet->board());
    applet.reset();
    simulatedBoard().reset();
    const std::string refused = process(0, "WhiteBalance_White_RedCoefficient");
    simulatedBoard().failSet(refused, 1, -4711);
    std::int32_t word = 99;
    applet = tarv::test_support::startApplet(0, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, 0);
    std::string expected;
    for (std::size_t at = 0, next; at < clean.size(); at = next + 1) {
        next = clean.find('\n', at);
        if (next == std::string::npos) next = clean.size();
        const std::string line = clean.substr(at, next - at);
        if (line.rfind(refused + " ", 0) != 0) expected += line + "\n";
    }
    EXPECT_NE(expected, clean);
    EXPECT_EQ(simulatedBoard().dumpWritten(applet->board()), expected);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_RED, 0), 1.0);
}

// Catches defaults that run although flag bit 0 asks to skip them, and a post-tree step that writes or
// that leaves the pixel-frequency maximum at the tree's value: nothing is written, and both ports report
// their constructed values.
TEST_F(StartUpState, FlagBit0KeepsTheConstructedValues) {
    applet.reset();
    simulatedBoard().reset();
    applet = tarv::test_support::startApplet(tarv::test_support::kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    EXPECT_TRUE(simulatedBoard().writes().empty());
    expectStartValues(*applet);
    EXPECT_TRUE(simulatedBoard().writes().empty());
}

}  // namespace
}  // namespace elvanor_complete_test
