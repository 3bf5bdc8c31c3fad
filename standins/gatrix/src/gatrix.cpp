// Image file input and output of the simulated board, with failure injection and a call log for
// tests. Files are real TIFF files, so any TIFF reader can check what was written.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "gatrix_sim.h"
#include "tiff_file.h"

// These checks pin the record to the byte offsets written in gatrix_sim.h, so a build whose
// padding differs fails to compile.
static_assert(offsetof(GatrixSimCall, width) == 4, "width");
static_assert(offsetof(GatrixSimCall, height) == 8, "height");
static_assert(offsetof(GatrixSimCall, bitsPerSample) == 12, "bitsPerSample");
static_assert(offsetof(GatrixSimCall, samplesPerPixel) == 16, "samplesPerPixel");
static_assert(offsetof(GatrixSimCall, result) == 20, "result");
static_assert(offsetof(GatrixSimCall, fileName) == 24, "fileName");
static_assert(sizeof(GatrixSimCall) == 1048, "GatrixSimCall size");

namespace {

// A pending failure set up by gatrix_sim_fail. Reads store code 1, because a read only needs a
// nonzero code to fail.
struct Injection {
    int32_t operation;
    int32_t remaining;  // calls until the one that fails
    int32_t code;
};

struct State {
    std::vector<Injection> injections;
    std::vector<GatrixSimCall> log;
};

// This one mutex guards both the injections and the log. The buffer count is atomic and takes no
// lock.
std::mutex stateMutex;
State& state() {
    static auto* s = new State;  // outlives static destruction: applets may be unloaded late
    return *s;
}

// Raised by each successful read and lowered by each non-null gatrix_free_buffer.
std::atomic<int32_t> liveBuffers{0};

// Counts the call against the pending injections of its operation; answers the code of the first
// that comes due (then dropped), or 0.
int32_t injectedFailure(int32_t operation) {
    std::lock_guard<std::mutex> lock(stateMutex);
    auto& injections = state().injections;
    int32_t code = 0;
    // Every matching injection counts down, not just the first. For example,
    // gatrix_sim_fail(WRITE, 2, -5) followed by gatrix_sim_fail(WRITE, 2, -7) brings both to 0 on
    // the second write, which answers -5 and drops both.
    for (auto it = injections.begin(); it != injections.end();) {
        if (it->operation == operation && --it->remaining == 0) {
            if (code == 0) code = it->code;
            it = injections.erase(it);
        } else {
            ++it;
        }
    }
    return code;
}

void logCall(int32_t operation, const char* fileName, int32_t width, int32_t height, int32_t bits,
             int32_t samplesPerPixel, int32_t result) {
    GatrixSimCall call{};
    call.operation = operation;
    call.width = width;
    call.height = height;
    call.bitsPerSample = bits;
    call.samplesPerPixel = samplesPerPixel;
    call.result = result;
    // The zeroed record leaves its last byte 0, so a name cut at 1023 bytes stays terminated.
    if (fileName != nullptr) std::strncpy(call.fileName, fileName, sizeof call.fileName - 1);
    // The record is filled before locking, so the lock covers only the append.
    std::lock_guard<std::mutex> lock(stateMutex);
    try {
        state().log.push_back(call);
    } catch (...) {
        // The log is a test aid: running out of memory must not fail the file operation.
    }
}

bool readImage(const char* fileName, gatrix::Picture& picture) {
    // A null name returns before the injection check, so it consumes no pending failure. A due
    // injection fails before any file is opened.
    if (fileName == nullptr || injectedFailure(GATRIX_SIM_READ) != 0) return false;
    try {
        // Any exception becomes a failed read, so none crosses the extern "C" functions.
        return gatrix::readTiff(fileName, picture);
    } catch (...) {
        return false;
    }
}

int32_t writeImage(const char* fileName, const void* buffer, int32_t width, int32_t height,
                   int32_t bitsPerSample, int32_t samplesPerPixel) {
    // Arguments are checked before injections are counted, so an invalid write does not use up a
    // pending failure.
    if (fileName == nullptr || buffer == nullptr || width < 1 || height < 1 ||
        (bitsPerSample != 8 && bitsPerSample != 16) || samplesPerPixel != 1)
        return GATRIX_SIM_INVALID_ARGUMENT;
    // gatrix_sim_fail refuses code 0 for writes, so a due injection always fails the write.
    if (const int32_t code = injectedFailure(GATRIX_SIM_WRITE)) return code;
    try {
        return gatrix::writeTiff(fileName, buffer, width, height, bitsPerSample) ? 0
                                                                                 : GATRIX_SIM_WRITE_FAILED;
    } catch (...) {
        return GATRIX_SIM_WRITE_FAILED;
    }
}

}  // namespace

