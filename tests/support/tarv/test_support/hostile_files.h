// What the hostile-input tests hand an applet where a file is read or written: a FIFO, a link to a
// device, a sparse file past the readers' bound, a file-size limit standing in for a full disk, and an
// alarm that ends a test whose call blocks instead of refusing.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace tarv::test_support {

// The largest file the applets' readers take (configuration, LUT, settings, hardware-applet files).
constexpr std::uint64_t kReadBound = std::uint64_t{64} << 20;

// Ends the process (the test fails) when a call blocks instead of refusing.
class HangGuard {
  public:
    explicit HangGuard(unsigned seconds = 60) { alarm(seconds); }
    ~HangGuard() { alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// A file-size limit standing in for a full disk: writes beyond it fail (SIGXFSZ ignored for the scope).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

inline std::string fifo(const ScratchDir& dir, const std::string& name) {
    const std::string path = dir.file(name);
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    return path;
}

inline std::string deviceLink(const ScratchDir& dir, const std::string& name) {
    std::filesystem::create_symlink("/dev/zero", dir.file(name));
    return dir.file(name);
}

// `head` followed by zeros up to one byte past the readers' bound (a sparse file: nothing is written).
inline std::string oversized(const ScratchDir& dir, const std::string& name, const std::string& head) {
    const std::string path = dir.write(name, head);
    std::filesystem::resize_file(path, kReadBound + 1);
    return path;
}

inline std::vector<std::string> entriesOf(const ScratchDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    return names;
}

}  // namespace tarv::test_support
