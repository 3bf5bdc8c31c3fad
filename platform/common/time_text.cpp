/*
 * Formats a broken-down time in the asctime layout without the C library's asctime and its fixed
 * buffer, so fields outside their ranges cannot overrun.
 */
#include <tarv/platform/platform.h>

#include <cstdio>

namespace tarv::platform {

std::string asctimeText(const std::tm& time) {
    static const char kDays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* day = time.tm_wday >= 0 && time.tm_wday < 7 ? kDays[time.tm_wday] : "???";
    const char* month = time.tm_mon >= 0 && time.tm_mon < 12 ? kMonths[time.tm_mon] : "???";
    // The layout asctime defines; the year is printed in full whatever its size.
    char text[96];
    // The year is widened to long long before 1900 is added, so a large tm_year cannot overflow
    // int; tm_year 126 prints 2026. snprintf truncates at the buffer end.
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %lld\n", day, month, time.tm_mday,
                  time.tm_hour, time.tm_min, time.tm_sec, 1900LL + time.tm_year);
    return text;
}

}  // namespace tarv::platform
