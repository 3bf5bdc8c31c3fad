// Start-up against SDK libraries that lack functions or cannot be loaded at all. Each test runs in its own
// process with the SDK variant first on the library path (registered by CMake, one variant per test).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "brelmont_test_support.h"
#include "tarv/abi/errors.h"

namespace brelmont_test {
namespace {

std::string variant() {
    const char* name = std::getenv("PELCORE5_VARIANT");
    return name != nullptr ? name : "";
}

// Catches a start-up that goes on without the design-parameter name lookup or typed access (the register
// table could not be resolved, every access would fail) or without any handle creation, reports another
// code, or leaks the SDK handle or the hardware applet. Without name lookup or typed access the hardware
// applet is never asked for: nothing is loaded, so nothing is released.
TEST(BrelmontSdkVariant, RequiredFunctionMissing) {
    ASSERT_TRUE(variant() == "no_id_by_name" || variant() == "no_set_get" || variant() == "no_init")
        << "run through ctest";
    const std::int32_t live = zolbin_sim_live_count();
    const std::int32_t releases = zolbin_sim_release_count();
    std::int32_t word = 0;
    EXPECT_EQ(start(0, &word), nullptr);
    EXPECT_EQ(word, FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(board().liveHandles(), 0);
    EXPECT_EQ(zolbin_sim_live_count(), live);
    EXPECT_EQ(zolbin_sim_release_count(), releases + (variant() == "no_init" ? 1 : 0));
}

// Catches a failed handle creation without the SDK's last error reported as anything but -100, or the
// hardware applet kept.
TEST(BrelmontSdkVariant, HandleCreationFailsWithoutLastError) {
    ASSERT_EQ(variant(), "no_last_error") << "run through ctest";
    board().failInit(1, -7);
    const std::int32_t releases = zolbin_sim_release_count();
    std::int32_t word = 0;
    EXPECT_EQ(start(0, &word), nullptr);
    EXPECT_EQ(word, FG_ERR_APPLET_INIT_FAILED);
    EXPECT_EQ(zolbin_sim_release_count(), releases + 1);
    EXPECT_EQ(board().liveHandles(), 0);
}

// Catches a missing SDK parameter-tree function treated as anything but an empty tree.
TEST(BrelmontSdkVariant, ParameterInfoMissing) {
    ASSERT_EQ(variant(), "no_param_info") << "run through ctest";
    ScopedEnvironment dqma("TARV_ENABLE_DQMA", "1");
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(applet->nrOfParameter(), 113);
}

// Catches an SDK that cannot be loaded reported as anything but -2031, or the hardware applet asked for
// before the SDK is there.
TEST(BrelmontSdkVariant, SdkCannotBeLoaded) {
    ASSERT_EQ(variant(), "unloadable") << "run through ctest";
    std::int32_t word = 0;
    EXPECT_EQ(start(0, &word), nullptr);
    EXPECT_EQ(word, FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(zolbin_sim_live_count(), 0);
    EXPECT_EQ(zolbin_sim_release_count(), 0);
}

}  // namespace
}  // namespace brelmont_test
