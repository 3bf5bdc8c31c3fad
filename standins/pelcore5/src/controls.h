// Test controls of the simulated board: scripted read values, injected failures and hidden names. All
// are keyed by interned register names, so the parameter paths compare addresses, and cost one branch
// while nothing is armed.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace pelcore5 {

struct ScriptedRead {
    const char* name;
    int32_t valueType;
    unsigned char raw[8];  // the value as given (scalar types)
    std::string text;      // type 6
    int32_t remaining;
};

struct InjectedFailure {
    const char* name;  // null: handle creation
    bool onSet;
    int32_t remaining;  // calls to go; the call that brings it to 0 fails
    int32_t code;
};

class Controls {
  public:
    // The scripted read for this register, consumed by one; null when none is armed.
    const ScriptedRead* takeScript(const char* name);
    // The injected code for this call (counted down per matching call); 0 when none fires.
    int32_t takeFailure(const char* name, bool onSet);
    int32_t takeInitFailure() { return takeFailure(nullptr, false); }
    bool hidden(const char* name) const;

    void addScript(ScriptedRead script) { scripts_.push_back(std::move(script)); }
    void addFailure(InjectedFailure failure) { failures_.push_back(failure); }
    void hide(const char* name) { hidden_.push_back(name); }
    void clear();

  private:
    std::vector<ScriptedRead> scripts_;
    ScriptedRead taken_;
    std::vector<InjectedFailure> failures_;
    std::vector<const char*> hidden_;
};

}  // namespace pelcore5
