// Start-up through Std_entry: the flags, each failure row with its code, and what a failure cleans up.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "applet_session.h"
#include "minimal_applet.h"
#include "tarv/abi/errors.h"
#include "zolbin_sim.h"

using core_test::AppletLibrary;
using core_test::MinimalAppletTest;
using core_test::ScopedEnvironment;
using core_test::Sdk;

namespace {

#define EXPORT(name) CORE_EXPORT(library(), name)

class StdEntry : public MinimalAppletTest {
  protected:
    std::int32_t valueOf(FgQmWrapper** h) {
        std::int32_t value = 0;
        EXPECT_EQ(EXPORT(Fg_getParameterWithType)(h, minimal::kValueId, &value, 3, 1), 0);
        return value;
    }
};

}  // namespace

// Catches the defaults run although flag bit 0 asks to skip them (or skipped without it), and flags not
// passed whole to the SDK's handle creation.
TEST_F(StdEntry, FlagBitZeroSkipsTheDefaultsAndFlagsReachTheSdk) {
    std::int32_t error = 12345;
    FgQmWrapper** withDefaults = start(0x40, &error);
    ASSERT_NE(*withDefaults, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(valueOf(withDefaults), minimal::kDefaultValue);
    FgQmWrapper** skipped = start(0x41, &error);
    ASSERT_NE(*skipped, nullptr);
    EXPECT_EQ(valueOf(skipped), minimal::kStartValue);

    const auto creations = Sdk::calls(PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE);
    ASSERT_EQ(creations.size(), 2u);
    EXPECT_EQ(creations[0].argument1, 0x40u);
    EXPECT_EQ(creations[1].argument1, 0x41u);
    EXPECT_STREQ(creations[1].text, "Minimal.hap");
}

// Catches a null error word dereferenced.
TEST_F(StdEntry, NullErrorWordIsAllowed) {
    FgQmWrapper* object = EXPORT(Std_entry)(&board, nullptr, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(EXPORT(Fg_FreeGrabber)(&object), 0);
    ScopedEnvironment missing("__TARV_FORCE_EXTERNAL_HAP", std::string("0"));
    EXPECT_EQ(EXPORT(Std_entry)(&board, nullptr, 0), nullptr);
}

// Catches a failed start-up that reports the wrong code, leaks the SDK handle or the hardware applet, or
// releases the hardware applet twice.
TEST_F(StdEntry, FailureRowsGiveTheirCodeAndCleanUp) {
    struct Row {
        const char* what;
        const char* variable;
        const char* value;
        std::int32_t injectedCreationError;
        std::int32_t code;
        int releases;
    };
    const Row rows[] = {
        {"no hardware-applet file", "__TARV_FORCE_EXTERNAL_HAP", "no", 0, FG_ERR_APPLET_INIT_FAILED, 0},
        {"handle creation fails", nullptr, nullptr, -4711, -4711, 1},
        {"applet start-up throws a code", minimal::kFailInitialiseVariable, "-6000", 0, -6000, 1},
        {"applet start-up runs out of memory", minimal::kFailInitialiseVariable, "alloc", 0, -2020, 1},
    };
    for (const Row& row : rows) {
        std::optional<ScopedEnvironment> env;
        if (row.variable != nullptr) env.emplace(row.variable, std::string(row.value));
        Sdk::reset();
        zolbin_sim_reset_counters();
        // pelcore5 is loaded by the first start-up of the process; the other tests have started one.
        if (row.injectedCreationError != 0) {
            const auto failInit = SDK_SIM(pelcore5_sim_fail_init);
            ASSERT_NE(failInit, nullptr);
            failInit(1, row.injectedCreationError);
        }
        std::int32_t error = 12345;
        EXPECT_EQ(EXPORT(Std_entry)(&board, &error, 0), nullptr) << row.what;
        EXPECT_EQ(error, row.code) << row.what;
        EXPECT_EQ(zolbin_sim_release_count(), row.releases) << row.what;
        EXPECT_EQ(zolbin_sim_live_count(), 0) << row.what;
        EXPECT_EQ(Sdk::liveHandles(), 0) << row.what;
    }
}

// Catches a handle made by the SDK but not handed back to it when the applet's own start-up fails.
TEST_F(StdEntry, FailureAfterHandleCreationFreesTheSdkHandle) {
    ScopedEnvironment fail(minimal::kFailInitialiseVariable, std::string("-5000"));
    std::int32_t error = 0;
    EXPECT_EQ(EXPORT(Std_entry)(&board, &error, 0), nullptr);
    EXPECT_EQ(error, -5000);
    EXPECT_EQ(Sdk::calls(PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE).size(), 1u);
    EXPECT_EQ(Sdk::calls(PELCORE5_FN_FREE_GRABBER).size(), 1u);
}

// Catches a construction failure that writes the error word or makes anything.
TEST_F(StdEntry, ConstructionFailureLeavesTheErrorWord) {
    ScopedEnvironment fail(minimal::kFailConstructionVariable, std::string("1"));
    std::int32_t error = 12345;
    EXPECT_EQ(EXPORT(Std_entry)(&board, &error, 0), nullptr);
    EXPECT_EQ(error, 12345);
    EXPECT_TRUE(Sdk::calls(PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE).empty());
}

// Catches the external hardware-applet file not being used when the switch is present (whatever value).
TEST_F(StdEntry, ExternalHardwareAppletFileIsUsedWhenPresent) {
    char directory[] = "/tmp/tarv-hap-XXXXXX";
    ASSERT_NE(::mkdtemp(directory), nullptr);
    const std::string file = std::string(directory) + "/Minimal.hap";
    {
        std::ifstream in(MINIMAL_IMAGE_PATH);
        std::ofstream out(file);
        out << in.rdbuf();
    }
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(directory), 0);
    {
        ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP", std::string("no"));
        std::int32_t error = 1;
        FgQmWrapper** h = start(0, &error);
        EXPECT_NE(*h, nullptr);
        EXPECT_EQ(error, 0);
    }
    ASSERT_EQ(::chdir(previous), 0);
    std::remove(file.c_str());
    ::rmdir(directory);
}

// Catches an applet that refuses flag bit 0 making something (an SDK handle, a hardware applet) first.
TEST(StdEntryRefusing, FlagBitZeroIsRefusedBeforeAnythingIsMade) {
    AppletLibrary refusing(MINIMAL_REFUSE_APPLET_PATH);
    ASSERT_TRUE(refusing.loaded());
    zolbin_sim_reset_counters();
    const auto live = Sdk::liveHandles();
    std::int32_t error = 0;
    int board = 0;
    EXPECT_EQ(CORE_EXPORT(refusing, Std_entry)(&board, &error, 1), nullptr);
    EXPECT_EQ(error, FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(zolbin_sim_live_count(), 0);
    EXPECT_EQ(zolbin_sim_release_count(), 0);
    EXPECT_EQ(Sdk::liveHandles(), live);

    FgQmWrapper* object = CORE_EXPORT(refusing, Std_entry)(&board, &error, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(CORE_EXPORT(refusing, Fg_FreeGrabber)(&object), 0);
}
