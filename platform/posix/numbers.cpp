/*
 * Parses a double with strtod_l in a "C" locale created once on first use, so the process locale
 * never changes the decimal point.
 */
#include <tarv/platform/platform.h>

#include <locale.h>
#include <stdlib.h>

#include "../common/platform_internal.h"

namespace tarv::platform {

double strtodInCLocale(const char* text, char** end) {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text, end, locale);
}

}  // namespace tarv::platform
