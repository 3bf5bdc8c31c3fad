/*
 * Takes the Windows readings of the process figures. It probes the next TLS index by allocating a
 * slot and freeing it at once. It sums the busy blocks over a locked walk of every process heap.
 * It asks the process for its working set and its handle count. If the memory query or the handle
 * query fails, that figure stays at zero.
 */
#include <windows.h>
// after windows.h
#include <psapi.h>

#include <vector>

#include "process_figures.h"

namespace library_cycles {
namespace {

// Busy blocks of every heap of the process (the C runtime's heap among them).
std::uint64_t heapBytesInUse() {
    // GetProcessHeaps answers the total number of heaps even when the buffer is too small, so 64
    // slots are tried first, and the call is repeated with exactly that many when more exist.
    std::vector<HANDLE> heaps(64);
    DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    if (count > heaps.size()) {
        heaps.resize(count);
        count = GetProcessHeaps(count, heaps.data());
    }
    std::uint64_t total = 0;
    // The size check guards against the second call reporting still more heaps than the resized
    // buffer holds.
    for (DWORD i = 0; i < count && i < heaps.size(); ++i) {
        // The lock stops other threads from changing the heap during the walk; a heap that cannot
        // be locked is left out of the total.
        if (!HeapLock(heaps[i])) continue;
        // A zeroed entry, with a null data pointer, makes HeapWalk start from the heap's first
        // block.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry))
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) total += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

}  // namespace

ProcessFigures processFigures() {
    ProcessFigures figures;
    const DWORD index = TlsAlloc();
    figures.nextTlsIndex = index;
    // The slot is freed at once so that probing does not itself move the next index. When TlsAlloc
    // fails, TLS_OUT_OF_INDEXES is kept as the figure.
    if (index != TLS_OUT_OF_INDEXES) TlsFree(index);
    figures.heapBytes = heapBytesInUse();
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        figures.residentBytes = counters.WorkingSetSize;
    DWORD handles = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &handles)) figures.handles = handles;
    return figures;
}

bool libraryLoaded(const char* fileName) {
    return GetModuleHandleA(fileName) != nullptr;
}

}  // namespace library_cycles
