// A short busy wait, used by the software-trigger handlers: spins on the high-resolution counter, or
// sleeps when the platform has none.
#pragma once

#include <cstdint>

namespace tarv::framework {

struct WaitDuration {
    std::int64_t seconds;
    std::int32_t nanoseconds;
};

// Counter ticks to wait at frequency ticks per second: f * seconds + f * (nanoseconds / 1000) / 1000000,
// the microseconds truncated first. Saturates instead of overflowing; negative parts count as 0.
std::int64_t busyWaitTicks(std::int64_t frequency, WaitDuration duration);
// Milliseconds to sleep without a counter: seconds * 1000 + nanoseconds / 1000000 (the seconds taken as a
// 32-bit value); negative results count as 0.
std::uint32_t busyWaitSleepMs(WaitDuration duration);
// Returns 0 once the time has passed.
std::int32_t busyWait(WaitDuration duration);

}  // namespace tarv::framework
