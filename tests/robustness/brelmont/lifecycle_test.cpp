// Lifecycle: an application that opens and closes the applet at every start of its machine must not
// accumulate memory, SDK handles or hardware applets. LeakSanitizer (sanitized build) reports what is
// lost; the resident-memory check (plain build) catches what is kept but never reused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "robustness_support.h"
#include "tarv/kit/fg_ids.h"
#include "zolbin_sim.h"

#if defined(__SANITIZE_ADDRESS__)
#define TARV_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARV_UNDER_ASAN 1
#endif
#endif

namespace robustness_test {
namespace {

constexpr int kCycles = 1000;
constexpr int kWarmUp = 100;
// Allocator noise: pages a cycle may leave mapped without any object being kept.
[[maybe_unused]] constexpr long kRssSlackKiB = 512;

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

class Lifecycle : public brelmont_test::BrelmontTest, public ::testing::WithParamInterface<std::int32_t> {
  protected:
    void SetUp() override {
        BrelmontTest::SetUp();
        board().enableTrace(false);  // a trace of 1000 start-ups would itself grow
    }
    void TearDown() override { board().enableTrace(true); }

    // One cycle as an application makes it: start, one parameter write, free.
    void cycle(const std::string& context) {
        std::int32_t errorWord = -1;
        auto applet = brelmont_test::start(GetParam(), &errorWord);
        ASSERT_NE(applet, nullptr) << context;
        ASSERT_EQ(errorWord, 0) << context;
        EXPECT_EQ(applet->set(tarv::kit::fg::FG_CXP_TRIGGER_PACKET_MODE, 1, 2), 0) << context;
        ASSERT_EQ(applet->free(), 0) << context;
    }
};

// Catches a start-up or tear-down that loses or keeps memory, an SDK handle or a hardware applet per cycle.
TEST_P(Lifecycle, ThousandCyclesLeaveNothingBehind) {
    const std::int32_t liveApplets = zolbin_sim_live_count();
    for (int i = 0; i < kWarmUp; ++i) {
        cycle("warm-up cycle " + std::to_string(i));
        if (HasFatalFailure()) return;
    }
    const long warm = residentKiB();
    for (int i = kWarmUp; i < kCycles; ++i) {
        cycle("cycle " + std::to_string(i));
        if (HasFatalFailure()) return;
    }
    const long grown = residentKiB() - warm;
    EXPECT_EQ(board().liveHandles(), 0);
    EXPECT_EQ(zolbin_sim_live_count(), liveApplets);
    std::printf("[ NOTE     ] resident memory after warm-up: %ld KiB, growth over %d cycles: %ld KiB\n", warm,
                kCycles - kWarmUp, grown);
#ifndef TARV_UNDER_ASAN
    // AddressSanitizer's quarantine holds freed blocks back on purpose; there LeakSanitizer judges.
    EXPECT_LE(grown, kRssSlackKiB) << "resident memory grows with every start-up";
#endif
}

INSTANTIATE_TEST_SUITE_P(Flags, Lifecycle, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Defaults" : "NoDefaults"; });

}  // namespace
}  // namespace robustness_test
