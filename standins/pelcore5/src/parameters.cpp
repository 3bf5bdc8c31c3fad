// Handle creation and the design-parameter and SDK-parameter paths.
#include <cstring>

#include "state.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"

namespace pelcore5 {

// Single process-wide State, created on first use by a function-local static. Every entry point
// below takes its mutex before touching boards, trace or controls.
State& state() {
    static State instance;
    return instance;
}

// A null key means the board of the latest successful handle creation. An unknown key gives null
// and, unlike initHandle, inserts nothing into the map.
Board* State::findBoard(const void* key) {
    if (key == nullptr) key = latestBoard;
    const auto it = boards.find(key);
    return it == boards.end() ? nullptr : it->second.get();
}

namespace {

// The board key is recorded only for a handle that passes valid(). Callers fill in result and
// value fields before adding the entry.
Pelcore5SimTraceEntry entryFor(int32_t function, const SdkHandle* sdk) {
    Pelcore5SimTraceEntry e{};
    e.function = function;
    e.board = valid(sdk) ? sdk->boardKey : nullptr;
    return e;
}

// The SDK's own parameters: answered by the SDK itself, never by the design.
struct SdkParameter {
    int32_t id;
    const char* name;
};
// sdkParameterName pairs this array with its interned names by index, so both must keep the same
// order.
constexpr SdkParameter kSdkParameters[] = {{SDK_FG_TIMEOUT, "FG_TIMEOUT"},
                                           {SDK_FG_APC_STOP_TIMEOUT, "FG_APC_STOP_TIMEOUT"},
                                           {SDK_FG_NR_OF_DMAS, "FG_NR_OF_DMAS"},
                                           {SDK_FG_NR_OF_CAMS, "FG_NR_OF_CAMS"},
                                           {SDK_FG_NR_OF_PROCESSES, "FG_NR_OF_PROCESSES"},
                                           {SDK_FG_DMA_PORT, "FG_DMA_PORT"},
                                           {SDK_FG_CAM_PORT, "FG_CAM_PORT"},
                                           {SDK_FG_TRANSFER_LEN, "FG_TRANSFER_LEN"},
                                           {SDK_FG_DMASTATUS, "FG_DMASTATUS"}};

// Interned name of an SDK parameter id; null for an id the SDK does not own.
const char* sdkParameterName(int32_t id) {
    // Interned once on the first call, so the returned names compare by address like register
    // names. Lookup is a linear scan over the table.
    static const auto names = [] {
        std::array<const char*, std::size(kSdkParameters)> n{};
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = intern(kSdkParameters[i].name);
        return n;
    }();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (kSdkParameters[i].id == id) return names[i];
    return nullptr;
}

// SDK values are 32-bit integers. writeSdkParameter masks the timeout cells with this value, and
// getParameter uses it for a scripted SDK read.
constexpr uint64_t kSdkValueMask = 0xFFFFFFFFu;

int32_t readSdkParameter(const Board& board, int32_t id, int32_t dma, uint64_t* bits) {
    // The DMA bound is checked before the switch, so every per-DMA array index below is in range.
    // The default case serves only SDK_FG_DMASTATUS because callers pass only ids that
    // sdkParameterName found.
    if (dma < 0 || dma >= kDmaCount) return FG_ERR_INVALID_PARAMETER;
    switch (id) {
        case SDK_FG_TIMEOUT:
            *bits = board.timeout[dma];
            break;
        case SDK_FG_APC_STOP_TIMEOUT:
            *bits = board.apcStopTimeout[dma];
            break;
        case SDK_FG_NR_OF_DMAS:
            *bits = kDmaCount;
            break;
        case SDK_FG_NR_OF_CAMS:
            *bits = kPortCount;
            break;
        case SDK_FG_NR_OF_PROCESSES:
            *bits = 1;
            break;
        case SDK_FG_DMA_PORT:
        case SDK_FG_CAM_PORT:
            *bits = static_cast<uint64_t>(dma % kPortCount);
            break;
        case SDK_FG_TRANSFER_LEN:
            *bits = 0;
            break;
        default:  // SDK_FG_DMASTATUS
            *bits = board.acquisition[dma].started ? 1 : 0;
    }
    return FG_OK;
}

// Argument checks come first, so a null value or bad DMA gives FG_ERR_INVALID_PARAMETER before a
// read-only id gives FG_ERR_NOT_AVAILABLE. Only the two timeouts are stored, decoded as integers
// into the cell of that DMA.
int32_t writeSdkParameter(Board& board, int32_t id, int32_t dma, const void* value, int32_t type) {
    if (value == nullptr || dma < 0 || dma >= kDmaCount || !isScalarType(type))
        return FG_ERR_INVALID_PARAMETER;
    if (id != SDK_FG_TIMEOUT && id != SDK_FG_APC_STOP_TIMEOUT) return FG_ERR_NOT_AVAILABLE;
    auto& cells = id == SDK_FG_TIMEOUT ? board.timeout : board.apcStopTimeout;
    return decodeScalar(StoreKind::Int, kSdkValueMask, value, type, &cells[dma]);
}

// A design id is a register number offset by PELCORE5_SIM_DESIGN_ID_BASE, so base + 1 is register
// 1. Ids not above the base give null, and byNumber also rejects numbers past the register count.
const Register* designRegister(const Board& board, int32_t id) {
    return id > PELCORE5_SIM_DESIGN_ID_BASE ? board.registers.byNumber(id - PELCORE5_SIM_DESIGN_ID_BASE)
                                            : nullptr;
}

template <typename Record>
void describeElement(Pelcore5SimTraceEntry& e, const void* value) {
    // The record is copied out of the caller's buffer rather than read through a cast pointer.
    Record r;
    std::memcpy(&r, value, sizeof r);
    e.valueKind = PELCORE5_VALUE_ELEMENT;
    e.index = r.index;
    e.intValue = r.value;
}

// Records the value of a set (as given) or a get (as delivered) in the entry.
void describe(Trace& trace, Pelcore5SimTraceEntry& e, const void* value, int32_t type, bool delivered) {
    if (value == nullptr) return;
    // Types 1 to 4 go through callerInteger. A text is recorded only once delivered, meaning after
    // a successful call, and is bounded by PELCORE5_SIM_MAX_TEXT.
    if (type >= 1 && type <= 4) {
        e.valueKind = PELCORE5_VALUE_INT;
        e.intValue = callerInteger(value, type);
    } else if (type == FG_PARAM_TYPE_DOUBLE) {
        e.valueKind = PELCORE5_VALUE_DOUBLE;
        e.doubleValue = callerDouble(value);
    } else if (type == FG_PARAM_TYPE_CHAR_PTR && delivered) {
        e.valueKind = PELCORE5_VALUE_TEXT;
        e.text = trace.copyText(static_cast<const char*>(value), PELCORE5_SIM_MAX_TEXT);
    } else if (type == FG_PARAM_TYPE_STRUCT_FIELDPARAMINT) {
        describeElement<ElementAccess32>(e, value);
    } else if (type == FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64) {
        describeElement<ElementAccess64>(e, value);
    } else if (type == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS) {
        BlockAccess b;
        std::memcpy(&b, value, sizeof b);
        e.valueKind = PELCORE5_VALUE_BLOCK;
        e.elementType = b.elementType;
        e.index = b.firstIndex;
        e.count = b.count;
        if (!delivered) return;  // the range was checked only when the call succeeded
        // Past this point the call succeeded, so checkBlock has bounded count and the values
        // pointer is non-null. Doubles keep their raw bits, and integers are widened through
        // callerInteger.
        uint64_t* values = trace.reserveValues(b.count);
        const auto* source = static_cast<const unsigned char*>(b.values);
        for (uint32_t i = 0; i < b.count; ++i) {
            const void* element = source + i * scalarBytes(b.elementType);
            if (b.elementType == BLOCK_ELEMENT_DOUBLE)
                std::memcpy(&values[i], element, sizeof values[i]);
            else
                values[i] = callerInteger(element, b.elementType);
        }
        e.blockValues = values;
    }
}

}  // namespace

// Checked in order: a scripted init failure, a null board key, then a null applet.
// lastCreationError keeps the outcome for lastErrorNumber(nullptr), and the trace result is 1 on
// success or else the error code.
SdkHandle* initHandle(int32_t function, const char* file, void* boardKey, void* applet, int32_t flags) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    int32_t code = s.controls.takeInitFailure();
    if (code == 0 && boardKey == nullptr) code = FG_ERR_INVALID_PARAMETER;
    if (code == 0 && applet == nullptr) code = FG_ERR_APPLET_INIT_FAILED;
    Board* board = nullptr;
    if (code == 0) {
        // operator[] inserts an empty slot for a new key. A board stays in the map after its
        // handles are freed, so its storage is reused.
        auto& slot = s.boards[boardKey];
        if (!slot) slot = std::make_unique<Board>();
        board = slot.get();
        // A board nobody holds starts afresh from the hardware applet's register list.
        if (board->liveHandles == 0) {
            *board = Board();
            // On a failed build liveHandles stays 0 and no handle is returned, so the next
            // creation with this key rebuilds again.
            if (!board->registers.build(static_cast<HardwareApplet*>(applet)))
                code = FG_ERR_APPLET_INIT_FAILED;
        }
    }
    SdkHandle* sdk = nullptr;
    if (code == 0) {
        sdk = new SdkHandle;
        sdk->board = board;
        sdk->boardKey = boardKey;
        ++board->liveHandles;
        ++s.liveHandles;
        // Makes this board the default that findBoard(nullptr) resolves to.
        s.latestBoard = boardKey;
    }
    s.lastCreationError = code;
    if (s.trace.enabled()) {
        Pelcore5SimTraceEntry e = entryFor(function, sdk);
        e.board = boardKey;
        e.valueKind = PELCORE5_VALUE_TEXT;
        e.text = s.trace.copyText(file, 1024);
        e.argument1 = static_cast<uint32_t>(flags);
        e.result = sdk ? 1 : code;
        s.trace.add(e);
    }
    return sdk;
}

