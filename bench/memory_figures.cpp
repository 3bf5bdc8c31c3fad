// Memory, measured, never estimated: the allocator's own count of bytes in use (mallinfo2: the arenas'
// chunks in use and the mapped ones) and the resident set (/proc/self/statm).
// - Per object: N objects started on N boards (N = 1, 4, 16) and kept, the growth divided by N, beside N
//   direct SDK handles (the stand-in's handle and the loaded hardware applet, which an object holds too).
//   The boards are made first (the simulated hardware is not the host's memory), one object is started
//   and freed first (what the libraries make once), and freed memory is given back to the system before
//   each measurement, so that the resident growth is the objects'.
// - Lifecycle: start/free cycles of one object with its defaults; bytes in use, the allocator's heap and the
//   resident set after 100 cycles and after the last, nothing given back in between. Beside it as many direct
//   SDK handles made and freed, measured the same way: the stand-ins' own start-up makes and frees thousands
//   of blocks per handle, and where the allocator places them wanders from cycle to cycle, so the resident
//   set moves by some KiB with no memory kept; the floor shows how far it moves without the applet. Each runs
//   in a process of its own forked from the same state.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "bench_world.h"

namespace tarv_bench {
namespace {

using tarv::host::Applet;

constexpr int kCounts[] = {1, 4, 16};
constexpr int kLifecycleMark = 100;
constexpr int kLateMark = 1000;

struct Usage {
    double inUse = 0;     // bytes the allocator has handed out
    double resident = 0;  // bytes of the process in memory
    double heap = 0;      // bytes the allocator holds from the system: its heap and its mapped chunks
};

Usage usage() {
    const struct mallinfo2 m = mallinfo2();
    long size = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return {static_cast<double>(m.uordblks + m.hblkhd), static_cast<double>(resident * sysconf(_SC_PAGESIZE)),
            static_cast<double>(m.arena + m.hblkhd)};
}

std::string kib(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f KiB", bytes / 1024);
    return text;
}

// The growth per item of making n items with make(k), kept until measured.
template <typename Make>
Usage perItem(int n, Make make) {
    malloc_trim(0);
    const Usage before = usage();
    std::vector<decltype(make(0))> items;
    for (int k = 0; k < n; ++k) items.push_back(make(k));
    const Usage after = usage();
    for (const auto& item : items) {
        if (item == nullptr) throw std::runtime_error("an object or handle was not made");
    }
    items.clear();
    return {(after.inUse - before.inUse) / n, (after.resident - before.resident) / n};
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", value);
    return text;
}

// The bytes in use and the resident set after 100 cycles of `cycle` and after `cycles`, and the time the
// cycles took.
struct Cycles {
    Usage mark, late, last;  // after 100, after 1000 (or the last), after the last
    double seconds = 0;
};

template <typename Cycle>
Cycles runCycles(int cycles, Cycle cycle) {
    Cycles out;
    out.mark = usage();  // the measurement's own code and buffers paged in before the mark
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 1; i <= cycles; ++i) {
        cycle(i);
        if (i == kLifecycleMark) out.mark = usage();
        if (i == kLateMark) out.late = usage();
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    out.last = usage();
    if (cycles < kLateMark) out.late = out.last;
    return out;
}

// runCycles in a child process forked from this one, so that the applet's cycles and the floor's start from
// the same heap and neither runs in pages the other touched first.
template <typename Cycle>
Cycles runApart(int cycles, Cycle cycle) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(channel[0]);
        int code = 1;
        try {
            const Cycles result = runCycles(cycles, cycle);
            if (write(channel[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result)) code = 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        _exit(code);
    }
    close(channel[1]);
    Cycles result;
    const bool received = read(channel[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the lifecycle cycles failed in their process");
    return result;
}

void lifecycle(int cycles, std::vector<Figure>& out) {
    const Cycles applet = runApart(cycles, [](int i) {
        if (start(0) == nullptr) throw std::runtime_error("Std_entry failed in cycle " + std::to_string(i));
    });
    // The SDK's handles alone, made and freed as often: how much the resident set and the bytes in use move
    // without the applet.
    const Cycles floor = runApart(cycles, [](int) { DirectHandle(0, 0); });
    const std::string count = std::to_string(cycles);
    const auto fromLate = [](const Cycles& c) {
        return "from cycle 1000: " + kib(c.last.resident - c.late.resident);
    };
    out.push_back({"Lifecycle.After100.Resident", applet.mark.resident, "B", ""});
    out.push_back({"Lifecycle.After" + count + ".Resident", applet.last.resident, "B",
                   count + " cycles with defaults in " + seconds(applet.seconds)});
    out.push_back({"Lifecycle.Growth.Resident/applet", applet.last.resident - applet.mark.resident, "B",
                   fromLate(applet)});
    out.push_back({"Lifecycle.Growth.Resident/floor", floor.last.resident - floor.mark.resident, "B",
                   "floor " + fromLate(floor)});
    out.push_back({"Lifecycle.Growth.Heap/applet", applet.last.heap - applet.mark.heap, "B",
                   "heap after 100: " + kib(applet.mark.heap)});
    out.push_back({"Lifecycle.Growth.Heap/floor", floor.last.heap - floor.mark.heap, "B",
                   "floor heap after 100: " + kib(floor.mark.heap)});
    out.push_back({"Lifecycle.Growth.InUse/applet", applet.last.inUse - applet.mark.inUse, "B",
                   "in use after 100: " + kib(applet.mark.inUse)});
    out.push_back({"Lifecycle.Growth.InUse/floor", floor.last.inUse - floor.mark.inUse, "B",
                   "floor: " + count + " direct handles"});
}

}  // namespace

std::vector<Figure> memoryFigures(int cycles) {
    world().board->enableTrace(false);
    std::vector<Figure> out;
    if (cycles >= kLifecycleMark) lifecycle(cycles, out);
    for (int k = 0; k < kBoards; ++k) DirectHandle(0, k);
    start(0);
    for (const int n : kCounts) {
        const Usage applet = perItem(n, [](int k) { return start(0, k); });
        const Usage floor = perItem(n, [](int k) { return std::make_unique<DirectHandle>(0, k); });
        const std::string name = "Memory.PerObject.N" + std::to_string(n);
        out.push_back({name + "/applet", applet.inUse, "B", "resident " + kib(applet.resident)});
        out.push_back({name + "/floor", floor.inUse, "B", "floor resident " + kib(floor.resident)});
    }
    return out;
}

}  // namespace tarv_bench
