// Lifecycle: an application that opens and closes the applet at every start of its machine must not
// accumulate memory, SDK handles or hardware applets. LeakSanitizer (sanitized build) reports what is
// lost; the resident-memory check (plain build) catches what is kept but never reused. Fg_FreeGrabber and
// a failed start-up release what the object holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "conformance_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define TARV_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARV_UNDER_ASAN 1
#endif
#endif

namespace conformance {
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

class Lifecycle : public ConformanceCaseTest {
  protected:
    void SetUp() override {
        ConformanceCaseTest::SetUp();
        board().enableTrace(false);  // a trace of 1000 start-ups would itself grow
    }
    void TearDown() override { board().enableTrace(true); }

    // One cycle as an application makes it: start, one parameter write, free.
    void cycle(const std::string& context) {
        std::int32_t errorWord = -1;
        auto applet = start(GetParam().value, &errorWord);
        ASSERT_NE(applet, nullptr) << context;
        ASSERT_EQ(errorWord, 0) << context;
        const StateWrite& probe = under().hints.probe;
        if (hasProbe(under())) {
            EXPECT_EQ(applet->set(probe.id, probe.value, definition().portCount - 1), 0) << context;
        }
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

CONFORMANCE_INSTANTIATE_CASES(Lifecycle, startFlagCases);

using StartUpRelease = ConformanceTest;

// Catches an object that keeps the SDK handle or the hardware applet after Fg_FreeGrabber.
TEST_P(StartUpRelease, FreeGrabberReleasesEverything) {
    const std::int32_t live = zolbin_sim_live_count();
    auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(board().liveHandles(), 1);
    EXPECT_EQ(zolbin_sim_live_count(), live + 1);
    EXPECT_EQ(applet->free(), FG_OK);
    EXPECT_EQ(board().liveHandles(), 0);
    EXPECT_EQ(zolbin_sim_live_count(), live);
}

// Catches a failed start-up reported with another code, leaking the hardware applet or the SDK handle, or
// releasing what it never got: no hardware applet (-100) and a failing handle creation (the SDK's code,
// hardware applet released).
TEST_P(StartUpRelease, FailureRowsGiveTheirCodesAndRelease) {
    ScratchDir empty;
    {
        ScopedWorkingDirectory cwd(empty.path());
        ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP", "yes");
        const std::int32_t releases = zolbin_sim_release_count();
        const std::int32_t live = zolbin_sim_live_count();
        std::int32_t word = 0;
        EXPECT_EQ(start(0, &word), nullptr);
        EXPECT_EQ(word, FG_ERR_APPLET_INIT_FAILED);
        EXPECT_EQ(zolbin_sim_release_count(), releases);
        EXPECT_EQ(zolbin_sim_live_count(), live);
        EXPECT_EQ(board().liveHandles(), 0);
    }
    {
        constexpr std::int32_t kCreationError = -7;
        board().failInit(1, kCreationError);
        const std::int32_t releases = zolbin_sim_release_count();
        const std::int32_t live = zolbin_sim_live_count();
        std::int32_t word = 0;
        EXPECT_EQ(start(0, &word), nullptr);
        EXPECT_EQ(word, kCreationError);
        EXPECT_EQ(zolbin_sim_release_count(), releases + 1);
        EXPECT_EQ(zolbin_sim_live_count(), live);
        EXPECT_EQ(board().liveHandles(), 0);
    }
}

CONFORMANCE_INSTANTIATE(StartUpRelease);

}  // namespace
}  // namespace conformance
