// What a process holds, read the same way before and after a run of library loads: the thread-local
// storage index the next allocation would get, the bytes its heaps hand out, its resident memory and its
// open handles.
#pragma once

#include <cstdint>
#include <string>

namespace library_cycles {

struct ProcessFigures {
    // Windows: the index TlsAlloc answers next; Linux: the key pthread_key_create answers next.
    unsigned long nextTlsIndex = 0;
    // Bytes in blocks the heaps have handed out and not taken back.
    std::uint64_t heapBytes = 0;
    // The process's working set (Windows) or resident set (Linux).
    std::uint64_t residentBytes = 0;
    // Open handles (Windows) or file descriptors (Linux).
    unsigned long handles = 0;
};

ProcessFigures processFigures();

// Empty when, from `before` to `after`, the next TLS index stayed the same, the heap grew by less than
// 256 KiB and no handle was added; otherwise what grew.
std::string whatGrew(const ProcessFigures& before, const ProcessFigures& after);

// Whether the library of that file name is loaded in this process now (without loading it).
bool libraryLoaded(const char* fileName);

}  // namespace library_cycles
