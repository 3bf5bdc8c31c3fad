/*
 * Wraps the simulation interface of the loaded SDK library for host-side tests. attach loads the
 * library and fills one function pointer per name in TARV_HOST_SIM_FUNCTIONS, and the methods
 * forward to those pointers. The trace readers copy each traced call into an owned TraceEntry,
 * because the library's texts and blocks stay valid only until the trace is cleared. A null board
 * argument selects the board of the most recently created SDK handle.
 */
#include "tarv/host/simulated_board.h"

#include "tarv/platform/platform.h"

namespace tarv::host {

std::unique_ptr<SimulatedBoard> SimulatedBoard::attach(std::string* error) {
    std::unique_ptr<SimulatedBoard> board(new SimulatedBoard);
    board->module_ = platform::loadLibrary(platform::kSdkLibraryName);
    if (board->module_ == nullptr) {
        if (error)
            *error =
                std::string("cannot load ") + platform::kSdkLibraryName + ": " + platform::lastLoaderError();
        return nullptr;
    }
// Each expansion looks up "pelcore5_sim_<name>", casts it to the member's own pointer type and
// stops at the first missing one. Returning null there destroys board, whose destructor unloads
// the module already loaded.
#define TARV_HOST_SIM_RESOLVE(name)                                                                \
    board->name##_ = reinterpret_cast<decltype(board->name##_)>(                                   \
        platform::findFunction(board->module_, "pelcore5_sim_" #name));                            \
    if (board->name##_ == nullptr) {                                                               \
        if (error) *error = std::string(platform::kSdkLibraryName) + " lacks pelcore5_sim_" #name; \
        return nullptr;                                                                            \
    }
    TARV_HOST_SIM_FUNCTIONS(TARV_HOST_SIM_RESOLVE)
#undef TARV_HOST_SIM_RESOLVE
    return board;
}

SimulatedBoard::~SimulatedBoard() {
    platform::unloadLibrary(module_);
}

std::vector<TraceEntry> SimulatedBoard::trace() const {
    std::vector<TraceEntry> out;
    // The count is read once. If an entry can no longer be fetched (index outside the trace), the
    // copy ends early.
    const int32_t count = trace_count_();
    out.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        Pelcore5SimTraceEntry e{};
        if (trace_entry_(i, &e) != 0) break;
        TraceEntry t;
        t.function = static_cast<Pelcore5SimFunction>(e.function);
        t.functionName = e.functionName ? e.functionName : "";
        t.name = e.registerName ? e.registerName : "";
        t.text = e.text ? e.text : "";
        t.id = e.parameterId;
        t.dma = e.dmaIndex;
        t.type = e.valueType;
        t.result = e.result;
        t.valueKind = static_cast<Pelcore5SimValueKind>(e.valueKind);
        t.intValue = e.intValue;
        t.doubleValue = e.doubleValue;
        t.index = e.index;
        t.count = e.count;
        t.elementType = e.elementType;
        // blockValues holds count 64-bit values and is copied only when the library supplied a
        // block.
        if (e.blockValues) t.block.assign(e.blockValues, e.blockValues + e.count);
        t.argument1 = e.argument1;
        t.argument2 = e.argument2;
        t.board = e.board;
        // The first format call, with a null buffer and size 0, returns the full length as
        // snprintf does. The extra byte holds the terminator the second call writes, which
        // pop_back then removes. A -1 for a bad index is clamped to 0, giving an empty line.
        std::string line(static_cast<std::size_t>(std::max(trace_format_(i, nullptr, 0), 0)) + 1, '\0');
        trace_format_(i, line.data(), line.size());
        line.pop_back();
        t.line = std::move(line);
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<std::string> SimulatedBoard::traceLines() const {
    std::vector<std::string> lines;
    for (TraceEntry& e : trace()) lines.push_back(std::move(e.line));
    return lines;
}

std::vector<TraceEntry> SimulatedBoard::calls(Pelcore5SimFunction function) const {
    std::vector<TraceEntry> out;
    // Every filter rebuilds the whole trace, so it costs a full copy even when few entries match.
    for (TraceEntry& e : trace())
        if (e.function == function) out.push_back(std::move(e));
    return out;
}

std::vector<std::string> SimulatedBoard::namesLookedUp() const {
    std::vector<std::string> names;
    // The looked-up name travels in the entry's register-name field; a null one gives an empty
    // string.
    for (TraceEntry& e : calls(PELCORE5_FN_GET_PARAMETER_ID_BY_NAME)) names.push_back(std::move(e.name));
    return names;
}

std::vector<TraceEntry> SimulatedBoard::writes() const {
    std::vector<TraceEntry> out;
    for (TraceEntry& e : trace())
        if (e.isSet() && e.result == 0) out.push_back(std::move(e));
    return out;
}

void SimulatedBoard::clearTrace() {
    trace_clear_();
}
void SimulatedBoard::enableTrace(bool on) {
    trace_enable_(on ? 1 : 0);
}

int32_t SimulatedBoard::scriptReadText(const std::string& name, const std::string& text, int32_t times) {
    return script_read_(name.c_str(), FG_PARAM_TYPE_CHAR_PTR, text.c_str(), times);
}
void SimulatedBoard::failSet(const std::string& name, int32_t nth, int32_t code) {
    fail_set_(name.c_str(), nth, code);
}
void SimulatedBoard::failGet(const std::string& name, int32_t nth, int32_t code) {
    fail_get_(name.c_str(), nth, code);
}
void SimulatedBoard::failInit(int32_t nth, int32_t code) {
    fail_init_(nth, code);
}
void SimulatedBoard::hideName(const std::string& name) {
    hide_name_(name.c_str());
}
void SimulatedBoard::reset() {
    reset_();
}

int32_t SimulatedBoard::readRegister(const std::string& name, int32_t dma, int32_t type, void* value,
                                     const void* board) const {
    return read_register_(board, name.c_str(), dma, type, value);
}

std::optional<std::string> SimulatedBoard::readText(const std::string& name, int32_t dma,
                                                    const void* board) const {
    // The register read takes no buffer size, so the buffer is sized for the longest text a
    // register holds plus a terminator, and zeroed so the text always ends inside it.
    char buffer[PELCORE5_SIM_MAX_TEXT + 1] = {};
    if (readRegister(name, dma, FG_PARAM_TYPE_CHAR_PTR, buffer, board) != 0) return std::nullopt;
    return std::string(buffer);
}

int32_t SimulatedBoard::writeCount(const std::string& name, int32_t dma, const void* board) const {
    return write_count_(board, name.c_str(), dma);
}

std::string SimulatedBoard::dumpWritten(const void* board) const {
    // The first call only asks for the size. It answers -1 when there is no such board and 0 when
    // nothing was written, and both give an empty string.
    const int64_t length = dump_written_(board, nullptr, 0);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    dump_written_(board, text.data(), text.size());
    text.pop_back();
    return text;
}

int32_t SimulatedBoard::liveHandles() const {
    return live_handles_();
}
bool SimulatedBoard::acquiring(int32_t dma, const void* board) const {
    return acquiring_(board, dma) != 0;
}

int32_t SimulatedBoard::coefficientSpots(const std::vector<Pelcore5SimSpot>& spots) {
    return coefficient_spots_(spots.data(), static_cast<int32_t>(spots.size()));
}

std::optional<Pelcore5SimLoadedFile> SimulatedBoard::loadedCoefficients(const std::string& fileRegister,
                                                                        int32_t dma,
                                                                        const void* board) const {
    Pelcore5SimLoadedFile file{};
    if (loaded_coefficients_(board, fileRegister.c_str(), dma, &file) != 0) return std::nullopt;
    return file;
}

}  // namespace tarv::host
