// The simulation-only interface (pelcore5_sim.h): trace access, scripts, injected failures and the view
// of the register files. Exported from every variant of the library.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "pelcore5_sim.h"
#include "state.h"
#include "tarv/abi/errors.h"

// C linkage and default visibility keep every PELCORE5_SIM_EXPORT function unmangled and exported
// even when the rest of the library is built with hidden symbols.
#define PELCORE5_SIM_EXPORT extern "C" __attribute__((visibility("default")))

using namespace pelcore5;

namespace {

// Runs a control call under the state lock; exceptions end as `fallback`.
template <typename R, typename Body>
R locked(R fallback, Body body) noexcept {
    try {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        return body(s);
    } catch (...) {
        return fallback;
    }
}

// Returns the full text length, not the bytes copied, so a caller can spot truncation and retry
// with a larger buffer. For example, "abcdef" into size 4 writes "abc" plus NUL and returns 6. A
// null buffer or size 0 copies nothing and only reports the length.
int64_t copyOut(const std::string& text, char* buffer, std::size_t size) {
    if (buffer != nullptr && size > 0) {
        const std::size_t n = std::min(text.size(), size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<int64_t>(text.size());
}

void addFailure(const char* name, bool onSet, int32_t nth, int32_t code) {
    locked(0, [&](State& s) {
        // A null name is kept as null; `pelcore5_sim_fail_init` uses this to target initialisation
        // rather than a named parameter.
        s.controls.addFailure({name ? intern(name) : nullptr, onSet, nth, code});
        return 0;
    });
}

}  // namespace

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_trace_count(void) {
    // Each export follows the same pattern: the lambda runs with `s.mutex` held, and the first
    // argument is what the caller gets on an exception.
    return locked(0, [](State& s) { return s.trace.size(); });
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_trace_entry(int32_t index, Pelcore5SimTraceEntry* out) {
    return locked(-1, [&](State& s) {
        // `Trace::at` answers null for any index outside 0..size-1, so a negative or stale index
        // yields -1.
        const Pelcore5SimTraceEntry* e = s.trace.at(index);
        if (e == nullptr || out == nullptr) return -1;
        *out = *e;
        return 0;
    });
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_trace_format(int32_t index, char* buffer, size_t size) {
    return locked(-1, [&](State& s) {
        const Pelcore5SimTraceEntry* e = s.trace.at(index);
        // The length from `copyOut` is narrowed to int32_t; -1 means no such entry, so it cannot
        // be mistaken for a length.
        return e == nullptr ? -1 : static_cast<int32_t>(copyOut(Trace::format(*e), buffer, size));
    });
}

PELCORE5_SIM_EXPORT void pelcore5_sim_trace_clear(void) {
    locked(0, [](State& s) {
        s.trace.clear();
        return 0;
    });
}

PELCORE5_SIM_EXPORT void pelcore5_sim_trace_enable(int32_t on) {
    locked(0, [on](State& s) {
        s.trace.enable(on != 0);
        return 0;
    });
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_script_read(const char* name, int32_t valueType, const void* value,
                                                     int32_t times) {
    // Checks run before the lock, so a rejected script never touches the controls.
    if (name == nullptr || value == nullptr || valueType < 1 || valueType > 6)
        return FG_ERR_INVALID_PARAMETER;
    ScriptedRead script{intern(name), valueType, {}, {}, times};
    if (valueType == 6) {
        // The scan is capped at PELCORE5_SIM_MAX_TEXT + 1 bytes. An unterminated or over-long text
        // is therefore read no further than that and refused, rather than truncated.
        const std::size_t length = strnlen(static_cast<const char*>(value), PELCORE5_SIM_MAX_TEXT + 1);
        if (length > PELCORE5_SIM_MAX_TEXT) return FG_ERR_VALUE_OUT_OF_RANGE;
        script.text.assign(static_cast<const char*>(value), length);
    } else {
        uint64_t bits = 0;
        // Checked as a write would check it (a non-finite double is refused).
        if (decodeScalar(valueType == 5 ? StoreKind::Double : StoreKind::Int, ~uint64_t{0}, value, valueType,
                         &bits))
            return FG_ERR_VALUE_OUT_OF_RANGE;
        // Only the bytes that `valueType` occupies are copied from `value`, so the caller's object
        // may be smaller than `raw`.
        std::memcpy(script.raw, value, scalarBytes(valueType));
    }
    // The only failure expected under the lock is the script list failing to grow, hence the
    // out-of-memory fallback.
    return locked(static_cast<int32_t>(FG_ERR_OUT_OF_MEMORY), [&](State& s) {
        s.controls.addScript(std::move(script));
        return static_cast<int32_t>(FG_OK);
    });
}

PELCORE5_SIM_EXPORT void pelcore5_sim_fail_set(const char* name, int32_t nth, int32_t code) {
    // A null name is ignored here, whereas `pelcore5_sim_fail_init` deliberately passes null.
    if (name) addFailure(name, true, nth, code);
}

PELCORE5_SIM_EXPORT void pelcore5_sim_fail_get(const char* name, int32_t nth, int32_t code) {
    if (name) addFailure(name, false, nth, code);
}

PELCORE5_SIM_EXPORT void pelcore5_sim_fail_init(int32_t nth, int32_t code) {
    addFailure(nullptr, false, nth, code);
}

PELCORE5_SIM_EXPORT void pelcore5_sim_hide_name(const char* name) {
    if (name == nullptr) return;
    locked(0, [name](State& s) {
        s.controls.hide(intern(name));
        return 0;
    });
}

PELCORE5_SIM_EXPORT void pelcore5_sim_reset(void) {
    locked(0, [](State& s) {
        // Resets the test controls, the coefficient spot list and the trace, and turns tracing
        // back on. Boards, their registers and the handle count are left as they are.
        s.controls.clear();
        s.coefficientSpots.clear();
        s.trace.clear();
        s.trace.enable(true);
        return 0;
    });
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_read_register(const void* board, const char* name, int32_t dmaIndex,
                                                       int32_t valueType, void* value) {
    return locked(static_cast<int32_t>(FG_ERR_INVALID_APPLET_HANDLE), [&](State& s) {
        // A null `board` selects the board of the latest handle, so tests may omit it.
        const Board* b = s.findBoard(board);
        if (b == nullptr) return static_cast<int32_t>(FG_ERR_INVALID_APPLET_HANDLE);
        const Register* reg = name ? b->registers.byName(name) : nullptr;
        if (reg == nullptr) return static_cast<int32_t>(FG_ERR_INVALID_PARAMETER);
        // Reads through the same register-file path a real get would use. Because it goes through
        // this path and not an SDK handle, no trace entry is recorded.
        return b->registers.read(*reg, dmaIndex, value, valueType, nullptr);
    });
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_write_count(const void* board, const char* name, int32_t dmaIndex) {
    return locked(0, [&](State& s) {
        const Board* b = s.findBoard(board);
        const Register* reg = b && name ? b->registers.byName(name) : nullptr;
        // An unknown board, a null or unknown name and an exception all answer 0, the same as a
        // register that was never written.
        return reg ? b->registers.writeCount(*reg, dmaIndex) : 0;
    });
}

PELCORE5_SIM_EXPORT int64_t pelcore5_sim_dump_written(const void* board, char* buffer, size_t size) {
    return locked(int64_t{-1}, [&](State& s) {
        const Board* b = s.findBoard(board);
        return b ? copyOut(b->registers.dumpWritten(), buffer, size) : int64_t{-1};
    });
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_live_handles(void) {
    // Read without the lock; the atomic makes this consistent even while another thread holds the
    // state mutex.
    return state().liveHandles.load();
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_acquiring(const void* board, int32_t dmaIndex) {
    return locked(0, [&](State& s) {
        const Board* b = s.findBoard(board);
        // `dmaIndex` is range-checked against kDmaCount before the array is indexed, so any
        // out-of-range index answers 0.
        return b && dmaIndex >= 0 && dmaIndex < kDmaCount && b->acquisition[dmaIndex].started ? 1 : 0;
    });
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_coefficient_spots(const Pelcore5SimSpot* spots, int32_t count) {
    // Count 0 with null `spots` is allowed and empties the list; any count outside
    // 0..PELCORE5_SIM_MAX_SPOTS is refused.
    if (count < 0 || count > PELCORE5_SIM_MAX_SPOTS || (count > 0 && spots == nullptr))
        return FG_ERR_VALUE_OUT_OF_RANGE;
    return locked(static_cast<int32_t>(FG_ERR_OUT_OF_MEMORY), [&](State& s) {
        // The whole list is replaced, not appended to.
        s.coefficientSpots.assign(spots, spots + count);
        return static_cast<int32_t>(FG_OK);
    });
}

PELCORE5_SIM_EXPORT int32_t pelcore5_sim_loaded_coefficients(const void* board, const char* name,
                                                             int32_t dmaIndex, Pelcore5SimLoadedFile* out) {
    return locked(static_cast<int32_t>(FG_ERR_INVALID_APPLET_HANDLE), [&](State& s) {
        const Board* b = s.findBoard(board);
        if (b == nullptr) return static_cast<int32_t>(FG_ERR_INVALID_APPLET_HANDLE);
        const Register* reg = name ? b->registers.byName(name) : nullptr;
        if (reg == nullptr || out == nullptr) return static_cast<int32_t>(FG_ERR_INVALID_PARAMETER);
        const LoadedCoefficientFile* file = b->coefficients.loaded(*reg, dmaIndex);
        // -1 means the register exists but no coefficient file has been loaded into it for this
        // DMA index.
        if (file == nullptr) return -1;
        *out = Pelcore5SimLoadedFile{};
        out->loads = file->loads;
        out->width = file->width;
        out->height = file->height;
        out->bitsPerSample = file->bitsPerSample;
        out->spotCount = static_cast<int32_t>(file->samples.size());
        std::copy(file->samples.begin(), file->samples.end(), out->samples);
        // `snprintf` truncates a long file name to the fixed field and always terminates it.
        std::snprintf(out->fileName, sizeof out->fileName, "%s", file->fileName.c_str());
        return static_cast<int32_t>(FG_OK);
    });
}
