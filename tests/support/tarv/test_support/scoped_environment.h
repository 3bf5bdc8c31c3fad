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

// The temporary directory pointed at `path` for a scope (TMPDIR on POSIX, TMP on Windows). Temporary names
// are made from a counter and the tick count, so another test process can make a name again once this one
// removed it; with a directory of its own, a check that a removed file is gone sees only its own files.
class ScopedTempDirectory {
  public:
    explicit ScopedTempDirectory(const std::string& path) : posix_("TMPDIR", path), windows_("TMP", path) {}

  private:
    ScopedEnvironment posix_;
    ScopedEnvironment windows_;
};

}  // namespace tarv::test_support