int32_t freeGrabber(SdkHandle* sdk) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Built before the handle is deleted, because entryFor reads sdk->boardKey. Once the board's
    // count reaches 0, the next initHandle for its key resets it.
    Pelcore5SimTraceEntry e = entryFor(PELCORE5_FN_FREE_GRABBER, sdk);
    int32_t rc = FG_OK;
    if (!valid(sdk)) {
        rc = FG_ERR_INVALID_PARAMETER;
    } else {
        --sdk->board->liveHandles;
        --s.liveHandles;
        sdk->magic = 0;
        delete sdk;
    }
    e.result = rc;
    if (s.trace.enabled()) s.trace.add(e);
    return rc;
}

// A non-null but invalid handle gets FG_ERR_INVALID_PARAMETER, and no handle's lastError is
// touched.
int32_t lastErrorNumber(SdkHandle* sdk) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Pelcore5SimTraceEntry e = entryFor(PELCORE5_FN_GET_LAST_ERROR_NUMBER, sdk);
    // Without a handle: the outcome of the latest handle creation.
    const int32_t rc = sdk == nullptr ? s.lastCreationError.load()
                       : valid(sdk)   ? sdk->lastError.load()
                                      : FG_ERR_INVALID_PARAMETER;
    e.result = rc;
    if (s.trace.enabled()) s.trace.add(e);
    return rc;
}

