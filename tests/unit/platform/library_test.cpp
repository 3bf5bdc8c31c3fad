#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tarv/test_support/scratch_dir.h"

namespace tarv::platform {
namespace {

namespace fs = std::filesystem;

using ProbeFunction = int (*)(char*, std::size_t);

// A scratch directory that is also the current directory while the test runs.
class ScratchDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_ = test_support::makeFreshDirectory(tempDirectory(), "tarv-platform-");
        previous_ = fs::current_path();
        fs::current_path(scratch_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(scratch_);
    }

    // Loads the probe library by the given relative name and returns what it reports about itself.
    static std::string ownPathReportedThrough(const std::string& relativeName) {
        ModuleHandle module = loadLibrary(relativeName.c_str());
        EXPECT_NE(module, nullptr) << lastLoaderError();
        if (module == nullptr) return {};
        auto probe = reinterpret_cast<ProbeFunction>(findFunction(module, "platformProbeOwnPath"));
        char text[4096] = {};
        bool reported = probe != nullptr && probe(text, sizeof text) == 1;
        unloadLibrary(module);
        EXPECT_TRUE(reported);
        return text;
    }

    fs::path scratch_;
    fs::path previous_;
};

// Catches a library path left relative or keyed to the build file name instead of the name it was loaded
// under (a renamed copy must find its own settings section).
TEST_F(ScratchDirectory, OwnPathOfCopyUnderAnotherNameLoadedByRelativePath) {
    fs::create_directory("sub");
    const std::string name = std::string("Renamed.copy") + kLibrarySuffix;
    fs::copy_file(TARV_PLATFORM_PROBE, "sub/" + name);
    std::string expected = (fs::current_path() / "sub").string() + "\n" + name;
    EXPECT_EQ(ownPathReportedThrough("./sub/./" + name), expected);
}

// Catches a failed load or look-up reported as success, and a crash on null handles.
TEST(Library, FailuresAreReportedAsNull) {
    EXPECT_EQ(loadLibrary((std::string("tarv-no-such-library") + kLibrarySuffix).c_str()), nullptr);
    EXPECT_NE(lastLoaderError(), "");
    EXPECT_EQ(findFunction(nullptr, "platformProbeOwnPath"), nullptr);
    unloadLibrary(nullptr);

    ModuleHandle module = loadLibrary(TARV_PLATFORM_PROBE);
    ASSERT_NE(module, nullptr) << lastLoaderError();
    EXPECT_NE(findFunction(module, "platformProbeOwnPath"), nullptr);
    EXPECT_EQ(findFunction(module, "noSuchFunction"), nullptr);
    unloadLibrary(module);
}

// Catches the main program reported under an empty or relative name.
TEST(ModulePath, OfTheExecutableAndOfNothing) {
    std::optional<ModulePath> path = modulePathOf(reinterpret_cast<const void*>(&tempDirectory));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->fileName, TARV_PLATFORM_TESTS_FILE);
    EXPECT_TRUE(fs::path(path->directory).is_absolute()) << path->directory;
    EXPECT_NE(path->directory.back(), kPathSeparator);
    EXPECT_FALSE(modulePathOf(nullptr).has_value());
}

// Catches a wrong extension cut or a doubled or missing separator.
TEST(ModulePath, StemAndJoin) {
    EXPECT_EQ(stemOf("Brelmont.so"), "Brelmont");
    EXPECT_EQ(stemOf("a.b.so"), "a.b");
    EXPECT_EQ(stemOf("x"), "x");
    EXPECT_EQ(stemOf(".hidden"), ".hidden");
    EXPECT_EQ(joinPath("/a/b", "c.conf"), std::string("/a/b") + kPathSeparator + "c.conf");
    EXPECT_EQ(joinPath("/a/b/", "c.conf"), "/a/b/c.conf");
    EXPECT_EQ(joinPath("/a/b/", "/c.conf"), "/a/b/c.conf");
    EXPECT_EQ(joinPath("/", "c.conf"), "/c.conf");
    EXPECT_EQ(joinPath("", "c.conf"), "c.conf");
}

}  // namespace
}  // namespace tarv::platform
