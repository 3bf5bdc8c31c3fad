// What each operating-system side provides to the code both sides share.
#pragma once

#include <string>

namespace tarv::platform {

// strtod in the "C" locale, whatever the process and thread locales are (they are never changed).
double strtodInCLocale(const char* text, char** end);

// True for the separators the platform accepts in paths ('/' everywhere, also '\\' on Windows).
bool isPathSeparator(char c);

}  // namespace tarv::platform
