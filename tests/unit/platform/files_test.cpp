#include <tarv/platform/platform.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tarv::platform {
namespace {

// Catches an exclusive create that opens an existing file (two writers would share it), wrong
// permissions, and close/unlink failures reported as success.
TEST(Files, ExclusiveCreateRefusesAnExistingFile) {
    std::string path = tempDirectory() + "tarv-exclusive-" + std::to_string(getpid());
    unlinkFile(path.c_str());
    FileDescriptor fd = createExclusive(path.c_str());
    ASSERT_NE(fd, kInvalidFile);
    EXPECT_EQ(write(fd, "x", 1), 1);
    EXPECT_EQ(createExclusive(path.c_str()), kInvalidFile);

    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0077, 0u);
    EXPECT_EQ(status.st_mode & 0600, 0600u);
    EXPECT_EQ(status.st_size, 1);

    EXPECT_TRUE(closeFile(fd));
    EXPECT_FALSE(closeFile(fd));
    EXPECT_FALSE(closeFile(kInvalidFile));
    EXPECT_TRUE(unlinkFile(path.c_str()));
    EXPECT_FALSE(unlinkFile(path.c_str()));
}

// Catches a temporary directory without its trailing separator or ignoring TMPDIR.
TEST(Files, TempDirectoryFollowsTmpdir) {
    std::optional<std::string> saved = getEnvironment("TMPDIR");
    setenv("TMPDIR", "/var/tmp", 1);
    EXPECT_EQ(tempDirectory(), "/var/tmp/");
    setenv("TMPDIR", "/scratch/", 1);
    EXPECT_EQ(tempDirectory(), "/scratch/");
    unsetenv("TMPDIR");
    EXPECT_EQ(tempDirectory(), "/tmp/");
    if (saved) setenv("TMPDIR", saved->c_str(), 1);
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
    const std::string base = tempDirectory() + "tarv-replace-" + std::to_string(getpid());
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
    EXPECT_TRUE(pathExists("/dev/null"));
    EXPECT_FALSE(isRegularFile("/dev/null"));
    EXPECT_FALSE(pathExists(missing.c_str()));
    EXPECT_FALSE(pathExists(nullptr));
}

}  // namespace
}  // namespace tarv::platform
