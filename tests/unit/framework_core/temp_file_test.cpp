#include "tarv/framework/temp_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tarv/platform/platform.h"
#include "tarv/test_support/device_files.h"
#include "tarv/test_support/scratch_dir.h"

using tarv::framework::createUniqueFile;
using tarv::framework::makeTempFileNameIn;
using tarv::framework::nameFromCounter;

namespace {

std::string name(std::uint64_t v) {
    char six[7] = {};
    nameFromCounter(v, six);
    return six;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Creates "coef-XXXXXX.tiff" in directory with the given counter; the name made, or "" on failure.
std::string createIn(const std::string& directory, std::atomic<std::uint64_t>& counter, std::uint32_t tick) {
    std::string path = directory + "coef-XXXXXX.tiff";
    const int fd = createUniqueFile(path.data(), 5, counter, tick);
    if (fd < 0) return "";
    ::close(fd);
    return path;
}

// A fresh directory per test, named with a trailing '/'.
class TempDirectory : public ::testing::Test {
  protected:
    tarv::test_support::ScratchDir scratch_;
    std::string directory_ = scratch_.path() + "/";
};

}  // namespace

// Catches a reversed digit order or a wrong alphabet.
TEST(TempFileName, CounterDigitsLowestFirstOverTheAlphabet) {
    EXPECT_EQ(name(0), "aaaaaa");
    EXPECT_EQ(name(61), "9aaaaa");
    EXPECT_EQ(name(62), "abaaaa");
    EXPECT_EQ(name(26), "Aaaaaa");
    EXPECT_EQ(name(62ull * 62 * 62 * 62 * 62 * 62 - 1), "999999");
}

// Catches a retry that does not move on by 7777, or that overwrites an existing file.
TEST_F(TempDirectory, ExistingNameMovesTheCounterOnBy7777) {
    std::atomic<std::uint64_t> counter{0};
    EXPECT_EQ(createIn(directory_, counter, 0), directory_ + "coef-aaaaaa.tiff");
    counter = 0;
    EXPECT_EQ(createIn(directory_, counter, 0), directory_ + "coef-" + name(7777) + ".tiff");
    EXPECT_EQ(counter.load(), 7777u);
}

// Catches the tick count not being added before the first try.
TEST_F(TempDirectory, TickCountAdvancesTheCounterFirst) {
    std::atomic<std::uint64_t> counter{5};
    EXPECT_EQ(createIn(directory_, counter, 56), directory_ + "coef-9aaaaa.tiff");
}

// Catches a path without the pattern being rewritten or tried.
TEST(TempFileName, PathWithoutThePatternIsRefusedUnchanged) {
    std::atomic<std::uint64_t> counter{0};
    for (std::string path : {std::string("coef-XXXXX.tiff"), std::string("XXXXXX"), std::string("a.tiff")}) {
        const std::string before = path;
        EXPECT_EQ(createUniqueFile(path.data(), 5, counter, 0), -1) << before;
        EXPECT_EQ(path, before);
    }
}

// Catches the directory length limit off by one (242 accepted giving 258 characters, 243 refused).
TEST_F(TempDirectory, DirectoryNameLimit) {
    std::string longDirectory = directory_;
    while (longDirectory.size() < 241) longDirectory += 'd';
    longDirectory += '/';
    ASSERT_EQ(longDirectory.size(), 242u);
    ASSERT_TRUE(std::filesystem::create_directory(longDirectory));
    auto accepted = makeTempFileNameIn(longDirectory);
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(std::strlen(accepted.get()), 258u);
    EXPECT_TRUE(exists(accepted.get()));
    EXPECT_EQ(makeTempFileNameIn(longDirectory + "e/"), nullptr);
}

// Catches a name handed out without its file being created, or a file left behind by removeTempFile.
TEST(TempFileName, MadeFileExistsEmptyUntilRemoved) {
    auto made = tarv::framework::makeTempFileName();
    ASSERT_NE(made, nullptr);
    const std::string path = made.get();
    EXPECT_EQ(path.rfind(tarv::platform::tempDirectory() + "coef-", 0), 0u) << path;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 0);
    tarv::framework::removeTempFile(std::move(made));
    EXPECT_FALSE(exists(path));
}

