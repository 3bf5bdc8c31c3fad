// Start-up when the SDK library cannot be loaded: its own process, with an SDK file the loader refuses
// first on the library path (registered by CMake).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cindara_test_support.h"
#include "tarv/abi/errors.h"

namespace cindara_test {
namespace {

// Catches an SDK that cannot be loaded reported as anything but -2031, or the hardware applet asked for
// before the SDK is there.
TEST(CindaraSdkUnloadable, StartUpAnswersSdkMissing) {
    const char* variant = std::getenv("PELCORE5_VARIANT");
    ASSERT_TRUE(variant != nullptr && std::string(variant) == "unloadable") << "run through ctest";
    std::int32_t word = 0;
    EXPECT_EQ(start(0, &word), nullptr);
    EXPECT_EQ(word, FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(zolbin_sim_live_count(), 0);
    EXPECT_EQ(zolbin_sim_release_count(), 0);
}

}  // namespace
}  // namespace cindara_test
