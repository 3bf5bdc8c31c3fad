#include "tarv/test_support/device_files.h"

namespace tarv::test_support {

bool makeFifo(const std::string&) {
    return false;  // named pipes live in their own namespace, not among files
}

const char* endlessDevice() {
    return "NUL";
}

const char* nullDevice() {
    return "NUL";
}

}  // namespace tarv::test_support
