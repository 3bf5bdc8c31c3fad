/*
 * Runs one load, start and free of an applet library, and turns off the simulated board's call
 * trace; each function returns an empty string on success or the text of the first failing step.
 */
#include "applet_cycle.h"

#include <cstdint>

#include "tarv/host/applet.h"
#include "tarv/host/applet_library.h"
#include "tarv/host/simulated_board.h"

namespace library_cycles {

std::string appletCycle(const char* path) {
    std::string error;
    auto library = tarv::host::AppletLibrary::load(path, &error);
    if (!library) return error;
    // Only this address is handed over as the board.
    static char board;
    int32_t errorWord = 0;
    auto applet = tarv::host::Applet::start(library, &board, 0, &errorWord);
    if (!applet) return "Std_entry answered null, error word " + std::to_string(errorWord);
    const int32_t freed = applet->free();
    if (freed != 0) return "Fg_FreeGrabber answered " + std::to_string(freed);
    return "";
}

std::string turnSdkTraceOff() {
    std::string error;
    auto board = tarv::host::SimulatedBoard::attach(&error);
    if (!board) return error;
    board->enableTrace(false);
    board->clearTrace();
    return "";
}

}  // namespace library_cycles
