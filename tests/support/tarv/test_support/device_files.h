// Files that are not regular files, for the tests of readers that must refuse them. What a system lacks
// is reported, never faked: a test leaves out the rows it cannot make.
#pragma once

#include <string>

namespace tarv::test_support {

// Makes a FIFO at the path; false where the system has none (Windows) or on failure.
bool makeFifo(const std::string& path);
// A device that reads as endless data where the system has one ("/dev/zero"), else a device that
// reads as empty ("NUL").
const char* endlessDevice();
// A device that swallows every write ("/dev/null", "NUL").
const char* nullDevice();

}  // namespace tarv::test_support
