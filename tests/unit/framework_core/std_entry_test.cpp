// Start-up through Std_entry: the flags, each failure row with its code, and what a failure cleans up.
#include <optional>

#include "minimal_applet.h"
#include "minimal_fixture.h"
#include "tarv/abi/errors.h"
#include "tarv/test_support/scratch_dir.h"

using core_test::Applet;
using core_test::MinimalAppletTest;
using core_test::ScopedEnvironment;
using core_test::sdk;
using tarv::test_support::ScopedWorkingDirectory;
using tarv::test_support::ScratchDir;

namespace {

class StdEntry : public MinimalAppletTest {
  protected:
    static std::int32_t valueOf(Applet* h) {
        std::int32_t value = 0;
        EXPECT_EQ(h->get(minimal::kValueId, &value, 3), 0);
        return value;
    }
};

}  // namespace

// Catches the defaults run although flag bit 0 asks to skip them (or skipped without it), and flags not
// passed whole to the SDK's handle creation.
TEST_F(StdEntry, FlagBitZeroSkipsTheDefaultsAndFlagsReachTheSdk) {
    std::int32_t error = 12345;
    Applet* withDefaults = start(0x40, &error);
    ASSERT_NE(withDefaults, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(valueOf(withDefaults), minimal::kDefaultValue);
    Applet* skipped = start(0x41, &error);
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(valueOf(skipped), minimal::kStartValue);

    const auto creations = sdk().calls(PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE);
    ASSERT_EQ(creations.size(), 2u);
    EXPECT_EQ(creations[0].argument1, 0x40u);
    EXPECT_EQ(creations[1].argument1, 0x41u);
    EXPECT_EQ(creations[1].text, "Minimal.hap");
}

// Catches a null error word dereferenced.
TEST_F(StdEntry, NullErrorWordIsAllowed) {
    FgQmWrapper* object = exports().Std_entry(board(), nullptr, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(exports().Fg_FreeGrabber(&object), 0);
    ScopedEnvironment missing("__TARV_FORCE_EXTERNAL_HAP", std::string("0"));
    EXPECT_EQ(exports().Std_entry(board(), nullptr, 0), nullptr);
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
        sdk().reset();
        zolbin_sim_reset_counters();
        if (row.injectedCreationError != 0) sdk().failInit(1, row.injectedCreationError);
        std::int32_t error = 12345;
        EXPECT_EQ(start(0, &error), nullptr) << row.what;
        EXPECT_EQ(error, row.code) << row.what;
        EXPECT_EQ(zolbin_sim_release_count(), row.releases) << row.what;
        EXPECT_EQ(zolbin_sim_live_count(), 0) << row.what;
        EXPECT_EQ(sdk().liveHandles(), 0) << row.what;
    }
}

// Catches a handle made by the SDK but not handed back to it when the applet's own start-up fails.
TEST_F(StdEntry, FailureAfterHandleCreationFreesTheSdkHandle) {
    ScopedEnvironment fail(minimal::kFailInitialiseVariable, std::string("-5000"));
    std::int32_t error = 0;
    EXPECT_EQ(start(0, &error), nullptr);
    EXPECT_EQ(error, -5000);
    EXPECT_EQ(sdk().calls(PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE).size(), 1u);
    EXPECT_EQ(sdk().calls(PELCORE5_FN_FREE_GRABBER).size(), 1u);
}

// Catches a construction failure that writes the error word or makes anything.
TEST_F(StdEntry, ConstructionFailureLeavesTheErrorWord) {
    ScopedEnvironment fail(minimal::kFailConstructionVariable, std::string("1"));
    std::int32_t error = 12345;
    EXPECT_EQ(start(0, &error), nullptr);
    EXPECT_EQ(error, 12345);
    EXPECT_TRUE(sdk().calls(PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE).empty());
}

// Catches the external hardware-applet file not being used when the switch is present (whatever value).
TEST_F(StdEntry, ExternalHardwareAppletFileIsUsedWhenPresent) {
    ScratchDir directory;
    directory.copy(MINIMAL_IMAGE_PATH, "Minimal.hap");
    ScopedWorkingDirectory cwd(directory.path());
    ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP", std::string("no"));
    std::int32_t error = 1;
    EXPECT_NE(start(0, &error), nullptr);
    EXPECT_EQ(error, 0);
}

// Catches an applet that refuses flag bit 0 making something (an SDK handle, a hardware applet) first.
TEST(StdEntryRefusing, FlagBitZeroIsRefusedBeforeAnythingIsMade) {
    const auto refusing = tarv::test_support::appletLibrary(MINIMAL_REFUSE_APPLET_PATH);
    zolbin_sim_reset_counters();
    const auto live = sdk().liveHandles();
    std::int32_t error = 0;
    int board = 0;
    EXPECT_EQ(Applet::start(refusing, &board, 1, &error), nullptr);
    EXPECT_EQ(error, FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(zolbin_sim_live_count(), 0);
    EXPECT_EQ(zolbin_sim_release_count(), 0);
    EXPECT_EQ(sdk().liveHandles(), live);

    const auto object = Applet::start(refusing, &board, 0, &error);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(object->free(), 0);
}