// Only register names resolve here, case-insensitively through numberOf; SDK parameter names give
// 0. A hidden name also gives 0 as if unknown. Register 3 yields PELCORE5_SIM_DESIGN_ID_BASE + 3,
// and 0 sets lastError to FG_ERR_INVALID_PARAMETER.
int32_t parameterIdByName(SdkHandle* sdk, const char* name) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Pelcore5SimTraceEntry e = entryFor(PELCORE5_FN_GET_PARAMETER_ID_BY_NAME, sdk);
    int32_t id = 0;
    if (valid(sdk) && name != nullptr && !s.controls.hidden(name)) {
        const int32_t number = sdk->board->registers.numberOf(name);
        id = number == 0 ? 0 : PELCORE5_SIM_DESIGN_ID_BASE + number;
    }
    if (valid(sdk)) sdk->lastError = id == 0 ? FG_ERR_INVALID_PARAMETER : FG_OK;
    if (s.trace.enabled()) {
        e.registerName = s.trace.copyText(name, 1024);
        e.parameterId = id;
        e.result = id;
        s.trace.add(e);
    }
    return id;
}

// An id resolves either to a register or to an SDK parameter name, and neither fails with
// FG_ERR_INVALID_PARAMETER. A scripted failure for the name, taken as a write, is returned instead
// of writing. The trace records the value as given.
int32_t setParameter(int32_t function, SdkHandle* sdk, int32_t id, const void* value, int32_t dma,
                     int32_t type) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Pelcore5SimTraceEntry e = entryFor(function, sdk);
    int32_t rc = FG_ERR_INVALID_PARAMETER;
    if (valid(sdk)) {
        Board& board = *sdk->board;
        const Register* reg = designRegister(board, id);
        e.registerName = reg ? reg->name : sdkParameterName(id);
        if (e.registerName != nullptr && (rc = s.controls.takeFailure(e.registerName, true)) == 0) {
            // A load command reads the coefficient files first; a file it cannot read fails the write.
            if (reg && CoefficientLoads::isLoad(*reg, value, type) && dma >= 0 && dma < kDmaCount)
                rc = board.coefficients.load(board.registers, *reg, dma, s.coefficientSpots);
            // FG_OK here means either no load was needed or the load worked. A load command with a
            // DMA out of range skips loading and leaves the range check to write.
            if (rc == FG_OK)
                rc = reg ? board.registers.write(*reg, dma, value, type)
                         : writeSdkParameter(board, id, dma, value, type);
        }
        if (e.registerName == nullptr) rc = FG_ERR_INVALID_PARAMETER;
        sdk->lastError = rc;
    }
    if (s.trace.enabled()) {
        e.parameterId = id;
        e.dmaIndex = dma;
        e.valueType = type;
        e.result = rc;
        describe(s.trace, e, value, type, rc == FG_OK);
        s.trace.add(e);
    }
    return rc;
}