namespace {

std::size_t entryCount(const tarv::test_support::ScratchDir& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++n;
    return n;
}

}  // namespace

// Catches a replacement written into the target itself (a reader or a failure sees a part of it), one
// that is put in place without commit(), a temporary file left behind, and a device or FIFO replaced by
// a regular file.
TEST(ReplacementFile, TargetChangesOnlyOnCommit) {
    tarv::test_support::ScratchDir dir;
    const std::string target = dir.write("target.txt", "old");
    {
        tarv::framework::ReplacementFile file(target.c_str());
        ASSERT_NE(file.stream(), nullptr);
        std::fputs("new", file.stream());
        std::fflush(file.stream());
        EXPECT_EQ(tarv::test_support::readFile(target), "old");
        EXPECT_EQ(entryCount(dir), 2u);
    }  // not committed: discarded
    EXPECT_EQ(tarv::test_support::readFile(target), "old");
    EXPECT_EQ(entryCount(dir), 1u);

    tarv::framework::ReplacementFile file(target.c_str());
    ASSERT_NE(file.stream(), nullptr);
    std::fputs("new", file.stream());
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(tarv::test_support::readFile(target), "new");
    EXPECT_EQ(entryCount(dir), 1u);
    EXPECT_FALSE(file.commit());  // nothing open any more

    const std::string fresh = dir.file("fresh.txt");
    tarv::framework::ReplacementFile created(fresh.c_str());
    ASSERT_NE(created.stream(), nullptr);
    EXPECT_TRUE(created.commit());
    EXPECT_TRUE(exists(fresh));

    std::vector<const char*> refusedTargets = {tarv::test_support::nullDevice(), "",
                                               static_cast<const char*>(nullptr)};
    const std::string fifo = dir.file("fifo");
    const bool haveFifo = tarv::test_support::makeFifo(fifo);
    if (haveFifo) refusedTargets.push_back(fifo.c_str());
    for (const char* refused : refusedTargets) {
        tarv::framework::ReplacementFile other(refused);
        EXPECT_EQ(other.stream(), nullptr) << (refused != nullptr ? refused : "(null)");
        EXPECT_FALSE(other.commit());
    }
    EXPECT_EQ(tarv::platform::isRegularFile(fifo.c_str()), false);
    tarv::framework::ReplacementFile noDirectory(dir.file("missing/x.txt").c_str());
    EXPECT_EQ(noDirectory.stream(), nullptr);
    EXPECT_EQ(entryCount(dir), haveFifo ? 3u : 2u);
}

// Catches a temporary file named after its target: beside a target name of 250 characters it passes the
// file system's name limit (255), and beside a long path the platform's path limit, so the save fails.
// The temporary has a short name in the target's own folder and the target is replaced from it.
TEST(ReplacementFile, TemporaryNameFitsWhereverTheTargetsDoes) {
    tarv::test_support::ScratchDir dir;
    // 250 characters, or as many as the platform's path limit (259) leaves beside the folder.
    const std::size_t room = 259 - dir.path().size() - 1;
    const std::string name = std::string(std::min<std::size_t>(250, room) - 4, 't') + ".kxp";
    const std::string target = dir.write(name, "old");
    tarv::framework::ReplacementFile file(target.c_str());
    ASSERT_NE(file.stream(), nullptr);
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename() != name) others.push_back(entry.path().filename().string());
    ASSERT_EQ(others.size(), 1u);
    EXPECT_LE(others[0].size(), 11u) << others[0];
    std::fputs("new", file.stream());
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(tarv::test_support::readFile(target), "new");
    EXPECT_EQ(entryCount(dir), 1u);
}
