// Start-up against an SDK without Fg_InitHandleSlaveAware and Fg_InitHandle, in its own process with that
// SDK first on the library path (registered by CMake).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dovrakel_test_support.h"
#include "tarv/abi/errors.h"

namespace dovrakel_test {
namespace {

// Catches a start-up without handle creation reported as anything but -2031, an object handed out, or
// the hardware applet kept or released twice.
TEST(DovrakelSdkVariant, NoHandleCreationAnswersSdkMissing) {
    const char* variant = std::getenv("PELCORE5_VARIANT");
    ASSERT_TRUE(variant != nullptr && std::string(variant) == "no_init") << "run through ctest";
    const std::int32_t releases = zolbin_sim_release_count();
    std::int32_t word = 0;
    EXPECT_EQ(start(0, &word), nullptr);
    EXPECT_EQ(word, FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(board().liveHandles(), 0);
    EXPECT_EQ(zolbin_sim_release_count(), releases + 1);
}

}  // namespace
}  // namespace dovrakel_test
