// What every figure of an applet's benchmark program shares: the applet library, the simulated board's
// controls, the SDK's functions, the hardware-applet image and a scratch folder; objects started on
// board tokens, SDK handles made directly (the floors), and recording and checking replays.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk_replay.h"
#include "tarv/abi/zolbin.h"
#include "tarv/host/applet.h"
#include "tarv/host/applet_library.h"
#include "tarv/host/simulated_board.h"

namespace tarv_bench {

#define TARV_BENCH_TEXT(x) TARV_BENCH_TEXT_OF(x)
#define TARV_BENCH_TEXT_OF(x) #x

constexpr std::int32_t kPort = TARV_BENCH_PORT;
constexpr std::int32_t kSkipDefaults = 1;
// Board tokens: token k selects the k-th simulated board (0 is the host's default board).
constexpr int kBoards = 16;

struct World {
    std::shared_ptr<tarv::host::AppletLibrary> library;
    std::unique_ptr<tarv::host::SimulatedBoard> board;
    std::unique_ptr<Sdk> sdk;
    std::string image;
    std::string scratch;  // a folder of this run's files, removed at exit
    World();              // loads the library, attaches to the board, reads the image, makes the folder
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
};

World& world();
void* boardToken(int k);

// An applet object on board k (null when Std_entry answers null).
std::unique_ptr<tarv::host::Applet> start(std::int32_t flags, int board = 0);
// The flags of objects that are only freed: without the defaults where the applet allows it.
std::int32_t freeFlags();

// The SDK calls `operation` makes, recorded with the trace on (off again afterwards).
Replay record(const std::function<void()>& operation);

// Runs `replay` once on `handle` with the trace on; empty when it made exactly the calls of `recorded`,
// else what differs.
std::string replayDifference(const Replay& recorded, Replay& replay, SdkHandle* handle);
// The same for a figure: skipped with the difference (it would not be the applet's floor) unless equal.
bool replayMatches(benchmark::State& state, const Replay& recorded, Replay& replay, SdkHandle* handle);
inline bool replayMatches(benchmark::State& state, Replay& replay, SdkHandle* handle) {
    return replayMatches(state, replay, replay, handle);
}

// An SDK handle over the image on board k, as Std_entry makes it, without the applet.
struct DirectHandle {
    HardwareApplet* applet = nullptr;
    SdkHandle* sdk = nullptr;
    explicit DirectHandle(std::int32_t flags = 0, int board = 0);
    ~DirectHandle();
    DirectHandle(const DirectHandle&) = delete;
    DirectHandle& operator=(const DirectHandle&) = delete;
};

// The id of the register-backed parameter the write and read figures use (TARV_BENCH_WRITE), as the
// applet's registry gives it (the applet's own parameters included).
std::int32_t writeId();

// A figure measured without Google Benchmark: a value (nanoseconds or bytes) of the applet, or of the
// floor when the name ends in "/floor".
struct Figure {
    std::string name;
    double value = 0;
    const char* unit = "ns";
    std::string note;
};
// Writes figures as {"figures": [{"name", "value", "unit", "note"}, ...]}; false when the file fails.
bool writeFigures(const std::string& path, const std::vector<Figure>& figures);

// Scaling over N objects on N boards (N = 1, 4, 16): start-up time and parallel writes, timed.
std::vector<Figure> scalingFigures();
// Memory: per object, by number of objects, and over `cycles` start/free cycles.
std::vector<Figure> memoryFigures(int cycles);

}  // namespace tarv_bench
