// Raw board registers of the simulated board: one 64-bit register space per board handle, a call
// log and one-shot failure injection for tests. One lock serialises everything: calls are rare
// (direct register access only).
#include <cstddef>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "tarv_hw_sim.h"

// These pin the struct to the offsets listed in the header, so code reading log entries by those
// offsets stays in step with this layout.
static_assert(offsetof(TarvHwSimCall, registerNumber) == 8, "registerNumber");
static_assert(offsetof(TarvHwSimCall, operation) == 12, "operation");
static_assert(offsetof(TarvHwSimCall, value) == 16, "value");
static_assert(offsetof(TarvHwSimCall, result) == 24, "result");
static_assert(sizeof(TarvHwSimCall) == 32, "TarvHwSimCall size");

namespace {

struct Injection {
    int32_t operation;
    uint32_t registerNumber;
    // Decremented by each matching call; the call that brings it to 0 fails.
    int32_t remaining;  // matching calls until the one that fails
    int32_t code;
};

struct State {
    // One ordered register map per board handle; a board appears here only after its first
    // successful store.
    std::unordered_map<void*, std::map<uint32_t, uint64_t>> boards;
    std::vector<Injection> injections;
    std::vector<TarvHwSimCall> log;

    // A register never written reads 0.
    uint64_t stored(void* board, uint32_t registerNumber) const {
        auto boardIt = boards.find(board);
        if (boardIt == boards.end()) return 0;
        auto it = boardIt->second.find(registerNumber);
        return it == boardIt->second.end() ? 0 : it->second;
    }

    int32_t store(void* board, uint32_t registerNumber, uint64_t value) {
        try {
            // `operator[]` creates the board and register entries on demand. If that allocation
            // throws, nothing is stored and the invalid-argument code is returned.
            boards[board][registerNumber] = value;
            return 0;
        } catch (...) {
            return TARV_HW_SIM_INVALID_ARGUMENT;
        }
    }

    // Counts the call against every pending injection it matches; answers the code of the first
    // that comes due (which is then dropped), or 0.
    int32_t injectedFailure(int32_t operation, uint32_t registerNumber) {
        int32_t code = 0;
        // Every matching injection counts the call, even after one has come due. If two come due
        // on the same call, both are dropped but only the first one's code is returned.
        for (auto it = injections.begin(); it != injections.end();) {
            const bool matches =
                it->operation == operation &&
                (it->registerNumber == TARV_HW_SIM_ANY_REGISTER || it->registerNumber == registerNumber);
            if (matches && --it->remaining == 0) {
                if (code == 0) code = it->code;
                it = injections.erase(it);
            } else {
                ++it;
            }
        }
        return code;
    }

    void logCall(void* board, uint32_t registerNumber, int32_t operation, uint64_t value, int32_t result) {
        try {
            log.push_back(TarvHwSimCall{board, registerNumber, operation, value, result, 0});
        } catch (...) {
            // The log is a test aid: running out of memory must not fail the register access.
        }
    }
};

std::mutex stateMutex;
State& state() {
    static auto* s = new State;  // outlives static destruction: applets may be unloaded late
    return *s;
}

}  // namespace

extern "C" {

int32_t tarv_hw_write_register(void* boardHandle, uint32_t registerNumber, uint64_t value) {
    // A null handle is refused before the lock, and such a call is neither logged nor counted
    // against injections.
    if (boardHandle == nullptr) return TARV_HW_SIM_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> lock(stateMutex);
    State& s = state();
    // The injection check comes first, so a failing write leaves the register unchanged. It is
    // still logged, with the value that was attempted.
    int32_t result = s.injectedFailure(TARV_HW_SIM_WRITE, registerNumber);
    if (result == 0) result = s.store(boardHandle, registerNumber, value);
    s.logCall(boardHandle, registerNumber, TARV_HW_SIM_WRITE, value, result);
    return result;
}

int32_t tarv_hw_read_register(void* boardHandle, uint32_t registerNumber, uint64_t* value) {
    if (boardHandle == nullptr || value == nullptr) return TARV_HW_SIM_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> lock(stateMutex);
    State& s = state();
    const int32_t result = s.injectedFailure(TARV_HW_SIM_READ, registerNumber);
    // A failed read logs 0 and leaves `*value` as the caller had it.
    const uint64_t data = result == 0 ? s.stored(boardHandle, registerNumber) : 0;
    if (result == 0) *value = data;
    s.logCall(boardHandle, registerNumber, TARV_HW_SIM_READ, data, result);
    return result;
}

int32_t tarv_hw_sim_fail(int32_t operation, uint32_t registerNumber, int32_t nthCall, int32_t code) {
    // Every refusal answers 1, including the case where the injection list cannot grow.
    if ((operation != TARV_HW_SIM_WRITE && operation != TARV_HW_SIM_READ) || nthCall < 1 || code == 0)
        return 1;
    std::lock_guard<std::mutex> lock(stateMutex);
    try {
        state().injections.push_back(Injection{operation, registerNumber, nthCall, code});
    } catch (...) {
        return 1;
    }
    return 0;
}

void tarv_hw_sim_reset(void) {
    std::lock_guard<std::mutex> lock(stateMutex);
    State& s = state();
    // After this, every register of every board reads 0 again.
    s.boards.clear();
    s.injections.clear();
    s.log.clear();
}

int32_t tarv_hw_sim_log_size(void) {
    std::lock_guard<std::mutex> lock(stateMutex);
    return static_cast<int32_t>(state().log.size());
}

int32_t tarv_hw_sim_log_entry(int32_t index, TarvHwSimCall* out) {
    std::lock_guard<std::mutex> lock(stateMutex);
    const auto& log = state().log;
    // A null `out` or an index outside the log answers 1 and copies nothing.
    if (out == nullptr || index < 0 || static_cast<std::size_t>(index) >= log.size()) return 1;
    *out = log[static_cast<std::size_t>(index)];
    return 0;
}

int32_t tarv_hw_sim_peek(void* boardHandle, uint32_t registerNumber, uint64_t* value) {
    if (boardHandle == nullptr || value == nullptr) return TARV_HW_SIM_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> lock(stateMutex);
    *value = state().stored(boardHandle, registerNumber);
    return 0;
}

int32_t tarv_hw_sim_poke(void* boardHandle, uint32_t registerNumber, uint64_t value) {
    if (boardHandle == nullptr) return TARV_HW_SIM_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> lock(stateMutex);
    // Like peek, this bypasses injections and the log. It shares `store`, so an allocation failure
    // answers TARV_HW_SIM_INVALID_ARGUMENT.
    return state().store(boardHandle, registerNumber, value);
}

}  // extern "C"
