/*
 * Hands out the armed test controls by register name. takeScript and takeFailure count an entry
 * down on each matching call and remove it once its count reaches 0.
 */
#include "controls.h"

#include <algorithm>

namespace pelcore5 {

const ScriptedRead* Controls::takeScript(const char* name) {
    if (scripts_.empty()) return nullptr;
    const auto it = std::find_if(scripts_.begin(), scripts_.end(),
                                 [name](const ScriptedRead& s) { return s.name == name; });
    if (it == scripts_.end()) return nullptr;
    // Copied out before a possible erase, so the returned pointer stays valid until the next
    // takeScript.
    taken_ = *it;
    if (--it->remaining <= 0) scripts_.erase(it);
    return &taken_;
}

int32_t Controls::takeFailure(const char* name, bool onSet) {
    if (failures_.empty()) return 0;
    int32_t code = 0;
    for (auto it = failures_.begin(); it != failures_.end();) {
        // Every matching entry counts down in one call; the first to fire in list order sets the
        // code.
        if (it->name == name && it->onSet == onSet && --it->remaining <= 0) {
            if (code == 0) code = it->code;
            it = failures_.erase(it);
        } else {
            ++it;
        }
    }
    return code;
}

bool Controls::hidden(const char* name) const {
    return std::any_of(hidden_.begin(), hidden_.end(),
                       [name](const char* h) { return std::strcmp(h, name) == 0; });
}

void Controls::clear() {
    scripts_.clear();
    failures_.clear();
    hidden_.clear();
}

}  // namespace pelcore5