// A scripted failure for the name, taken as a read, is returned instead of reading. Otherwise a
// scripted value may replace the stored one, and scalar scripts are decoded with the register's
// kind and mask, or as 32-bit integers for SDK parameters.
int32_t getParameter(int32_t function, SdkHandle* sdk, int32_t id, void* value, int32_t dma, int32_t type) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Pelcore5SimTraceEntry e = entryFor(function, sdk);
    int32_t rc = FG_ERR_INVALID_PARAMETER;
    if (valid(sdk)) {
        const Board& board = *sdk->board;
        const Register* reg = designRegister(board, id);
        e.registerName = reg ? reg->name : sdkParameterName(id);
        if (e.registerName != nullptr && (rc = s.controls.takeFailure(e.registerName, false)) == 0) {
            const ScriptedRead* script = s.controls.takeScript(e.registerName);
            ReadOverride scripted;
            scripted.text = script ? &script->text : nullptr;
            if (script && isScalarType(script->valueType))
                decodeScalar(reg ? reg->kind : StoreKind::Int, reg ? reg->mask : kSdkValueMask, script->raw,
                             script->valueType, &scripted.bits);
            if (reg) {
                // A register uses the script only when the script's type being 6 agrees with the
                // register being Text. Otherwise the stored value is read.
                const bool usable = script && (reg->kind == StoreKind::Text) == (script->valueType == 6);
                rc = board.registers.read(*reg, dma, value, type, usable ? &scripted : nullptr);
            } else {
                uint64_t bits = 0;
                rc = value == nullptr || !isScalarType(type) ? FG_ERR_INVALID_PARAMETER
                                                             : readSdkParameter(board, id, dma, &bits);
                // The real SDK read still runs first and must succeed, DMA check included. Then
                // any script replaces the value, and a non-scalar script delivers 0 because
                // scripted.bits was left at its default.
                if (rc == FG_OK) encodeScalar(StoreKind::Int, script ? scripted.bits : bits, value, type);
            }
        }
        if (e.registerName == nullptr) rc = FG_ERR_INVALID_PARAMETER;
        sdk->lastError = rc;
    }
    if (s.trace.enabled()) {
        e.parameterId = id;
        e.dmaIndex = dma;
        e.valueType = type;
        e.result = rc;
        // The value is described only after success, since a failed read may leave the caller's
        // buffer unwritten.
        if (rc == FG_OK) describe(s.trace, e, value, type, true);
        s.trace.add(e);
    }
    return rc;
}

// An invalid handle or a non-design id, SDK parameters included, reports FG_PARAM_TYPE_UINT32_T.
// Integer registers wider than 32 bits, such as 48, report FG_PARAM_TYPE_UINT64_T.
int32_t naturalType(SdkHandle* sdk, int32_t id) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const Register* reg = valid(sdk) ? designRegister(*sdk->board, id) : nullptr;
    if (reg == nullptr) return FG_PARAM_TYPE_UINT32_T;
    if (reg->kind == StoreKind::Text) return FG_PARAM_TYPE_CHAR_PTR;
    if (reg->kind == StoreKind::Double) return FG_PARAM_TYPE_DOUBLE;
    return reg->widthBits > 32 ? FG_PARAM_TYPE_UINT64_T : FG_PARAM_TYPE_UINT32_T;
}

// Each port's tree is built on first request and kept in the handle, so the same root is returned
// while the handle lives. The trace stores the port in parameterId.
ParameterNode* parameterInfo(SdkHandle* sdk, int32_t port) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ParameterNode* root = nullptr;
    if (valid(sdk) && port >= 0 && port < kPortCount) {
        auto& tree = sdk->trees[port];
        if (!tree) tree = std::make_unique<ParameterTree>(sdk->board->registers, port);
        root = tree->root();
    }
    if (s.trace.enabled()) {
        Pelcore5SimTraceEntry e = entryFor(PELCORE5_FN_GET_PARAMETER_INFO, sdk);
        e.parameterId = port;
        e.result = root != nullptr;
        s.trace.add(e);
    }
    return root;
}

}  // namespace pelcore5
