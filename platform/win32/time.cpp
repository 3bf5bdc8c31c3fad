/*
 * Maps the platform's clock and sleep calls onto Win32: a millisecond tick count that wraps about
 * every 49.7 days, the high-resolution performance counter and its fixed frequency, and the local
 * time as asctime-style text.
 */
#include <tarv/platform/platform.h>

#include <windows.h>

#include <ctime>

namespace tarv::platform {

std::uint32_t tickCountMs() {
    return GetTickCount();
}

std::int64_t performanceCounter() {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

std::int64_t performanceFrequency() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

void sleepMs(std::uint32_t milliseconds) {
    Sleep(milliseconds);
}

std::string localTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    return asctimeText(local);
}

}  // namespace tarv::platform
