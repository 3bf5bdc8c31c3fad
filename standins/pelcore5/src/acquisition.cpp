// Acquisition, picture numbers, status and shading of the simulated board. Acquisition is per DMA index;
// while started, every picture-number query sees one more picture, up to the requested count.
#include <algorithm>
#include <mutex>

#include "state.h"
#include "tarv/abi/errors.h"

namespace pelcore5 {
namespace {

// Typed int64_t so that the blocking lambda's two returns, this constant and a.last, deduce the
// same return type.
constexpr int64_t kTimeoutError = PELCORE5_SIM_ERR_TIMEOUT;

// Runs one call under the state lock with its trace entry; `body` returns the result.
template <typename Body>
auto traced(int32_t function, SdkHandle* sdk, int32_t dma, uint64_t argument, Body body) {
    State& s = state();
    // The lock covers the body and the trace entry together, so the trace order matches the order
    // in which calls took effect.
    std::lock_guard<std::mutex> lock(s.mutex);
    const bool ok = valid(sdk);
    // An invalid handle or a DMA index outside 0..kDmaCount-1 leaves acquisition null. The body
    // then never runs and the call answers FG_ERR_INVALID_PARAMETER. Calls passing DMA 0 fail only
    // on an invalid handle.
    Acquisition* acquisition = ok && dma >= 0 && dma < kDmaCount ? &sdk->board->acquisition[dma] : nullptr;
    using Result = decltype(body(*acquisition));
    const Result result = acquisition ? body(*acquisition) : Result{FG_ERR_INVALID_PARAMETER};
    // Only negative results count as errors, so a positive picture number still leaves lastError
    // at FG_OK.
    if (ok) sdk->lastError = result < 0 ? static_cast<int32_t>(result) : FG_OK;
    if (s.trace.enabled()) {
        Pelcore5SimTraceEntry e{};
        e.function = function;
        e.board = ok ? sdk->boardKey : nullptr;
        e.dmaIndex = dma;
        e.argument1 = argument;
        e.result = result;
        s.trace.add(e);
    }
    return result;
}

}  // namespace

int32_t appletId(SdkHandle* sdk, uint64_t value) {
    return traced(PELCORE5_FN_GET_APPLET_ID, sdk, 0, value, [](Acquisition&) { return kAppletId; });
}

int32_t acquire(int32_t function, SdkHandle* sdk, int32_t dma, uint64_t count, int32_t, uint64_t) {
    return traced(function, sdk, dma, count, [count](Acquisition& a) {
        // A started index refuses a second start. A new start replaces the whole record: count 5
        // gives limit 5, a count with all bits set reads as -1 and gives limit 0 (no limit), and
        // last restarts at 0.
        if (a.started) return static_cast<int32_t>(FG_ERR_NOT_AVAILABLE);
        // A count of 0 or with the sign bit set (the "infinite" constant) runs until stopped.
        a = Acquisition{true, static_cast<int64_t>(count) > 0 ? count : 0, 0};
        return static_cast<int32_t>(FG_OK);
    });
}

int32_t stopAcquire(int32_t function, SdkHandle* sdk, int32_t dma, uint64_t memory, int32_t) {
    return traced(function, sdk, dma, memory, [](Acquisition& a) {
        // Stopping succeeds whether started or not, and keeps last, so later queries still see the
        // count reached.
        a.started = false;
        return static_cast<int32_t>(FG_OK);
    });
}

int64_t lastPicNumber(SdkHandle* sdk, int32_t dma, uint64_t memory) {
    return traced(PELCORE5_FN_GET_LAST_PIC_NUMBER_EX, sdk, dma, memory, [](Acquisition& a) {
        // While started, each query advances by one until the limit is reached. With limit 3,
        // successive queries answer 1, 2, 3, 3.
        if (a.started && (a.limit == 0 || static_cast<uint64_t>(a.last) < a.limit)) ++a.last;
        return a.last;
    });
}

int64_t lastPicNumberBlocking(SdkHandle* sdk, uint64_t number, int32_t dma, int32_t, uint64_t) {
    return traced(PELCORE5_FN_GET_LAST_PIC_NUMBER_BLOCKING_EX, sdk, dma, number, [number](Acquisition& a) {
        const bool reachable = static_cast<int64_t>(number) >= 0 && (a.limit == 0 || number <= a.limit);
        // A picture already reached answers at once with the latest number, which may be past the
        // one asked for. Otherwise, when running and within the limit, last jumps straight to the
        // number. With last 2 and limit 10, asking 1 gives 2, asking 5 gives 5, and asking 12
        // gives the timeout. A number with the sign bit set always times out unless already
        // passed.
        if (static_cast<int64_t>(number) <= a.last && static_cast<int64_t>(number) >= 0) return a.last;
        if (!a.started || !reachable) return kTimeoutError;
        a.last = static_cast<int64_t>(number);
        return a.last;
    });
}

// The status parameter is only traced. The answer is last, which this query does not advance.
int64_t statusEx(SdkHandle* sdk, int32_t param, uint64_t, int32_t dma, uint64_t) {
    // Every status query answers the number of pictures transferred so far.
    return traced(PELCORE5_FN_GET_STATUS_EX, sdk, dma, static_cast<uint32_t>(param),
                  [](Acquisition& a) { return a.last; });
}

void* allocShading(SdkHandle* sdk, int32_t, int32_t port, int32_t) {
    void* access = nullptr;
    // The traced result is dropped. access stays null unless the body ran and the port was valid,
    // so an invalid handle also yields null.
    traced(PELCORE5_FN_ALLOC_SHADING, sdk, 0, static_cast<uint32_t>(port), [&](Acquisition&) {
        if (port < 0 || port >= kPortCount) return static_cast<int32_t>(FG_ERR_INVALID_PARAMETER);
        access = sdk->shadings.emplace_back(new ShadingSim{port}).get();
        return static_cast<int32_t>(FG_OK);
    });
    return access;
}

int32_t shadingCall(int32_t function, SdkHandle* sdk, void* access, int32_t x, int32_t channel, double) {
    return traced(function, sdk, 0, static_cast<uint32_t>(x), [&](Acquisition&) {
        auto& all = sdk->shadings;
        const auto it =
            std::find_if(all.begin(), all.end(), [access](const auto& s) { return s.get() == access; });
        // Only shading records of this same handle are searched, so a pointer from another handle,
        // or one already freed, fails.
        if (it == all.end()) return static_cast<int32_t>(FG_ERR_INVALID_PARAMETER);
        ShadingSim& shading = **it;
        switch (function) {
            case PELCORE5_FN_FREE_SHADING:
                all.erase(it);
                return static_cast<int32_t>(FG_OK);
            case PELCORE5_FN_SHAD_GET_MAX_LINE:
                return kShadingLineWidth;
            case PELCORE5_FN_SHAD_GET_ACCESS:
                shading.accessed = true;
                return static_cast<int32_t>(FG_OK);
            case PELCORE5_FN_SHAD_FREE_ACCESS:
                shading.accessed = false;
                return static_cast<int32_t>(FG_OK);
            case PELCORE5_FN_SHAD_WRITE_ACT_LINE:
                // Writing the active line needs the access taken through Shad_GetAccess. The line
                // setters additionally need x below kShadingLineWidth and a channel of 0, 1 or 2.
                return static_cast<int32_t>(shading.accessed && x >= 0 ? FG_OK : FG_ERR_INVALID_PARAMETER);
            default:  // the line setters
                return static_cast<int32_t>(shading.accessed && x >= 0 && x < kShadingLineWidth &&
                                                    channel >= 0 && channel < 3
                                                ? FG_OK
                                                : FG_ERR_VALUE_OUT_OF_RANGE);
        }
    });
}

}  // namespace pelcore5
