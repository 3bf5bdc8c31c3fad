/*
 * Linux time services. Ticks and the performance counter both come from CLOCK_MONOTONIC in
 * nanoseconds, so the counter's frequency is 10^9.
 */
#include <tarv/platform/platform.h>

#include <cerrno>
#include <ctime>

namespace tarv::platform {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

}  // namespace

std::uint32_t tickCountMs() {
    // The cast keeps the low 32 bits of the millisecond count, so the value wraps after 2^32 ms,
    // about 49.7 days.
    return static_cast<std::uint32_t>(monotonicNanoseconds() / 1000000);
}

std::int64_t performanceCounter() {
    return monotonicNanoseconds();
}

std::int64_t performanceFrequency() {
    return kNanosecondsPerSecond;
}

void sleepMs(std::uint32_t milliseconds) {
    timespec remaining{static_cast<time_t>(milliseconds / 1000),
                       static_cast<long>(milliseconds % 1000) * 1000000};
    // nanosleep writes the unslept time back into remaining, so after a signal the loop sleeps
    // only what is left.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

std::string localTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct instead of a shared static one, so concurrent callers
    // do not overwrite each other.
    localtime_r(&now, &local);
    return asctimeText(local);
}

}  // namespace tarv::platform
