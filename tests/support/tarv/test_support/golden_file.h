// Golden files: text compared byte for byte with a committed file. With TARV_UPDATE_GOLDEN=1 in the
// environment a file that differs is written instead and the test notes it (to be checked by hand
// before it is committed); where CI is set, that mode is refused as a failure, so a run that rewrites
// its expectations can never pass as a check.
#pragma once

#include <gtest/gtest.h>

#include <tarv/platform/platform.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "scratch_dir.h"

namespace tarv::test_support {

inline void expectGoldenFile(const std::string& path, const std::string& actual) {
    if (platform::getEnvironment("TARV_UPDATE_GOLDEN") == std::optional<std::string>("1")) {
        if (platform::getEnvironment("CI").has_value()) {
            ADD_FAILURE() << "TARV_UPDATE_GOLDEN=1 with CI set: golden files are compared in CI, never "
                             "rewritten ("
                          << path << " left as it is)";
        } else {
            const bool same = std::ifstream(path).good() && readFile(path) == actual;
            if (!same) {
                std::ofstream out(path, std::ios::binary);
                out << actual;
                out.close();
                EXPECT_TRUE(out.good()) << "cannot write golden file " << path;
                std::cout << "golden file rewritten: " << path << std::endl;
            }
            return;
        }
    }
    ASSERT_TRUE(std::ifstream(path).good()) << "missing golden file " << path;  // an empty one is a result
    EXPECT_EQ(actual, readFile(path)) << "differs from " << path;
}

}  // namespace tarv::test_support
