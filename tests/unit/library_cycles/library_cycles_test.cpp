// A host that loads a library of the build, uses it and unloads it, again and again in one process, keeps
// running: each load after the first takes no thread-local-storage index and leaves no heap behind. The
// libraries come in the order that lets each one be loaded here first (a library loaded once stays
// loaded on Windows, and with it what it imports).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "applet_cycle.h"
#include "process_figures.h"
#include "tarv/platform/platform.h"
#include "tarv/test_support/build_paths.h"

namespace library_cycles {
namespace {

struct CycledLibrary {
    const char* name;
    const char* path;  // the build's file
    bool applet;       // an applet is started and freed while loaded; a stand-in is only loaded
};

void PrintTo(const CycledLibrary& library, std::ostream* os) {
    *os << library.name;
}

constexpr int kCycles = 30;

// Loads the library (an applet: starts and frees an object on no board), unloads it.
void cycle(const CycledLibrary& library) {
    if (library.applet) {
        EXPECT_EQ(appletCycle(library.path), "");
        return;
    }
    void* module = tarv::platform::loadLibrary(library.path);
    ASSERT_NE(module, nullptr) << tarv::platform::lastLoaderError();
    tarv::platform::unloadLibrary(module);
}

class LibraryCycles : public ::testing::TestWithParam<CycledLibrary> {};

// Catches a library that takes a TLS index or heap per load (the runtime linked into a Windows DLL), and
// a start and free that leave heap behind. The figures are read from the end of a first cycle on: on
// Windows the first load takes the TLS index and runtime blocks a library then keeps until the process
// ends.
TEST_P(LibraryCycles, LoadUseUnloadStaysFlat) {
    const CycledLibrary& library = GetParam();
    ASSERT_FALSE(libraryLoaded(library.path))
        << "loaded before its first cycle: an unload would not unload it";
    if (library.applet) {
        ASSERT_EQ(turnSdkTraceOff(), "");
    }
    cycle(library);
    if (HasFailure()) return;
    const ProcessFigures before = processFigures();
    for (int i = 0; i < kCycles && !HasFailure(); ++i) cycle(library);
    const ProcessFigures after = processFigures();
    EXPECT_EQ(whatGrew(before, after), "");
}

// Each library before any that imports it: zolbin, tarv_hw, gatrix, then the SDK (which imports zolbin
// and gatrix), then applets (which import zolbin and tarv_hw and load the SDK).
const CycledLibrary kLibraries[] = {
#include "cycled_libraries.inc"
};

INSTANTIATE_TEST_SUITE_P(BuildLibraries, LibraryCycles, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<CycledLibrary>& info) { return info.param.name; });

}  // namespace
}  // namespace library_cycles
