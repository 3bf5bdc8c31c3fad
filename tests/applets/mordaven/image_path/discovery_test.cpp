// The output-format discovery of start-up from scripted texts of the hardware applet: where it stops,
// which formats remain, and that the rest of start-up runs whatever the discovery met.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "image_path_fixture.h"

namespace mordaven_image_path_test {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

class DiscoveryTest : public tarv::test_support::SimulatedBoardTest {
  protected:
    void TearDown() override {
        applet.reset();
        simulatedBoard().reset();
    }
    // Starts with the texts; the writes before the defaults' first (the pixel format writes the x window)
    // are the post-tree steps.
    void start(const Texts& texts) {
        applet = startWithTexts(texts);
        ASSERT_NE(applet, nullptr);
        postTree.clear();
        for (const Write& w : accepted()) {
            if (w.name == process(0, kXLength0)) break;
            postTree.push_back(w);
        }
        simulatedBoard().clearTrace();
    }
    std::int32_t setFormat(std::int32_t format) { return applet->set(FG_FORMAT, format, 0); }

    std::unique_ptr<tarv::host::Applet> applet;
    std::vector<Write> postTree;
};

struct DiscoveryCase {
    const char* name;
    Texts texts;
    std::vector<std::int32_t> carried;  // formats accepted afterwards (the others: -6000, nothing written)
};

// Catches a discovery that takes a name with a trailing blank, reads the count digit by digit or past the
// 16 paths, or uses a path it never filled; a failed discovery that ends post-tree start-up (outputs left
// on, generator not held cleared); and a format no path carries that still writes.
TEST_F(DiscoveryTest, EachScriptedStartUpKeepsWhatItFound) {
    start({});
    const std::vector<Write> normalPostTree = postTree;
    bool queueCleared = false;
    for (const Write& w : normalPostTree) {
        EXPECT_EQ(w.name.rfind("Device1_Process1_Trigger_", 0), 0u) << w;
        queueCleared = queueCleared ||
                       (w.name.find("Generators_ClearQueuePulse_Mode") != std::string::npos && w.value == 1);
    }
    EXPECT_TRUE(queueCleared);

    const DiscoveryCase cases[] = {
        {"Image", {}, {kGray8, kGray12, kGray16}},
        {"TrailingBlank", {{kFormatModule + "Input1", "FG_GRAY "}}, {kGray8}},
        {"CountNotANumber", {{kFormatModule + "NoOfInputs", "x"}}, {}},
        {"CountAboveSixteen", {{kFormatModule + "NoOfInputs", "17"}}, {}},
        {"Gray16Undiscovered", {{kFormatModule + "NoOfInputs", "2"}}, {kGray8, kGray12}},
    };
    for (const DiscoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.texts);
        EXPECT_EQ(postTree, normalPostTree);
        for (const std::int32_t format : {kGray16, kGray12, kGray8}) {
            SCOPED_TRACE(format);
            const bool carried = std::find(c.carried.begin(), c.carried.end(), format) != c.carried.end();
            simulatedBoard().clearTrace();
            EXPECT_EQ(setFormat(format), carried ? 0 : -6000);
            if (!carried) {
                EXPECT_TRUE(accepted().empty());
            }
        }
    }
}

// Catches the paths after a stop used anyway: with the discovery ended at path 1, FG_GRAY passes path 0
// and writes no other path's enable.
TEST_F(DiscoveryTest, OnlyThePathsFilledAreWritten) {
    start({{kFormatModule + "Input1", "FG_GRAY "}});
    ASSERT_EQ(setFormat(kGray8), 0);
    std::vector<Write> want;
    for (const auto& [rest, value] : pathWrites({0}, 8, 0)) want.push_back({process(0, rest), 0, value});
    EXPECT_EQ(accepted(), want);
}

// Catches a count or MaxBits that must have two digits: MaxBits "8" is 8, so FG_GRAY shifts by 0 and the
// 12-bit path (8 - 12) is refused.
TEST_F(DiscoveryTest, MaxBitsOfOneDigit) {
    start({{kFormatModule + "MaxBits", "8"}});
    ASSERT_EQ(setFormat(kGray8), 0);
    EXPECT_EQ(simulatedBoard().read<std::uint32_t>(process(0, kShift), 0), 0u);
    simulatedBoard().clearTrace();
    EXPECT_EQ(setFormat(kGray12), -6000);
    EXPECT_TRUE(accepted().empty());
}

}  // namespace
}  // namespace mordaven_image_path_test
