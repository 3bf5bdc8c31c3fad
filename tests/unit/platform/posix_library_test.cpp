// The POSIX side's module path through a symbolic link.
#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tarv/test_support/scratch_dir.h"

namespace tarv::platform {
namespace {

using ProbeFunction = int (*)(char*, std::size_t);

// Catches a path resolved through a symbolic link (the link's own name is the one that counts).
TEST(PosixModulePath, OwnPathThroughSymlinkKeepsTheLinkName) {
    test_support::ScratchDir scratch;
    test_support::ScopedWorkingDirectory inside(scratch.path());
    std::filesystem::create_symlink(TARV_PLATFORM_PROBE, "Alias.so");
    ModuleHandle module = loadLibrary("./Alias.so");
    ASSERT_NE(module, nullptr) << lastLoaderError();
    auto probe = reinterpret_cast<ProbeFunction>(findFunction(module, "platformProbeOwnPath"));
    char text[4096] = {};
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe(text, sizeof text), 1);
    unloadLibrary(module);
    EXPECT_EQ(std::string(text), std::filesystem::current_path().string() + "\nAlias.so");
}

}  // namespace
}  // namespace tarv::platform
