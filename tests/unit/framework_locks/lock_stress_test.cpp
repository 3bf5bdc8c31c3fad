// The per-object lock under contention: exclusion, re-entry by the holder, and waiters that get in while
// other threads keep taking it. Built into the lock tests and, under ThreadSanitizer, into the stress
// binary, so that a missing ordering between two holders is reported as a race on the guarded data.
#include <tarv/framework/locks.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace tarv::templates {
namespace {

using platform::CriticalSection;
using platform::CriticalSectionGuard;

constexpr int kThreads = 6;
constexpr int kRounds = 20000;

// Takes the section in one of its three ways, runs the body, leaves it.
template <typename Body>
void holdSection(CriticalSection& section, int way, Body&& body) {
    if (way == 0) {
        CriticalSectionGuard guard(section);
        body();
        return;
    }
    if (way == 1) {
        section.enter();
    } else {
        while (!section.tryEnter()) std::this_thread::yield();
    }
    body();
    section.leave();
}

// Catches two holders at once (a lost update of data the lock guards, or a holder that finds another
// thread inside) and a release that leaves a parked thread asleep for good (the test hangs).
TEST(CriticalSectionStress, ThreadsEnteringAndLeavingExcludeEachOther) {
    CriticalSection section;
    std::uint64_t guarded = 0;  // plain data: only a holder touches it
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> started{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // All threads start together, so that they contend from the first round.
            started.fetch_add(1);
            while (started.load() < kThreads) std::this_thread::yield();
            for (int i = 0; i < kRounds; ++i) {
                holdSection(section, (i + t) % 3, [&] {
                    if (inside.fetch_add(1) != 0) overlaps.fetch_add(1);
                    // A read and a later write of the guarded value: another holder in between loses one.
                    const std::uint64_t seen = guarded;
                    if (i % 64 == 0) std::this_thread::yield();
                    guarded = seen + 1;
                    inside.fetch_sub(1);
                });
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(guarded, static_cast<std::uint64_t>(kThreads) * kRounds);
    EXPECT_TRUE(section.tryEnter());  // free again once every thread left
    section.leave();
}

// Catches a waiter that is never let in while other threads take and release the lock back to back.
TEST(CriticalSectionStress, AWaiterGetsInWhileOthersKeepTakingIt) {
    CriticalSection section;
    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int t = 0; t < 2; ++t) {
        busy.emplace_back([&] {
            while (!stop.load()) {
                CriticalSectionGuard guard(section);
                std::this_thread::yield();
            }
        });
    }
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) {
        CriticalSectionGuard guard(section);
    }
    const auto waited = std::chrono::steady_clock::now() - begin;
    stop = true;
    for (std::thread& thread : busy) thread.join();
    EXPECT_LT(waited, std::chrono::seconds(20));
}

}  // namespace
}  // namespace tarv::templates
