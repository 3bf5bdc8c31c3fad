/*
 * POSIX side of the device-file helpers: FIFOs through mkfifo, and the system's endless-zero and
 * null devices by path.
 */
#include <sys/stat.h>

#include "tarv/test_support/device_files.h"

namespace tarv::test_support {

bool makeFifo(const std::string& path) {
    // Owner-only read and write; false on any mkfifo failure, such as a path that already exists.
    return ::mkfifo(path.c_str(), 0600) == 0;
}

const char* endlessDevice() {
    return "/dev/zero";
}

const char* nullDevice() {
    return "/dev/null";
}

}  // namespace tarv::test_support
