// Golden files: text compared byte for byte with a committed file; with TARV_UPDATE_GOLDEN=1 in the
// environment the file is written instead (to be checked by hand before it is committed).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "scratch_dir.h"

namespace tarv::test_support {

inline void expectGoldenFile(const std::string& path, const std::string& actual) {
    const char* update = std::getenv("TARV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(std::ifstream(path).good()) << "missing golden file " << path;  // an empty one is a result
    EXPECT_EQ(actual, readFile(path)) << "differs from " << path;
}

}  // namespace tarv::test_support
