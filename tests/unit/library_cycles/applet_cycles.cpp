// applet_cycles <applet library> <cycles>: in one process, loads the applet library, starts and frees an
// applet object on no board and unloads the library, <cycles> times. Prints the process's figures every
// 1,000 cycles. Exits with 0 only when the SDK library is loaded with the applet library (before any
// start-up asks for it), every cycle started and freed its object, and, from the first cycle on, the
// next TLS index stayed the same, the heap grew by less than 256 KiB and no handle was added.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "applet_cycle.h"
#include "process_figures.h"
#include "tarv/host/applet_library.h"
#include "tarv/platform/platform.h"

namespace {

void print(long cycles, const library_cycles::ProcessFigures& figures) {
    std::printf("after %6ld cycles: next TLS index %lu, heap %llu bytes, resident %llu KiB, %lu handles\n",
                cycles, figures.nextTlsIndex, static_cast<unsigned long long>(figures.heapBytes),
                static_cast<unsigned long long>(figures.residentBytes / 1024), figures.handles);
    std::fflush(stdout);
}

// Loads the applet library without starting an object: the SDK library must be loaded with it.
bool sdkLoadedWithAppletLibrary(const char* path) {
    std::string error;
    auto library = tarv::host::AppletLibrary::load(path, &error);
    if (!library) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    if (!library_cycles::libraryLoaded(tarv::platform::kSdkLibraryName)) {
        std::fprintf(stderr, "the SDK library is not loaded with the applet library\n");
        return false;
    }
    return true;
}

bool cycle(const char* path, long number) {
    const std::string failure = library_cycles::appletCycle(path);
    if (failure.empty()) return true;
    std::fprintf(stderr, "cycle %ld: %s\n", number, failure.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: applet_cycles <applet library> <cycles>\n");
        return 2;
    }
    const char* path = argv[1];
    const long cycles = std::strtol(argv[2], nullptr, 10);
    if (library_cycles::libraryLoaded(tarv::platform::kSdkLibraryName)) {
        std::fprintf(stderr, "the SDK library is loaded before the first cycle\n");
        return 1;
    }
    if (cycles < 1 || !sdkLoadedWithAppletLibrary(path)) return 1;
    const std::string traceOff = library_cycles::turnSdkTraceOff();
    if (!traceOff.empty()) {
        std::fprintf(stderr, "%s\n", traceOff.c_str());
        return 1;
    }
    if (!cycle(path, 1)) return 1;
    const library_cycles::ProcessFigures first = library_cycles::processFigures();
    print(1, first);
    library_cycles::ProcessFigures last = first;
    for (long done = 2; done <= cycles; ++done) {
        if (!cycle(path, done)) return 1;
        if (done % 1000 == 0 || done == cycles) {
            last = library_cycles::processFigures();
            print(done, last);
        }
    }
    const std::string grew = library_cycles::whatGrew(first, last);
    if (grew.empty()) return 0;
    std::fprintf(stderr, "after the first cycle, %s\n", grew.c_str());
    return 1;
}
