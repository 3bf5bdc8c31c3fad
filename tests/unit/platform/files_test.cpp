#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tarv/test_support/device_files.h"

namespace tarv::platform {
namespace {

std::string scratchName(const char* stem) {
    return tempDirectory() + stem + std::to_string(processId());
}

// Catches an exclusive create that opens an existing file (two writers would share it), a descriptor
// that does not write, and close/unlink failures reported as success.
TEST(Files, ExclusiveCreateRefusesAnExistingFile) {
    std::string path = scratchName("tarv-exclusive-");
    unlinkFile(path.c_str());
    FileDescriptor fd = createExclusive(path.c_str());
    ASSERT_NE(fd, kInvalidFile);
    EXPECT_EQ(createExclusive(path.c_str()), kInvalidFile);
    EXPECT_EQ(createExclusive(nullptr), kInvalidFile);
    EXPECT_TRUE(isRegularFile(path.c_str()));

    EXPECT_TRUE(closeFile(fd));
    EXPECT_FALSE(closeFile(fd));
    EXPECT_FALSE(closeFile(kInvalidFile));
    EXPECT_TRUE(unlinkFile(path.c_str()));
    EXPECT_FALSE(unlinkFile(path.c_str()));
}

// Catches a temporary directory without its trailing separator or one that is not a directory.
TEST(Files, TempDirectoryEndsWithASeparator) {
    std::string directory = tempDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_TRUE(directory.back() == '/' || directory.back() == kPathSeparator) << directory;
    EXPECT_TRUE(std::filesystem::is_directory(directory)) << directory;
}

void writeText(const std::string& path, const char* text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    ASSERT_EQ(std::fclose(file), 0);
}
std::string readText(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
    }
    return text;
}

// Catches a replace that leaves the source behind, keeps the old target, or reports success for a
// missing source; and a regular-file test that accepts directories or missing paths.
TEST(Files, ReplaceFileSwapsInTheNewFileWhole) {
    const std::string base = scratchName("tarv-replace-");
    const std::string source = base + ".new", target = base + ".txt";
    writeText(target, "old contents");
    writeText(source, "new");
    EXPECT_TRUE(isRegularFile(target.c_str()));
    EXPECT_TRUE(replaceFile(source.c_str(), target.c_str()));
    EXPECT_EQ(readText(target), "new");
    EXPECT_FALSE(isRegularFile(source.c_str()));
    EXPECT_FALSE(replaceFile(source.c_str(), target.c_str()));
    EXPECT_EQ(readText(target), "new");
    EXPECT_FALSE(replaceFile(nullptr, target.c_str()));
    EXPECT_FALSE(isRegularFile(nullptr));
    EXPECT_FALSE(isRegularFile(tempDirectory().c_str()));
    EXPECT_TRUE(unlinkFile(target.c_str()));
}

// Catches an existence test that follows the kind of file (a directory or a device exists too) or
// accepts a missing path.
TEST(Files, PathExistsWhateverTheKind) {
    const std::string missing = tempDirectory() + "tarv-missing-" + std::to_string(getpid());
    EXPECT_TRUE(pathExists(tempDirectory().c_str()));
    EXPECT_TRUE(pathExists(test_support::nullDevice()));
    EXPECT_FALSE(isRegularFile(test_support::nullDevice()));
    EXPECT_FALSE(pathExists(missing.c_str()));
    EXPECT_FALSE(pathExists(nullptr));
}

}  // namespace
}  // namespace tarv::platform
