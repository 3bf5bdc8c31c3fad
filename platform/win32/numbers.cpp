/*
 * Parses doubles with the C locale's period as decimal point, whatever the process locale is.
 */
#include <tarv/platform/platform.h>

#include <locale.h>
#include <stdlib.h>

#include "../common/platform_internal.h"

namespace tarv::platform {

double strtodInCLocale(const char* text, char** end) {
    static const _locale_t locale = _create_locale(LC_ALL, "C");
    return _strtod_l(text, end, locale);
}

}  // namespace tarv::platform
