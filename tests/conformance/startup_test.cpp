// Start-up of the applet on the simulated board: the export table, the register look-ups in list order,
// the hardware-applet source, the register state with and without the defaults against golden files, and
// the defaults as the calls of their own set handlers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "conformance_support.h"
#include "tarv/host/elf_symbols.h"

namespace conformance {
namespace {

using StartUp = ConformanceTest;

// Catches a symbol of the kit, the tables or the framework leaking out of the library (where it could bind
// against the SDK's same-named functions), or an export missing.
TEST_P(StartUp, ExportsExactlyTheThirtyOneNames) {
    std::vector<std::string> expected(tarv::host::appletExportNames().begin(),
                                      tarv::host::appletExportNames().end());
    std::sort(expected.begin(), expected.end());
    std::string error;
    EXPECT_EQ(tarv::host::definedDynamicSymbols(under().libraryPath, &error), expected) << error;
    EXPECT_TRUE(library()->complete());
}

// Catches register names looked up out of list order, a row skipped or looked up twice, and (defaults
// skipped) the table left unresolved.
TEST_P(StartUp, ResolvesTheRegisterListInOrder) {
    for (std::int32_t flags : {0, under().noDefaultsFlags}) {
        SCOPED_TRACE(flags);
        board().reset();
        std::int32_t word = 99;
        const auto applet = start(flags, &word);
        ASSERT_NE(applet, nullptr);
        EXPECT_EQ(word, FG_OK);
        // The list first; after it only design parameters the applet reaches by name.
        const std::vector<std::string> names = board().namesLookedUp();
        ASSERT_GE(names.size(), definition().registers.size());
        for (std::size_t slot = 0; slot < definition().registers.size(); ++slot)
            ASSERT_EQ(names[slot], definition().registers[slot].name) << slot;
        for (std::size_t k = definition().registers.size(); k < names.size(); ++k) {
            for (const tarv::kit::RegisterRow& row : definition().registers)
                EXPECT_NE(names[k], row.name) << "a listed register looked up again at " << k;
        }
    }
}

// Catches the hardware-applet file chosen by the value of the variable instead of its presence: with the
// variable present (any value) the applet is the file in the working directory, without it the embedded
// image. The file has one register more than the image; direct register access shows which was loaded.
TEST_P(StartUp, HardwareAppletFileWhenTheVariableIsPresent) {
    constexpr char kForceExternalHap[] = "__TARV_FORCE_EXTERNAL_HAP";
    constexpr char kExtraRegister[] = "Zz_HapFileOnly_Register";
    ScratchDir dir;
    dir.write(definition().hardwareAppletFile,
              readFile(under().imagePath) + "register " + kExtraRegister + " id=999999 width=8 access=rw\n");
    ScopedWorkingDirectory cwd(dir.path());
    ScopedEnvironment dra("TARV_ENABLE_DRA", "1");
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

// Catches a default missing, reordered or written with another value, a port left out, and writes the
// start-up makes beyond the defaults: every written register cell of every port after Std_entry.
TEST_P(StartUp, RegisterStateMatchesGolden) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    expectGolden(under(), "startup_registers.txt", board().dumpWritten(applet->board()));
}

// Catches defaults that run although the flags ask to skip them, and post-tree steps that write more or
// other registers than before: the writes after the last register look-up are the post-tree start-up's.
TEST_P(StartUp, NoDefaultsWritesMatchGolden) {
    if (under().noDefaultsFlags == 0) GTEST_SKIP() << definition().typeName << " always applies its defaults";
    const auto bare = start(under().noDefaultsFlags);
    ASSERT_NE(bare, nullptr);
    const std::vector<TraceEntry> trace = board().trace();
    std::size_t lastLookup = 0;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].function == PELCORE5_FN_GET_PARAMETER_ID_BY_NAME) lastLookup = i;
    }
    std::string lines;
    for (std::size_t i = lastLookup + 1; i < trace.size(); ++i) {
        if (trace[i].isSet()) lines += trace[i].line + "\n";
    }
    expectGolden(under(), "startup_bit0_writes.txt", lines);
}

// Sets one default row on a port through the export, in the row's form.
std::int32_t applyDefault(Applet& applet, const tarv::kit::DefaultRow& row, std::int32_t port) {
    return row.form == tarv::kit::ValueForm::Double ? applet.set(row.id, row.real, port)
                                                    : applet.set(row.id, row.int32, port);
}

// Catches a default written beside its handler (a register the handler would not write, or another value)
// and a default row its handler refuses: the defaults set through the export on an applet started without
// them leave the registers as the start-up with defaults does.
TEST_P(StartUp, DefaultsAreTheirHandlersCalls) {
    if (under().noDefaultsFlags == 0) GTEST_SKIP() << definition().typeName << " always applies its defaults";
    std::string withDefaults;
    {
        const auto applet = start();
        ASSERT_NE(applet, nullptr);
        withDefaults = board().dumpWritten(applet->board());
    }
    board().reset();
    const auto bare = start(under().noDefaultsFlags);
    ASSERT_NE(bare, nullptr);
    for (std::int32_t port = 0; port < definition().portCount; ++port) {
        for (const tarv::kit::DefaultRow& row : definition().defaults) {
            if (unserved(under(), row.id)) continue;  // refused with -12 by both start-ups alike
            EXPECT_EQ(applyDefault(*bare, row, port), 0) << row.id << " port " << port;
        }
    }
    EXPECT_EQ(board().dumpWritten(bare->board()), withDefaults);
}

CONFORMANCE_INSTANTIATE(StartUp);

}  // namespace
}  // namespace conformance
