/*
 * Linux file services: the temporary directory, exclusive creation, close, unlink, atomic replace,
 * kind checks, and the checked open behind the shared reading rule. openRegularFile opens without
 * blocking, checks kind and size on the opened descriptor, and then switches it back to blocking
 * reads. streamOf wraps an accepted descriptor in a C stream.
 */
#include <tarv/platform/platform.h>

#include "../common/platform_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace tarv::platform {

const char* const kTextLineEnd = "\n";

std::string tempDirectory() {
    std::optional<std::string> directory = getEnvironment("TMPDIR");
    std::string result = directory && !directory->empty() ? *directory : "/tmp";
    // An unset or empty TMPDIR falls back to "/tmp", and the separator is appended only when
    // missing, so "/tmp" becomes "/tmp/".
    if (result.back() != kPathSeparator) result += kPathSeparator;
    return result;
}

FileDescriptor createExclusive(const char* path) {
    if (path == nullptr) return kInvalidFile;
    int fd;
    do {
        // The open is retried while a signal interrupts it. O_EXCL makes it fail when the path
        // exists, and O_CLOEXEC keeps the descriptor from child programs.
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
    // On one file system, rename swaps the target in one step, so a reader never sees a partial
    // file.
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

FileDescriptor openRegularFile(const char* path, std::uint64_t maxBytes, const ReadingMode& mode) {
    if (path == nullptr) return kInvalidFile;
    int fd;
    // Non-blocking: the open of a FIFO without a writer returns at once instead of waiting for one.
    do {
        // O_NOCTTY keeps a terminal opened here from becoming the controlling terminal.
        fd = open(path, (mode.update ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return kInvalidFile;
    struct stat info {};
    const int flags = fcntl(fd, F_GETFL);
    // fstat checks the descriptor that was opened, not the path again. Clearing O_NONBLOCK
    // afterwards makes later reads block. A failure in any step refuses the file.
    const bool accepted = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
                          static_cast<std::uint64_t>(info.st_size) <= maxBytes && flags >= 0 &&
                          fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    if (accepted) return fd;
    close(fd);
    return kInvalidFile;
}

std::FILE* streamOf(FileDescriptor fd, const char* mode) {
    // On success the stream owns the descriptor and fclose releases it. On failure the descriptor
    // stays open for the caller to close.
    return fdopen(fd, mode);
}

}  // namespace tarv::platform
