/*
 * Measures the process on Linux through pthread keys, glibc mallinfo2 and /proc/self, and checks
 * whether a shared library is already loaded without loading it.
 */
#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "process_figures.h"

namespace library_cycles {

ProcessFigures processFigures() {
    ProcessFigures figures;
    pthread_key_t key{};
    // The key just created is the next free index; deleting it at once leaves the count unchanged.
    if (pthread_key_create(&key, nullptr) == 0) {
        figures.nextTlsIndex = key;
        pthread_key_delete(key);
    }
    const struct mallinfo2 heap = mallinfo2();
    figures.heapBytes = heap.uordblks + heap.hblkhd;
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    if (statm >> size >> resident)
        figures.residentBytes = resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    std::error_code error;
    for (std::filesystem::directory_iterator fd("/proc/self/fd", error), end; !error && fd != end;
         fd.increment(error))
        ++figures.handles;
    return figures;
}

bool libraryLoaded(const char* fileName) {
    // With RTLD_NOLOAD, dlopen returns null instead of loading; a hit adds a reference, which
    // dlclose drops.
    void* module = dlopen(fileName, RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr) return false;
    dlclose(module);
    return true;
}

}  // namespace library_cycles
