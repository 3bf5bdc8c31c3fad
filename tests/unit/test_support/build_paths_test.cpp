// Paths in the build and source folders, named at run time.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <tarv/test_support/build_paths.h>

namespace {

using tarv::test_support::inBuild;
using tarv::test_support::inSource;

// Catches a folder swapped, a separator lost or doubled, and a text that does not outlive its call.
TEST(BuildPaths, NameFilesOfTheBuildAndSourceFolders) {
    EXPECT_TRUE(std::filesystem::is_regular_file(inBuild("CMakeCache.txt"))) << inBuild("CMakeCache.txt");
    EXPECT_FALSE(std::filesystem::exists(inBuild("tests/support/tarv/test_support/build_paths.h")));
    EXPECT_TRUE(std::filesystem::is_regular_file(inSource("tests/support/tarv/test_support/build_paths.h")))
        << inSource("tests/support/tarv/test_support/build_paths.h");
    const std::string build = inBuild("CMakeCache.txt");
    EXPECT_EQ(build.find("//"), std::string::npos) << build;
    EXPECT_EQ(build.substr(build.size() - 15), "/CMakeCache.txt");

    const char* first = inSource("README.md");
    for (int i = 0; i < 100; ++i) inSource(("images/" + std::to_string(i)).c_str());
    EXPECT_STREQ(first, inSource("README.md"));
    EXPECT_EQ(std::strlen(first), std::string(inSource("")).size() + std::strlen("README.md"));
}

}  // namespace
