// Scaling over N applet objects on N boards (N = 1, 4, 16), each figure the median of a few rounds:
// - start-up: N objects started one after the other and kept until all are up, time per object (flat
//   when start-up grows linearly), beside N direct handles with the start-up's SDK calls;
// - writes: N threads, each writing the register-backed parameter of its own object, time per write as
//   each thread sees it (flat when writes scale), beside N threads replaying the write's SDK calls on
//   their own direct handles (the stand-in serialises its calls under one lock: its floor need not scale).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "bench_world.h"
#include "tarv/abi/errors.h"

namespace tarv_bench {
namespace {

using tarv::host::Applet;
using Clock = std::chrono::steady_clock;

constexpr int kCounts[] = {1, 4, 16};
constexpr int kRounds = 5;
constexpr int kWritesPerThread = 20000;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double nanosecondsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::nano>(Clock::now() - begin).count();
}

// Runs body(k) on n threads released together; the wall time from the release to the last end.
template <typename Body>
double parallelNanoseconds(int n, Body body) {
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int k = 0; k < n; ++k) {
        threads.emplace_back([&, k] {
            ready.fetch_add(1);
            while (!go.load()) std::this_thread::yield();
            body(k);
        });
    }
    while (ready.load() < n) std::this_thread::yield();
    const Clock::time_point begin = Clock::now();
    go.store(true);
    for (std::thread& t : threads) t.join();
    return nanosecondsSince(begin);
}

void startUp(int n, std::vector<Figure>& out) {
    std::vector<double> applet, floor;
    const Replay replay = record([] { start(0); });
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<Applet>> objects;
        Clock::time_point begin = Clock::now();
        for (int k = 0; k < n; ++k) objects.push_back(start(0, k));
        applet.push_back(nanosecondsSince(begin) / n);
        if (std::count(objects.begin(), objects.end(), nullptr) > 0)
            throw std::runtime_error("Std_entry failed");
        objects.clear();

        std::vector<Replay> replays(static_cast<std::size_t>(n), replay);
        std::vector<std::unique_ptr<DirectHandle>> handles;
        begin = Clock::now();
        for (int k = 0; k < n; ++k) {
            handles.push_back(std::make_unique<DirectHandle>(replay.initFlags(), k));
            replays[static_cast<std::size_t>(k)].run(*world().sdk, handles.back()->sdk);
        }
        floor.push_back(nanosecondsSince(begin) / n);
    }
    const std::string name = "Scaling.StartUp.N" + std::to_string(n);
    out.push_back({name + "/applet", median(applet), "ns", "per object"});
    out.push_back(
        {name + "/floor", median(floor), "ns", std::to_string(replay.size() + 1) + " SDK calls each"});
}

void writes(int n, std::vector<Figure>& out) {
    const std::int32_t id = writeId();
    std::vector<std::unique_ptr<Applet>> objects;
    for (int k = 0; k < n; ++k) objects.push_back(start(0, k));
    Replay even = record([&] { objects[0]->set(id, 0, kPort); });
    Replay odd = record([&] { objects[0]->set(id, 1, kPort); });
    std::vector<std::unique_ptr<DirectHandle>> handles;
    for (int k = 0; k < n; ++k) handles.push_back(std::make_unique<DirectHandle>(0, k));
    for (Replay* replay : {&even, &odd}) {
        const std::string difference = replayDifference(*replay, *replay, handles[0]->sdk);
        if (!difference.empty()) throw std::runtime_error("the write's floor: " + difference);
    }
    std::vector<double> applet, floor;
    std::atomic<int> failures{0};
    for (int round = 0; round < kRounds; ++round) {
        applet.push_back(parallelNanoseconds(n,
                                             [&](int k) {
                                                 for (int i = 0; i < kWritesPerThread; ++i) {
                                                     if (objects[static_cast<std::size_t>(k)]->set(
                                                             id, i % 2, kPort) != FG_OK)
                                                         failures.fetch_add(1);
                                                 }
                                             }) /
                         kWritesPerThread);
        floor.push_back(parallelNanoseconds(
                            n,
                            [&](int k) {
                                // Each thread its own copies of the calls (a replay keeps its values).
                                Replay calls[2] = {even, odd};
                                for (int i = 0; i < kWritesPerThread; ++i)
                                    calls[i % 2].run(*world().sdk, handles[static_cast<std::size_t>(k)]->sdk);
                            }) /
                        kWritesPerThread);
    }
    if (failures.load() > 0) throw std::runtime_error("a parallel write failed");
    const std::string name = "Scaling.Write.Threads" + std::to_string(n);
    out.push_back({name + "/applet", median(applet), "ns", "per write per thread"});
    out.push_back(
        {name + "/floor", median(floor), "ns", std::to_string(even.size()) + " SDK calls per write"});
}

}  // namespace

std::vector<Figure> scalingFigures() {
    world().board->enableTrace(false);
    std::vector<Figure> out;
    for (const int n : kCounts) startUp(n, out);
    for (const int n : kCounts) writes(n, out);
    return out;
}

}  // namespace tarv_bench
