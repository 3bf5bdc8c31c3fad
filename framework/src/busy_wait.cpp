/*
 * Waits out a duration by spinning on the platform's performance counter, with the duration turned
 * into counter ticks that saturate at the int64 maximum. Without a usable counter frequency it
 * sleeps for the duration in whole milliseconds instead.
 */
#include "tarv/framework/busy_wait.h"

#include <limits>

#include "tarv/platform/platform.h"

namespace tarv::framework {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    if (a <= 0 || b <= 0) return 0;
    return a > kMax / b ? kMax : a * b;
}

}  // namespace

std::int64_t busyWaitTicks(std::int64_t frequency, WaitDuration duration) {
    const std::int64_t whole = saturatingMultiply(frequency, duration.seconds);
    // Nanoseconds are cut to microseconds before the product, so it overflows later: a frequency
    // of 10000000 and 2500 ns give 10000000 * 2 / 1000000 = 20 ticks.
    const std::int64_t part = saturatingMultiply(frequency, duration.nanoseconds / 1000) / 1000000;
    return whole > kMax - part ? kMax : whole + part;
}

std::uint32_t busyWaitSleepMs(WaitDuration duration) {
    const auto seconds = static_cast<std::int32_t>(duration.seconds);
    const std::int64_t ms = std::int64_t{seconds} * 1000 + duration.nanoseconds / 1000000;
    // A total at or below 0 ms does not sleep; a total above the uint32 range is clamped to its
    // maximum.
    if (ms <= 0) return 0;
    return ms > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                          : static_cast<std::uint32_t>(ms);
}

std::int32_t busyWait(WaitDuration duration) {
    const std::int64_t frequency = tarv::platform::performanceFrequency();
    if (frequency <= 0) {
        tarv::platform::sleepMs(busyWaitSleepMs(duration));
        return 0;
    }
    const std::int64_t target = busyWaitTicks(frequency, duration);
    const std::int64_t start = tarv::platform::performanceCounter();
    while (tarv::platform::performanceCounter() - start < target) {
    }
    return 0;
}

}  // namespace tarv::framework
