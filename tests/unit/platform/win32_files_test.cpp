// The Windows side's own file rules: the temporary directory from TMP, binary exclusive files.
#include <tarv/platform/platform.h>

#include <gtest/gtest.h>
#include <io.h>

#include <filesystem>

namespace tarv::platform {
namespace {

// Catches a temporary directory that ignores TMP or lacks its trailing backslash.
TEST(Win32Files, TempDirectoryFollowsTmp) {
    std::optional<std::string> saved = getEnvironment("TMP");
    std::filesystem::path own = std::filesystem::temp_directory_path() / "tarv-tmp-test";
    std::filesystem::create_directories(own);
    setEnvironment("TMP", own.string());
    EXPECT_EQ(tempDirectory(), own.string() + "\\");
    setEnvironment("TMP", own.string() + "\\");
    EXPECT_EQ(tempDirectory(), own.string() + "\\");
    setEnvironment("TMP", saved);
    std::filesystem::remove(own);
}

// Catches an exclusive file opened in text mode (a "\n" written would become "\r\n").
TEST(Win32Files, ExclusiveCreateWritesBytesUnchanged) {
    std::string path = tempDirectory() + "tarv-exclusive-binary-" + std::to_string(processId());
    unlinkFile(path.c_str());
    FileDescriptor fd = createExclusive(path.c_str());
    ASSERT_NE(fd, kInvalidFile);
    EXPECT_EQ(_write(fd, "a\nb", 3), 3);
    EXPECT_TRUE(closeFile(fd));
    EXPECT_EQ(std::filesystem::file_size(path), 3u);
    EXPECT_TRUE(unlinkFile(path.c_str()));
}

// Catches a drive-relative name ("C:a.kxp") whose folder part is lost, so that a file made beside it
// would land in another folder, and backslashes not taken as separators.
TEST(Win32Files, FolderOfKnowsDrivesAndBackslashes) {
    EXPECT_EQ(folderOf("C:a.kxp"), "C:");
    EXPECT_EQ(folderOf("C:\\dir\\a.kxp"), "C:\\dir\\");
    EXPECT_EQ(folderOf("dir\\sub/a.kxp"), "dir\\sub/");
    EXPECT_EQ(folderOf("\\\\server\\share\\a.kxp"), "\\\\server\\share\\");
}

}  // namespace
}  // namespace tarv::platform
