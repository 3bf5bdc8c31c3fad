#include <tarv/platform/platform.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include <cerrno>

namespace tarv::platform {

std::string tempDirectory() {
    std::optional<std::string> directory = getEnvironment("TMPDIR");
    std::string result = directory && !directory->empty() ? *directory : "/tmp";
    if (result.back() != kPathSeparator) result += kPathSeparator;
    return result;
}

FileDescriptor createExclusive(const char* path) {
    if (path == nullptr) return kInvalidFile;
    int fd;
    do {
        fd = open(path, O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? kInvalidFile : fd;
}

bool closeFile(FileDescriptor fd) {
    // Not retried on EINTR: the descriptor is released by then on Linux.
    return fd >= 0 && close(fd) == 0;
}

bool unlinkFile(const char* path) {
    return path != nullptr && unlink(path) == 0;
}

bool replaceFile(const char* source, const char* target) {
    return source != nullptr && target != nullptr && std::rename(source, target) == 0;
}

bool isRegularFile(const char* path) {
    struct stat info {};
    return path != nullptr && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool pathExists(const char* path) {
    struct stat info {};
    return path != nullptr && stat(path, &info) == 0;
}

}  // namespace tarv::platform
