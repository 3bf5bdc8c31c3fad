// An environment variable set (or, with nullopt, removed) for a scope; the old state is put back.
#pragma once

#include <tarv/platform/platform.h>

#include <optional>
#include <string>

namespace tarv::test_support {

class ScopedEnvironment {
  public:
    ScopedEnvironment(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        old_ = platform::getEnvironment(name_.c_str());
        apply(value);
    }
    ~ScopedEnvironment() { apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void apply(const std::optional<std::string>& value) const {
        platform::setEnvironment(name_.c_str(), value);
    }
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace tarv::test_support
