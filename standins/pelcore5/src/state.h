// Process-wide state of the SDK stand-in: the simulated boards (made on first use per board handle),
// the SDK handles over them, the trace and the test controls. One mutex serialises every call.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "coefficients.h"
#include "controls.h"
#include "parameter_tree.h"
#include "register_file.h"
#include "tarv/abi/sdk_functions.h"
#include "trace.h"

namespace pelcore5 {

constexpr int32_t kPortCount = 4;
constexpr int32_t kTimeoutStart = 1000000;
constexpr int32_t kApcStopTimeoutStart = 5;
constexpr int32_t kShadingLineWidth = 16384;
constexpr int32_t kAppletId = 0x5A01;

struct Acquisition {
    bool started = false;
    uint64_t limit = 0;  // 0: until stopped
    int64_t last = 0;
};

struct Board {
    RegisterFile registers;
    int32_t liveHandles = 0;
    std::array<uint64_t, kDmaCount> timeout{};
    std::array<uint64_t, kDmaCount> apcStopTimeout{};
    std::array<Acquisition, kDmaCount> acquisition{};
    CoefficientLoads coefficients;

    Board() {
        timeout.fill(kTimeoutStart);
        apcStopTimeout.fill(kApcStopTimeoutStart);
    }
};

struct ShadingSim {
    int32_t port;
    bool accessed = false;
};

struct State {
    std::mutex mutex;
    std::unordered_map<const void*, std::unique_ptr<Board>> boards;
    const void* latestBoard = nullptr;
    std::atomic<int32_t> lastCreationError{0};
    std::atomic<int32_t> liveHandles{0};
    Trace trace;
    Controls controls;
    std::vector<Pelcore5SimSpot> coefficientSpots;  // what coefficient loads keep of each file

    // The board of a board handle; null selects the board of the latest handle. Null when unknown.
    Board* findBoard(const void* key);
};

State& state();

}  // namespace pelcore5

// The SDK handle the applets hold (opaque to them).
struct SdkHandle {
    static constexpr uint64_t kMagic = 0x35455243'4C45505FULL;
    uint64_t magic = kMagic;
    pelcore5::Board* board = nullptr;
    const void* boardKey = nullptr;
    std::atomic<int32_t> lastError{0};
    std::array<std::unique_ptr<pelcore5::ParameterTree>, pelcore5::kPortCount> trees;
    std::vector<std::unique_ptr<pelcore5::ShadingSim>> shadings;
};

namespace pelcore5 {

inline bool valid(const SdkHandle* sdk) {
    return sdk != nullptr && sdk->magic == SdkHandle::kMagic;
}

// The operations behind the exports. Each takes the state lock itself and records one trace entry.
SdkHandle* initHandle(int32_t function, const char* file, void* board, void* applet, int32_t flags);
int32_t freeGrabber(SdkHandle* sdk);
int32_t lastErrorNumber(SdkHandle* sdk);
int32_t parameterIdByName(SdkHandle* sdk, const char* name);
int32_t setParameter(int32_t function, SdkHandle* sdk, int32_t id, const void* value, int32_t dma,
                     int32_t type);
int32_t getParameter(int32_t function, SdkHandle* sdk, int32_t id, void* value, int32_t dma, int32_t type);
// The value type a call without one uses for a parameter (its natural width and kind).
int32_t naturalType(SdkHandle* sdk, int32_t id);
ParameterNode* parameterInfo(SdkHandle* sdk, int32_t port);
int32_t saveConfig(SdkHandle* sdk, const char* file);
int32_t loadConfig(SdkHandle* sdk, const char* file);

int32_t appletId(SdkHandle* sdk, uint64_t value);
int32_t acquire(int32_t function, SdkHandle* sdk, int32_t dma, uint64_t count, int32_t flags,
                uint64_t memory);
int32_t stopAcquire(int32_t function, SdkHandle* sdk, int32_t dma, uint64_t memory, int32_t flags);
int64_t lastPicNumber(SdkHandle* sdk, int32_t dma, uint64_t memory);
int64_t lastPicNumberBlocking(SdkHandle* sdk, uint64_t number, int32_t dma, int32_t timeout, uint64_t memory);
int64_t statusEx(SdkHandle* sdk, int32_t param, uint64_t data, int32_t dma, uint64_t memory);

void* allocShading(SdkHandle* sdk, int32_t set, int32_t port, int32_t reserved);
// Every shading call after Fg_AllocShading: checks the access and records one entry.
int32_t shadingCall(int32_t function, SdkHandle* sdk, void* access, int32_t x, int32_t channel, double value);

}  // namespace pelcore5
