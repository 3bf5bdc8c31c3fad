#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// ---- the reader rule ----------------------------------------------------------------------------

// The first bytes of the stream, at most `limit`.
std::string readSome(std::FILE* stream, std::size_t limit = 64) {
    std::string text(limit, '\0');
    text.resize(std::fread(text.data(), 1, limit, stream));
    return text;
}

// Catches a reader that opens what is not a regular file (a FIFO's open waits for a writer, a device
// never ends, a folder is no file), a file above the bound, or a file at the bound refused. Every entry
// point answers alike; a FIFO must be refused at once, not after a writer came.
TEST(Files, OnlyRegularFilesWithinTheBoundAreOpenedForReading) {
    const std::string base = scratchName("tarv-reader-");
    std::filesystem::create_directories(base);
    // The bound is 10 bytes: the file of 10 is taken, that of 11 refused.
    constexpr std::uint64_t kBound = 10;
    const std::string atBound = base + "/bound.bin", big = base + "/big.bin";
    writeText(atBound, "0123456789");
    writeText(big, "0123456789a");
    const std::string fifo = base + "/fifo";
    const bool haveFifo = test_support::makeFifo(fifo);
    struct Row {
        std::string path;
        bool opened;
    };
    std::vector<Row> rows = {{atBound, true},
                             {big, false},
                             {base, false},
                             {base + "/missing", false},
                             {test_support::nullDevice(), false},
                             {test_support::endlessDevice(), false}};
    if (haveFifo) rows.push_back({fifo, false});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const FileDescriptor fd = openFileForReading(row.path.c_str(), kBound);
        EXPECT_EQ(fd != kInvalidFile, row.opened);
        if (fd != kInvalidFile) {
            EXPECT_TRUE(closeFile(fd));
        }
        EXPECT_EQ(canOpenForReading(row.path.c_str(), kBound), row.opened);
        for (const char* mode : {"r", "rb", "r+", "r+b", "rb+"}) {
            std::FILE* stream = openStreamForReading(row.path.c_str(), kBound, mode);
            EXPECT_EQ(stream != nullptr, row.opened) << mode;
            if (stream != nullptr) std::fclose(stream);
        }
        EXPECT_EQ(readWholeFile(row.path.c_str(), kBound).has_value(), row.opened);
    }
    EXPECT_EQ(openFileForReading(nullptr, 64), kInvalidFile);
    EXPECT_EQ(readWholeFile(atBound.c_str(), kBound), std::optional<std::string>("0123456789"));
    std::filesystem::remove_all(base);
}

// Catches a reading stream that can create or truncate (a writing mode taken), a text stream that keeps
// the platform's line ends, and an update stream that cannot write.
TEST(Files, ReadingStreamsTakeOnlyReadingModes) {
    const std::string path = scratchName("tarv-reader-modes-");
    writeText(path, "a\nb\n");
    for (const char* mode : {"w", "a", "w+", "x", "", "rw"}) {
        EXPECT_EQ(openStreamForReading(path.c_str(), 64, mode), nullptr) << mode;
        EXPECT_EQ(readText(path), "a\nb\n") << mode;
    }
    EXPECT_EQ(openStreamForReading(path.c_str(), 64, nullptr), nullptr);
    // Written as text, the file holds the platform's line ends; read as text, "\n" again.
    std::FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("a\nb\n", out);
    ASSERT_EQ(std::fclose(out), 0);
    std::FILE* in = openStreamForReading(path.c_str(), 64, "r");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(readSome(in), "a\nb\n");
    std::fclose(in);
    EXPECT_EQ(readWholeFile(path.c_str(), 64, true), std::optional<std::string>("a\nb\n"));
    EXPECT_EQ(readWholeFile(path.c_str(), 64), std::string("a") + kTextLineEnd + "b" + kTextLineEnd);
    std::FILE* update = openStreamForReading(path.c_str(), 64, "r+b");
    ASSERT_NE(update, nullptr);
    EXPECT_NE(std::fputs("X", update), EOF);
    EXPECT_EQ(std::fclose(update), 0);
    EXPECT_EQ(readText(path).substr(0, 1), "X");
    EXPECT_TRUE(unlinkFile(path.c_str()));
}

// Catches a folder part that drops the separator, keeps part of the name, or invents a folder for a
// bare name.
TEST(Files, FolderOfAPathEndsWithItsSeparator) {
    const std::string sep(1, kPathSeparator);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"a.kxp", ""},    {"/a.kxp", "/"}, {"dir/sub/a.kxp", "dir/sub/"},
        {"dir/", "dir/"}, {"", ""},        {"dir" + sep + "a.kxp", "dir" + sep},
    };
    for (const auto& [path, folder] : rows) EXPECT_EQ(folderOf(path), folder) << path;
}

}  // namespace
}  // namespace tarv::platform
