/*
 * Builds each test's starting point. It attaches the simulated board, resets it, and looks up
 * every SDK function by name in the board's module. It then loads the fixture applet, opens a
 * handle and clears the trace, so tests see only their own calls. TearDown releases the handle and
 * the applet and checks that no handle outlives the test.
 */
#include "sdk_fixture.h"

#include "tarv/platform/platform.h"

// Only the address of this variable is used, as the board argument of the handle calls.
char SdkTest::boardToken;

SdkFunctions SdkFunctions::resolve(void* module) {
    SdkFunctions f;
#define SDK_FUNCTION_RESOLVE(name) \
    f.name = reinterpret_cast<PFN_##name>(tarv::platform::findFunction(module, #name));
    PELCORE5_SDK_FUNCTIONS(SDK_FUNCTION_RESOLVE)
#undef SDK_FUNCTION_RESOLVE
    return f;
}

void SdkTest::SetUp() {
    std::string error;
    board = tarv::host::SimulatedBoard::attach(&error);
    ASSERT_TRUE(board) << error;
    board->reset();
    sdk = SdkFunctions::resolve(board->module());
    applet = zolbin_load_file(PELCORE5_FIXTURE_IMAGE, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
    ASSERT_NE(applet, nullptr);
    handle = sdk.Fg_InitHandleSlaveAware("fixture.hap", &boardToken, applet, 0);
    ASSERT_NE(handle, nullptr);
    board->clearTrace();
}

void SdkTest::TearDown() {
    if (handle) {
        EXPECT_EQ(sdk.Fg_FreeGrabber(handle), 0);
    }
    if (applet) zolbin_release(applet);
    // Fails the test if any handle is still alive after the fixture's own one has been freed.
    if (board) {
        EXPECT_EQ(board->liveHandles(), 0);
    }
}
