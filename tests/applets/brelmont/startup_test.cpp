// Std_entry of Brelmont on the simulated board: the applet object, the order of the register look-ups,
// the failure rows with their codes and releases, and the hardware-applet source.
#include <cstdint>
#include <string>
#include <vector>

#include <algorithm>

#include "brelmont/tables/registers.h"
#include "brelmont_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/host/elf_symbols.h"

namespace brelmont_test {
namespace {

constexpr char kForceExternalHap[] = "__TARV_FORCE_EXTERNAL_HAP";
constexpr char kDirectRegisterAccess[] = "TARV_ENABLE_DRA";
constexpr char kExtraRegister[] = "Zz_HapFileOnly_Register";

using BrelmontStartUp = BrelmontTest;

// Catches register names looked up out of list order, a row skipped or looked up twice, and (flag bit 0)
// the table left unresolved when the defaults are skipped.
TEST_F(BrelmontStartUp, ResolvesTheRegisterListInOrder) {
    for (std::int32_t flags : {0, 1}) {
        SCOPED_TRACE(flags);
        board().reset();
        std::int32_t word = 99;
        const auto applet = start(flags, &word);
        ASSERT_NE(applet, nullptr);
        EXPECT_EQ(word, FG_OK);
        const std::vector<std::string> names = board().namesLookedUp();
        ASSERT_EQ(names.size(), static_cast<std::size_t>(tarv::brelmont::kRegisterCount));
        for (int slot = 0; slot < tarv::brelmont::kRegisterCount; ++slot) {
            ASSERT_EQ(names[static_cast<std::size_t>(slot)], tarv::brelmont::registerList[slot].name) << slot;
        }
        EXPECT_EQ(names[18], "Device1_Process4_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select");
        EXPECT_EQ(names[366], "Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam3_Mode");
    }
}

// Catches a null error word written through, on success and on failure.
TEST_F(BrelmontStartUp, NullErrorWordIsAllowed) {
    const auto startUp = library()->exports().Std_entry;
    FgQmWrapper* object = startUp(Applet::defaultBoard(), nullptr, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(library()->exports().Fg_FreeGrabber(&object), FG_OK);
    EXPECT_EQ(object, nullptr);

    ScratchDir empty;
    ScopedWorkingDirectory cwd(empty.path());
    ScopedEnvironment external(kForceExternalHap, "1");
    EXPECT_EQ(startUp(Applet::defaultBoard(), nullptr, 0), nullptr);
}

// Catches a failed start-up reported with another code, leaking the hardware applet or the SDK handle, or
// releasing what it never got: no hardware applet (-100) and a failing handle creation (the SDK's code,
// hardware applet released).
TEST_F(BrelmontStartUp, FailureRowsGiveTheirCodesAndRelease) {
    ScratchDir empty;
    {
        ScopedWorkingDirectory cwd(empty.path());
        ScopedEnvironment external(kForceExternalHap, "yes");
        const std::int32_t releases = zolbin_sim_release_count();
        const std::int32_t live = zolbin_sim_live_count();
        std::int32_t word = 0;
        EXPECT_EQ(start(0, &word), nullptr);
        EXPECT_EQ(word, FG_ERR_APPLET_INIT_FAILED);
        EXPECT_EQ(zolbin_sim_release_count(), releases);
        EXPECT_EQ(zolbin_sim_live_count(), live);
        EXPECT_EQ(board().liveHandles(), 0);
    }
    {
        constexpr std::int32_t kCreationError = -7;
        board().failInit(1, kCreationError);
        const std::int32_t releases = zolbin_sim_release_count();
        const std::int32_t live = zolbin_sim_live_count();
        std::int32_t word = 0;
        EXPECT_EQ(start(0, &word), nullptr);
        EXPECT_EQ(word, kCreationError);
        EXPECT_EQ(zolbin_sim_release_count(), releases + 1);
        EXPECT_EQ(zolbin_sim_live_count(), live);
        EXPECT_EQ(board().liveHandles(), 0);
    }
}

// Catches an object that keeps the SDK handle or the hardware applet after Fg_FreeGrabber.
TEST_F(BrelmontStartUp, FreeGrabberReleasesEverything) {
    const std::int32_t live = zolbin_sim_live_count();
    auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(board().liveHandles(), 1);
    EXPECT_EQ(zolbin_sim_live_count(), live + 1);
    EXPECT_EQ(applet->free(), FG_OK);
    EXPECT_EQ(board().liveHandles(), 0);
    EXPECT_EQ(zolbin_sim_live_count(), live);
}

// Catches the hardware-applet file chosen by the value of the variable instead of its presence: with the
// variable present (any value) the applet is the file in the working directory, without it the embedded
// image. The file has one register more than the image; direct register access shows which was loaded.
TEST_F(BrelmontStartUp, HardwareAppletFileWhenTheVariableIsPresent) {
    ScratchDir dir;
    dir.write("Brelmont.hap", readFile(BRELMONT_IMAGE_PATH) + "register " + kExtraRegister +
                                  " id=999999 width=8 access=rw\n");
    ScopedWorkingDirectory cwd(dir.path());
    ScopedEnvironment dra(kDirectRegisterAccess, "1");
    const std::string extra = std::string("DRA_") + kExtraRegister;
    for (const char* value : {"1", "0", "no", ""}) {
        SCOPED_TRACE(value);
        ScopedEnvironment external(kForceExternalHap, std::string(value));
        const auto applet = start();
        ASSERT_NE(applet, nullptr);
        EXPECT_EQ(applet->parameterIdByName(extra.c_str()), 999999 + 1000000);
    }
    ScopedEnvironment embedded(kForceExternalHap, std::nullopt);
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(applet->parameterIdByName(extra.c_str()), FG_ERR_INVALID_PARAMETER);
}

// Catches a symbol of the kit, the tables or the framework leaking out of Brelmont.so (where it could bind
// against the SDK's same-named functions), or an export missing.
TEST(BrelmontLibrary, ExportsExactlyTheThirtyOneNames) {
    std::vector<std::string> expected(tarv::host::appletExportNames().begin(),
                                      tarv::host::appletExportNames().end());
    std::sort(expected.begin(), expected.end());
    std::string error;
    EXPECT_EQ(tarv::host::definedDynamicSymbols(TARV_APPLET_PATH, &error), expected) << error;
    EXPECT_TRUE(library()->complete());
}

}  // namespace
}  // namespace brelmont_test