extern "C" {

int32_t gatrix_read_image(const char* fileName, void** buffer, int32_t* width, int32_t* height,
                          int32_t* bitsPerSample, int32_t* samplesPerPixel) {
    // Cleared first, so a caller that frees the buffer after a failed read passes null.
    if (buffer != nullptr) *buffer = nullptr;
    gatrix::Picture picture;
    // Any null output pointer fails the read before readImage runs, so no file is opened and no
    // injection counted.
    const bool ok = buffer != nullptr && width != nullptr && height != nullptr && bitsPerSample != nullptr &&
                    samplesPerPixel != nullptr && readImage(fileName, picture);
    if (ok) {
        // Counted only on success. From here the caller owns picture.samples and returns it
        // through gatrix_free_buffer.
        liveBuffers.fetch_add(1);
        *buffer = picture.samples;
        *width = picture.width;
        *height = picture.height;
        *bitsPerSample = picture.bitsPerSample;
        *samplesPerPixel = 1;
    }
    // Failed reads are logged too. The samples-per-pixel field and the result are both 1 on
    // success and 0 on failure.
    logCall(GATRIX_SIM_READ, fileName, picture.width, picture.height, picture.bitsPerSample, ok ? 1 : 0,
            ok ? 1 : 0);
    return ok ? 1 : 0;
}

int32_t gatrix_write_image(const char* fileName, const void* buffer, int32_t width, int32_t height,
                           int32_t bitsPerSample, int32_t samplesPerPixel) {
    const int32_t result = writeImage(fileName, buffer, width, height, bitsPerSample, samplesPerPixel);
    // Every write is logged, invalid ones included, with the arguments as the caller gave them.
    logCall(GATRIX_SIM_WRITE, fileName, width, height, bitsPerSample, samplesPerPixel, result);
    return result;
}

void gatrix_free_buffer(void* buffer) {
    if (buffer == nullptr) return;
    // Only non-null pointers count down, matching the null that failed reads hand out.
    liveBuffers.fetch_sub(1);
    std::free(buffer);
}

int32_t gatrix_sim_fail(int32_t operation, int32_t nthCall, int32_t code) {
    if ((operation != GATRIX_SIM_READ && operation != GATRIX_SIM_WRITE) || nthCall < 1 ||
        (operation == GATRIX_SIM_WRITE && code == 0))
        return 1;
    std::lock_guard<std::mutex> lock(stateMutex);
    try {
        // For reads the caller's code is replaced by 1.
        state().injections.push_back(Injection{operation, nthCall, operation == GATRIX_SIM_READ ? 1 : code});
    } catch (...) {
        // Running out of memory refuses the injection instead of throwing across the C interface.
        return 1;
    }
    return 0;
}

void gatrix_sim_reset(void) {
    std::lock_guard<std::mutex> lock(stateMutex);
    state().injections.clear();
    state().log.clear();
}

int32_t gatrix_sim_live_buffers(void) {
    return liveBuffers.load();
}

int32_t gatrix_sim_log_size(void) {
    std::lock_guard<std::mutex> lock(stateMutex);
    return static_cast<int32_t>(state().log.size());
}

int32_t gatrix_sim_log_entry(int32_t index, GatrixSimCall* out) {
    std::lock_guard<std::mutex> lock(stateMutex);
    const auto& log = state().log;
    // out is checked under the lock as well. The entry is copied whole, file name included.
    if (out == nullptr || index < 0 || static_cast<std::size_t>(index) >= log.size()) return 1;
    *out = log[static_cast<std::size_t>(index)];
    return 0;
}

}  // extern "C"
