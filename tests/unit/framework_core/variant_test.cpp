// Start-up and the exports against SDK builds that lack some functions. Each test runs in its own
// process with its variant first on the library path (registered per variant, never discovered).
#include <cstdlib>

#include "minimal_applet.h"
#include "minimal_fixture.h"
#include "tarv/abi/errors.h"

using core_test::Applet;
using core_test::MinimalAppletTest;
using core_test::sdk;

namespace {

class Variant : public MinimalAppletTest {
  protected:
    void expectVariant(const char* name) {
        const char* variant = std::getenv("PELCORE5_VARIANT");
        ASSERT_NE(variant, nullptr) << "run through its CTest entry";
        ASSERT_STREQ(variant, name);
    }
};

}  // namespace

// Catches start-up that requires the slave-aware creation (the three-argument form must serve).
TEST_F(Variant, NoSlaveAwareCreatesWithThreeArguments) {
    expectVariant("no_slave_aware");
    Applet* h = start(0x41);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(sdk().calls(PELCORE5_FN_INIT_HANDLE).size(), 1u);
}

// Catches a failed creation without the SDK's error function reported as anything but -100.
TEST_F(Variant, NoLastErrorFailedCreationIs100) {
    expectVariant("no_last_error");
    sdk().failInit(1, -4711);
    std::int32_t error = 0;
    EXPECT_EQ(start(0, &error), nullptr);
    EXPECT_EQ(error, FG_ERR_APPLET_INIT_FAILED);
    EXPECT_EQ(zolbin_sim_release_count(), 1);
}

// Catches a missing acquisition function failing start-up or being called (only its export answers -12).
TEST_F(Variant, NoAcquireExOnlyThatExportAnswers12) {
    expectVariant("no_acquire_ex");
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->acquireEx(0, 1, 0, 0), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(h->lastErrorNumber(), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(h->stopAcquireEx(0, 0, 0), 0);
    EXPECT_EQ(h->lastErrorNumber(), 0);
}

// Catches start-up going on without any handle-creation function (-2031, hardware applet released once).
TEST_F(Variant, NoInitFunctionsIs2031) {
    expectVariant("no_init");
    std::int32_t error = 0;
    EXPECT_EQ(start(0, &error), nullptr);
    EXPECT_EQ(error, FG_ERR_SDK_LIBRARY_MISSING);
    EXPECT_EQ(zolbin_sim_release_count(), 1);
}

// Catches the applet's tree offered although the SDK cannot read it.
TEST_F(Variant, NoParameterInfoGivesNull) {
    expectVariant("no_param_info");
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->parameterInfo(0), nullptr);
}

// Catches a design-parameter access through a missing SDK entry (a crash) instead of -12.
TEST_F(Variant, NoSetGetDesignParametersAnswer12) {
    expectVariant("no_set_get");
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    const std::int32_t id = 2000000 + PELCORE5_SIM_DESIGN_ID_BASE + 1;  // the image's first register
    EXPECT_EQ(h->set(id, 1), FG_ERR_NOT_AVAILABLE);
    std::int32_t value = 9;
    EXPECT_EQ(h->get(id, &value), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(value, 9);
}
