#include <tarv/platform/platform.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
}  // namespace tarv::platform
