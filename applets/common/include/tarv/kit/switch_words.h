// The words that switch a feature on, in environment variables ("TARV_ENABLE_DRA", "TARV_ENABLE_DQMA")
// and in the applet's section of "inspect.conf": "yes", "true", "on" or "1", in any case, as the whole
// text. Leading or trailing blanks, abbreviations and other numbers leave the feature off.
#pragma once

#include <string_view>

namespace tarv::kit {

bool isSwitchOnWord(std::string_view text);

// True when the variable is present and its value is a switch-on word.
bool environmentSwitchOn(const char* variable);

}  // namespace tarv::kit
