// Test controls of the simulated board, reached in the SDK instance the applets load: the host loads the
// same name ("pelcore5.so"), which the loader matches to the loaded instance, and looks up the
// simulation interface (pelcore5_sim.h) with dlsym. The host never links the SDK.
//
// Attach before the applet starts or while it runs. The SDK stays loaded once loaded, so its trace and
// register files can be read after the applet is freed and unloaded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pelcore5_sim.h"
#include "tarv/host/value_type.h"

namespace tarv::host {

// A trace entry with its texts and block values copied.
struct TraceEntry {
    Pelcore5SimFunction function = PELCORE5_FN_COUNT;
    std::string functionName;
    std::string name;  // register or SDK parameter name, or the name looked up
    std::string text;  // text value or file name
    int32_t id = 0;
    int32_t dma = 0;
    int32_t type = 0;
    int64_t result = 0;
    Pelcore5SimValueKind valueKind = PELCORE5_VALUE_NONE;
    uint64_t intValue = 0;
    double doubleValue = 0;
    uint32_t index = 0;
    uint32_t count = 0;
    int32_t elementType = 0;
    std::vector<uint64_t> block;
    uint64_t argument1 = 0;
    uint64_t argument2 = 0;
    const void* board = nullptr;
    std::string line;  // the compact text form

    bool isSet() const {
        return function == PELCORE5_FN_SET_PARAMETER_WITH_TYPE || function == PELCORE5_FN_SET_PARAMETER;
    }
    bool isGet() const {
        return function == PELCORE5_FN_GET_PARAMETER_WITH_TYPE || function == PELCORE5_FN_GET_PARAMETER;
    }
};

class SimulatedBoard {
  public:
    // Null (with a message in `error`) when the SDK cannot be loaded or lacks the simulation interface.
    static std::unique_ptr<SimulatedBoard> attach(std::string* error = nullptr);
    ~SimulatedBoard();
    SimulatedBoard(const SimulatedBoard&) = delete;
    SimulatedBoard& operator=(const SimulatedBoard&) = delete;

    // ---- trace
    std::vector<TraceEntry> trace() const;
    std::vector<std::string> traceLines() const;
    // The entries of one SDK function, in call order.
    std::vector<TraceEntry> calls(Pelcore5SimFunction function) const;
    // Names given to Fg_getParameterIdByName, in call order.
    std::vector<std::string> namesLookedUp() const;
    // Accepted parameter writes (Fg_setParameterWithType / Fg_setParameter), in call order.
    std::vector<TraceEntry> writes() const;
    void clearTrace();
    void enableTrace(bool on);

    // ---- scripts and failures (exact register names; SDK parameters by FG name)
    template <typename T>
    int32_t scriptRead(const std::string& name, T value, int32_t times = 1) {
        return script_read_(name.c_str(), valueTypeOf<T>(), &value, times);
    }
    int32_t scriptReadText(const std::string& name, const std::string& text, int32_t times = 1);
    void failSet(const std::string& name, int32_t nth, int32_t code);
    void failGet(const std::string& name, int32_t nth, int32_t code);
    void failInit(int32_t nth, int32_t code);
    void hideName(const std::string& name);
    void reset();

    // ---- register state (board null: the board of the latest SDK handle)
    int32_t readRegister(const std::string& name, int32_t dma, int32_t type, void* value,
                         const void* board = nullptr) const;
    template <typename T>
    std::optional<T> read(const std::string& name, int32_t dma = 0, const void* board = nullptr) const {
        T value{};
        if (readRegister(name, dma, valueTypeOf<T>(), &value, board) != 0) return std::nullopt;
        return value;
    }
    std::optional<std::string> readText(const std::string& name, int32_t dma = 0,
                                        const void* board = nullptr) const;
    int32_t writeCount(const std::string& name, int32_t dma = 0, const void* board = nullptr) const;
    std::string dumpWritten(const void* board = nullptr) const;
    int32_t liveHandles() const;
    bool acquiring(int32_t dma, const void* board = nullptr) const;

    // ---- shading coefficient loads
    // The spots later loads keep of each coefficient file; 0, or -6000 for more than the board keeps.
    int32_t coefficientSpots(const std::vector<Pelcore5SimSpot>& spots);
    // What the latest load read through a coefficient-file register of a DMA index; nullopt when none did.
    std::optional<Pelcore5SimLoadedFile> loadedCoefficients(const std::string& fileRegister, int32_t dma,
                                                            const void* board = nullptr) const;

    void* module() const { return module_; }

  private:
    SimulatedBoard() = default;

    void* module_ = nullptr;
#define TARV_HOST_SIM_FIELD(name) decltype(&::pelcore5_sim_##name) name##_ = nullptr;
// clang-format off
#define TARV_HOST_SIM_FUNCTIONS(X) \
    X(trace_count) \
    X(trace_entry) \
    X(trace_format) \
    X(trace_clear) \
    X(trace_enable) \
    X(script_read) \
    X(fail_set) \
    X(fail_get) \
    X(fail_init) \
    X(hide_name) \
    X(reset) \
    X(read_register) \
    X(write_count) \
    X(dump_written) \
    X(live_handles) \
    X(acquiring) \
    X(coefficient_spots) \
    X(loaded_coefficients)
    // clang-format on
    TARV_HOST_SIM_FUNCTIONS(TARV_HOST_SIM_FIELD)
#undef TARV_HOST_SIM_FIELD
};

}  // namespace tarv::host
