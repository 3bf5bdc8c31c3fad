// Start-up of the applet under test (TARV_APPLET_PATH) when the SDK library cannot be loaded: its own
// process, with an SDK file the loader refuses first on the library path (tarv_add_sdk_unloadable_test).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/test_support/applet_session.h"
#include "zolbin_sim.h"

namespace {

// Catches an SDK that cannot be loaded reported as anything but -2031, or the hardware applet asked for
// before the SDK is there.
TEST(SdkUnloadable, StartUpAnswersSdkMissing) {
    const char* variant = std::getenv("PELCORE5_VARIANT");
    ASSERT_TRUE(variant != nullptr && std::string(variant) == "unloadable") << "run through ctest";
    std::int32_t word = 0;
    EXPECT_EQ(tarv::test_support::startApplet(0, &word), nullptr);
    EXPECT_EQ(word, FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(zolbin_sim_live_count(), 0);
    EXPECT_EQ(zolbin_sim_release_count(), 0);
}

}  // namespace
