// The fuzzers' input reaches the readers as a file: one scratch file per process, rewritten per input
// and removed at exit. It lives in memory (/dev/shm) where there is one: rewriting a file on disk tens of
// thousands of times makes the bounded run mostly wait for the disk.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

class FuzzInputFile {
  public:
    explicit FuzzInputFile(const char* suffix)
        : path_(std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/tarv-fuzz-XXXXXX" +
                suffix) {
        const int fd = mkstemps(path_.data(), static_cast<int>(std::char_traits<char>::length(suffix)));
        if (fd < 0) std::abort();
        close(fd);
    }
    ~FuzzInputFile() { unlink(path_.c_str()); }
    FuzzInputFile(const FuzzInputFile&) = delete;
    FuzzInputFile& operator=(const FuzzInputFile&) = delete;

    // Replaces the file's content; returns its path.
    const char* write(const std::uint8_t* data, std::size_t size) const {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr) std::abort();
        if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
        std::fclose(file);
        return path_.c_str();
    }

  private:
    std::string path_;
};
