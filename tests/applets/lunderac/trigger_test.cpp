// Lunderac's trigger through its own register names (the kit's single-camera trigger suite runs on its
// library in lunderac_trigger_tests): the generator started from its synchronous stop, the rate against
// generator 0's pulse form, and pulse widths rounded on generator 0 and truncated on 1 to 3.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"

namespace lunderac_test {
namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using LunderacTrigger = tarv::test_support::SimulatedBoardTest;
using Writes = std::vector<std::pair<std::string, std::uint64_t>>;

const std::string kCam0 = "Device1_Process1_Trigger_TriggerCam0_";

std::string pulseForm(int g, const std::string& rest) {
    return kCam0 + "PulseFormGenerators_PulseFormGenerator" + std::to_string(g) + "_" + rest;
}

Writes accepted() {
    Writes out;
    for (const auto& e : board().writes()) out.emplace_back(e.name, e.intValue);
    return out;
}

// Catches a start that clears in another order, skips the missing-frame reset or a generator's downscale
// clear, leaves the queue enabled, writes another period for the 8 Hz of the defaults, or enables the pulse
// forms before the period is in.
TEST_F(LunderacTrigger, GeneratorStartsFromSynchronousStop) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    board().clearTrace();
    ASSERT_EQ(applet->set(FG_TRIGGERSTATE, std::int32_t{0}, 0), 0);  // TS_ACTIVE
    const std::string clearQueue = kCam0 + "Generators_ClearQueuePulse_Mode";
    EXPECT_EQ(accepted(),
              (Writes{
                  {"Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 2},
                  {pulseForm(0, "ClearDownscale_Mode"), 2},
                  {pulseForm(1, "ClearDownscale_Mode"), 2},
                  {pulseForm(2, "ClearDownscale_Mode"), 2},
                  {pulseForm(3, "ClearDownscale_Mode"), 2},
                  {clearQueue, 1},
                  {kCam0 + "Generators_EnableQueue_Select", 0},
                  {kCam0 + "Generators_Generator_MinimumPeriod_Number", 15624990},
                  {kCam0 + "PulseFormGenerators_Enable_Select", 1},
                  {clearQueue, 0},
              }));
}

// Catches a rate not checked against generator 0's pulse of 4000 µs (250 Hz leaves no gap) or read back
// from the cached value instead of the period word.
TEST_F(LunderacTrigger, RateAgainstGeneratorZero) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(applet->set(FG_TRIGGER_FRAMESPERSECOND, 250.0, 0), -2079);
    ASSERT_EQ(applet->set(FG_TRIGGER_FRAMESPERSECOND, 249.0, 0), 0);
    double rate = 0;
    ASSERT_EQ(applet->get(FG_TRIGGER_FRAMESPERSECOND, &rate, 0), 0);
    EXPECT_EQ(rate, 249.00000000000003);
}

// Catches a width converted to ticks with one rounding for every generator: 1.007 µs is 125.875 ticks.
TEST_F(LunderacTrigger, WidthTicksPerGenerator) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        board().clearTrace();
        ASSERT_EQ(applet->set(FG_TRIGGER_PULSEFORMGEN0_WIDTH + 4 * g, 1.007, 0), 0);
        EXPECT_EQ(accepted(), (Writes{{pulseForm(g, "Width_Width"), g == 0 ? 126u : 125u}}));
    }
}

}  // namespace
}  // namespace lunderac_test
