// One cycle of a host with an applet: load the library, start an applet object on no board, free it,
// unload the library.
#pragma once

#include <string>

namespace library_cycles {

// Empty when every step succeeded; otherwise what failed.
std::string appletCycle(const char* path);

// The SDK stand-in records every call for the tests that read the record back, for as long as it stays
// loaded; a host that never reads it turns it off, or the record grows with every applet start. Empty
// when done; otherwise what failed.
std::string turnSdkTraceOff();

}  // namespace library_cycles
