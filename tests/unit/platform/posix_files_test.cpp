// The POSIX side's own file rules: owner-only permissions of an exclusive create, TMPDIR.
#include <tarv/platform/platform.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarv::platform {
namespace {

// Catches an exclusive create with permissions beyond the owner's, or a descriptor that does not write.
TEST(PosixFiles, ExclusiveCreateIsOwnerOnly) {
    std::string path = tempDirectory() + "tarv-exclusive-mode-" + std::to_string(getpid());
    unlinkFile(path.c_str());
    FileDescriptor fd = createExclusive(path.c_str());
    ASSERT_NE(fd, kInvalidFile);
    EXPECT_EQ(write(fd, "x", 1), 1);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0077, 0u);
    EXPECT_EQ(status.st_mode & 0600, 0600u);
    EXPECT_EQ(status.st_size, 1);
    EXPECT_TRUE(closeFile(fd));
    EXPECT_TRUE(unlinkFile(path.c_str()));
}

// Catches a temporary directory without its trailing separator or ignoring TMPDIR.
TEST(PosixFiles, TempDirectoryFollowsTmpdir) {
    std::optional<std::string> saved = getEnvironment("TMPDIR");
    setEnvironment("TMPDIR", "/var/tmp");
    EXPECT_EQ(tempDirectory(), "/var/tmp/");
    setEnvironment("TMPDIR", "/scratch/");
    EXPECT_EQ(tempDirectory(), "/scratch/");
    setEnvironment("TMPDIR", std::nullopt);
    EXPECT_EQ(tempDirectory(), "/tmp/");
    setEnvironment("TMPDIR", saved);
}

}  // namespace
}  // namespace tarv::platform
