// Start-up of the applet under test through Std_entry on the simulated board, checked with an applet's own
// numbers: the registers it looks up, and the failure rows with the code each leaves in the error word.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "applet_session.h"
#include "register_list.h"
#include "scoped_environment.h"
#include "scratch_dir.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/tables.h"
#include "zolbin_sim.h"

namespace tarv::test_support {

// A name the start-up looks up at a given place of its look-ups.
struct LookUp {
    std::size_t at;
    const char* name;
};

// Whether a start-up may write registers: one that skips the defaults writes nothing where the applet has
// no steps after the tree.
enum class StartUpWrites { Any, Nothing };

// One start-up with `flags` on a clean board answers FG_OK and looks up the `count` registers of `list`,
// each once, in list order (the count pinned apart from the list, so a list that lost rows fails too), the
// spot names at their places, then the design parameters it reaches by name (`later`, in order); with
// StartUpWrites::Nothing, it writes no register.
inline void expectStartUpLooksUpInOrder(kit::Table<kit::RegisterRow> list, std::size_t count,
                                        std::int32_t flags, StartUpWrites writes,
                                        std::initializer_list<LookUp> spots = {},
                                        const std::vector<std::string>& later = {}) {
    simulatedBoard().reset();
    std::int32_t word = 12345;
    const auto applet = startApplet(flags, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, FG_OK);
    std::vector<std::string> names = simulatedBoard().namesLookedUp();
    ASSERT_EQ(names.size(), count + later.size());
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(count), names.end()),
              later);
    names.resize(count);
    EXPECT_EQ(names, registerNames(list));
    for (const LookUp& spot : spots) {
        ASSERT_LT(spot.at, names.size());
        EXPECT_EQ(names[spot.at], spot.name) << "look-up " << spot.at;
    }
    if (writes == StartUpWrites::Nothing) {
        EXPECT_TRUE(simulatedBoard().writes().empty());
    }
}

// An applet that refuses flag bit 0: odd flags values start nothing, reach neither the SDK nor the
// hardware-applet runtime, and leave -2070 in the error word; a null error word does not stop a start-up.
inline void expectOddFlagsRefusedBeforeAnythingIsMade() {
    for (std::int32_t flags : {1, 3, -1}) {
        SCOPED_TRACE(flags);
        simulatedBoard().clearTrace();
        const std::int32_t live = zolbin_sim_live_count();
        std::int32_t word = 12345;
        EXPECT_EQ(startApplet(flags, &word), nullptr);
        EXPECT_EQ(word, FG_ERR_INVALID_PARAMETER);
        EXPECT_TRUE(simulatedBoard().trace().empty());
        EXPECT_EQ(zolbin_sim_live_count(), live);
    }
    EXPECT_NE(startApplet(2, nullptr), nullptr);
}

// A start-up that fails: what it meets, and the code it leaves in the caller's error word.
struct StartUpFailure {
    const char* what;
    void (*arrange)();   // the failure injected on the clean board
    bool externalImage;  // the hardware applet is asked for from a file that does not exist
    std::int32_t code;
};

// The failure row on a clean board, in an empty working directory, with __TARV_FORCE_EXTERNAL_HAP present
// ("0") for a row that asks for the external image and absent otherwise: start-up hands out no object, leaves
// row.code in the error word and no SDK handle behind, and releases the hardware applet once where it got
// one (never where it could not load it).
inline void expectStartUpFails(const StartUpFailure& row) {
    SCOPED_TRACE(row.what);
    simulatedBoard().reset();
    ScratchDir empty;
    ScopedWorkingDirectory cwd(empty.path());
    ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP",
                               row.externalImage ? std::optional<std::string>("0") : std::nullopt);
    row.arrange();
    const std::int32_t releases = zolbin_sim_release_count();
    std::int32_t word = 12345;
    EXPECT_EQ(startApplet(0, &word), nullptr);
    EXPECT_EQ(word, row.code);
    EXPECT_EQ(simulatedBoard().liveHandles(), 0);
    EXPECT_EQ(zolbin_sim_release_count(), releases + (row.externalImage ? 0 : 1));
}

}  // namespace tarv::test_support
