// The SDK functions the applets look up by name. A variant of the library leaves some out: each
// definition is compiled unless PELCORE5_OMIT_<name> is defined. Every definition is checked against
// the typedef the applets call it through, and no exception leaves a function.
#include <new>
#include <type_traits>

#include "state.h"
#include "tarv/abi/errors.h"

// extern "C" keeps the plain symbol name the applets look up. Default visibility exports it even
// when the library is built with hidden visibility.
#define PELCORE5_EXPORT extern "C" __attribute__((visibility("default")))
// decltype(&name) is the function's pointer type, so a changed parameter or return type stops the
// build instead of reaching a caller.
#define PELCORE5_MATCHES_TYPEDEF(name) \
    static_assert(std::is_same_v<decltype(&name), PFN_##name>, #name " differs from its typedef")

namespace {

// Runs an export body; an escaping exception becomes the failure answer of the result type.
template <typename Body>
auto guarded(Body body) noexcept -> decltype(body()) {
    using Result = decltype(body());
    // The wrapper is noexcept, so an exception escaping it would call std::terminate; every
    // exception is therefore caught here.
    try {
        return body();
    } catch (const std::bad_alloc&) {
        // Out of memory becomes FG_ERR_OUT_OF_MEMORY for integer results and nullptr for the
        // exports that return handle, node or shading pointers.
        if constexpr (std::is_pointer_v<Result>)
            return nullptr;
        else
            return Result(FG_ERR_OUT_OF_MEMORY);
    } catch (...) {
        // Any other exception becomes the invalid-parameter code, or nullptr; for int64_t results
        // the negative code is widened unchanged.
        if constexpr (std::is_pointer_v<Result>)
            return nullptr;
        else
            return Result(FG_ERR_INVALID_PARAMETER);
    }
}

using namespace pelcore5;

}  // namespace

#ifndef PELCORE5_OMIT_Fg_InitHandleSlaveAware
// The slave-aware variant passes its flags through; its own function id tells it apart from
// Fg_InitHandle.
PELCORE5_EXPORT SdkHandle* Fg_InitHandleSlaveAware(const char* file, void* board, void* applet,
                                                   int32_t flags) {
    return guarded(
        [&] { return initHandle(PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE, file, board, applet, flags); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_InitHandleSlaveAware);
#endif

#ifndef PELCORE5_OMIT_Fg_InitHandle
PELCORE5_EXPORT SdkHandle* Fg_InitHandle(const char* file, void* board, void* applet) {
    // Same path as the slave-aware variant, with flags fixed at 0.
    return guarded([&] { return initHandle(PELCORE5_FN_INIT_HANDLE, file, board, applet, 0); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_InitHandle);
#endif

#ifndef PELCORE5_OMIT_Fg_FreeGrabber
PELCORE5_EXPORT int32_t Fg_FreeGrabber(SdkHandle* sdk) {
    // A throw while the grabber is freed comes back as an error code, not as an exception across
    // the C boundary.
    return guarded([&] { return freeGrabber(sdk); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_FreeGrabber);
#endif

#ifndef PELCORE5_OMIT_Fg_getLastErrorNumber
PELCORE5_EXPORT int32_t Fg_getLastErrorNumber(SdkHandle* sdk) {
    return guarded([&] { return lastErrorNumber(sdk); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getLastErrorNumber);
#endif

#ifndef PELCORE5_OMIT_Fg_getParameterIdByName
PELCORE5_EXPORT int32_t Fg_getParameterIdByName(SdkHandle* sdk, const char* name) {
    return guarded([&] { return parameterIdByName(sdk, name); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getParameterIdByName);
#endif

#ifndef PELCORE5_OMIT_Fg_setParameterWithType
PELCORE5_EXPORT int32_t Fg_setParameterWithType(SdkHandle* sdk, int32_t id, const void* value, int32_t dma,
                                                int32_t type) {
    // The caller states the value type here; Fg_setParameter below uses the parameter's natural
    // type instead.
    return guarded(
        [&] { return setParameter(PELCORE5_FN_SET_PARAMETER_WITH_TYPE, sdk, id, value, dma, type); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_setParameterWithType);
#endif

#ifndef PELCORE5_OMIT_Fg_getParameterWithType
PELCORE5_EXPORT int32_t Fg_getParameterWithType(SdkHandle* sdk, int32_t id, void* value, int32_t dma,
                                                int32_t type) {
    return guarded(
        [&] { return getParameter(PELCORE5_FN_GET_PARAMETER_WITH_TYPE, sdk, id, value, dma, type); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getParameterWithType);
#endif

#ifndef PELCORE5_OMIT_Fg_setParameter
PELCORE5_EXPORT int32_t Fg_setParameter(SdkHandle* sdk, int32_t id, const void* value, int32_t dma) {
    // naturalType is evaluated inside the guard, so an exception from that lookup is also turned
    // into a code.
    return guarded(
        [&] { return setParameter(PELCORE5_FN_SET_PARAMETER, sdk, id, value, dma, naturalType(sdk, id)); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_setParameter);
#endif

#ifndef PELCORE5_OMIT_Fg_getParameter
PELCORE5_EXPORT int32_t Fg_getParameter(SdkHandle* sdk, int32_t id, void* value, int32_t dma) {
    // Same lookup as Fg_setParameter, with the natural type used for the read.
    return guarded(
        [&] { return getParameter(PELCORE5_FN_GET_PARAMETER, sdk, id, value, dma, naturalType(sdk, id)); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getParameter);
#endif

#ifndef PELCORE5_OMIT_Fg_getParameterInfo
PELCORE5_EXPORT ParameterNode* Fg_getParameterInfo(SdkHandle* sdk, int32_t port) {
    // Pointer result: any caught exception answers nullptr rather than a code.
    return guarded([&] { return parameterInfo(sdk, port); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getParameterInfo);
#endif

#ifndef PELCORE5_OMIT_Fg_saveConfig
PELCORE5_EXPORT int32_t Fg_saveConfig(SdkHandle* sdk, const char* file) {
    // saveConfig validates the handle and the path, takes the lock and records the trace, so this
    // wrapper only adds the exception guard.
    return guarded([&] { return saveConfig(sdk, file); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_saveConfig);
#endif

#ifndef PELCORE5_OMIT_Fg_loadConfig
PELCORE5_EXPORT int32_t Fg_loadConfig(SdkHandle* sdk, const char* file) {
    // Same division of work as Fg_saveConfig; a partly applied file reports the first failing
    // line's code.
    return guarded([&] { return loadConfig(sdk, file); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_loadConfig);
#endif

#ifndef PELCORE5_OMIT_Fg_getAppletId
PELCORE5_EXPORT int32_t Fg_getAppletId(SdkHandle* sdk, uint64_t value) {
    return guarded([&] { return appletId(sdk, value); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getAppletId);
#endif

#ifndef PELCORE5_OMIT_Fg_Acquire
PELCORE5_EXPORT int32_t Fg_Acquire(SdkHandle* sdk, int32_t dma, uint64_t count) {
    // Plain acquire: flags and memory are 0, while Fg_AcquireEx passes both through.
    return guarded([&] { return acquire(PELCORE5_FN_ACQUIRE, sdk, dma, count, 0, 0); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_Acquire);
#endif

#ifndef PELCORE5_OMIT_Fg_stopAcquire
PELCORE5_EXPORT int32_t Fg_stopAcquire(SdkHandle* sdk, int32_t dma) {
    // Memory and flags are 0, as for Fg_Acquire.
    return guarded([&] { return stopAcquire(PELCORE5_FN_STOP_ACQUIRE, sdk, dma, 0, 0); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_stopAcquire);
#endif

#ifndef PELCORE5_OMIT_Fg_AcquireEx
PELCORE5_EXPORT int32_t Fg_AcquireEx(SdkHandle* sdk, int32_t dma, uint64_t count, int32_t flags,
                                     uint64_t memory) {
    // acquire takes count, then flags, then memory, matching this signature's order.
    return guarded([&] { return acquire(PELCORE5_FN_ACQUIRE_EX, sdk, dma, count, flags, memory); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_AcquireEx);
#endif

#ifndef PELCORE5_OMIT_Fg_stopAcquireEx
PELCORE5_EXPORT int32_t Fg_stopAcquireEx(SdkHandle* sdk, int32_t dma, uint64_t memory, int32_t flags) {
    // This signature lists memory before flags, unlike Fg_AcquireEx, and stopAcquire takes them in
    // the same order, so they are passed straight through.
    return guarded([&] { return stopAcquire(PELCORE5_FN_STOP_ACQUIRE_EX, sdk, dma, memory, flags); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_stopAcquireEx);
#endif

#ifndef PELCORE5_OMIT_Fg_getLastPicNumberEx
PELCORE5_EXPORT int64_t Fg_getLastPicNumberEx(SdkHandle* sdk, int32_t dma, uint64_t memory) {
    // int64_t result: a guarded failure returns the error code widened to 64 bits.
    return guarded([&] { return lastPicNumber(sdk, dma, memory); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getLastPicNumberEx);
#endif

#ifndef PELCORE5_OMIT_Fg_getLastPicNumberBlockingEx
PELCORE5_EXPORT int64_t Fg_getLastPicNumberBlockingEx(SdkHandle* sdk, uint64_t number, int32_t dma,
                                                      int32_t timeout, uint64_t memory) {
    // number comes before dma in this signature and is forwarded in that order.
    return guarded([&] { return lastPicNumberBlocking(sdk, number, dma, timeout, memory); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getLastPicNumberBlockingEx);
#endif

#ifndef PELCORE5_OMIT_Fg_getStatusEx
PELCORE5_EXPORT int64_t Fg_getStatusEx(SdkHandle* sdk, int32_t param, uint64_t data, int32_t dma,
                                       uint64_t memory) {
    // param, data, dma and memory are forwarded unchanged; an exception yields a widened error
    // code.
    return guarded([&] { return statusEx(sdk, param, data, dma, memory); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_getStatusEx);
#endif

#ifndef PELCORE5_OMIT_Fg_AllocShading
PELCORE5_EXPORT void* Fg_AllocShading(SdkHandle* sdk, int32_t set, int32_t port, int32_t reserved) {
    // The shading access comes back as void*; on an exception the answer is nullptr.
    return guarded([&] { return allocShading(sdk, set, port, reserved); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_AllocShading);
#endif

#ifndef PELCORE5_OMIT_Fg_FreeShading
PELCORE5_EXPORT int32_t Fg_FreeShading(SdkHandle* sdk, void* access) {
    // Fg_FreeShading and every Shad_ call share shadingCall. The function id picks the operation,
    // and unused x, channel and value slots are 0.
    return guarded([&] { return shadingCall(PELCORE5_FN_FREE_SHADING, sdk, access, 0, 0, 0); });
}
PELCORE5_MATCHES_TYPEDEF(Fg_FreeShading);
#endif

#ifndef PELCORE5_OMIT_Shad_SetSubValueLine
PELCORE5_EXPORT int32_t Shad_SetSubValueLine(SdkHandle* sdk, void* access, int32_t x, int32_t channel,
                                             float value) {
    // x, channel and value fill shadingCall's three operand slots in order.
    return guarded(
        [&] { return shadingCall(PELCORE5_FN_SHAD_SET_SUB_VALUE_LINE, sdk, access, x, channel, value); });
}
PELCORE5_MATCHES_TYPEDEF(Shad_SetSubValueLine);
#endif

#ifndef PELCORE5_OMIT_Shad_SetMultValueLine
PELCORE5_EXPORT int32_t Shad_SetMultValueLine(SdkHandle* sdk, void* access, int32_t x, int32_t channel,
                                              float value) {
    return guarded(
        [&] { return shadingCall(PELCORE5_FN_SHAD_SET_MULT_VALUE_LINE, sdk, access, x, channel, value); });
}
PELCORE5_MATCHES_TYPEDEF(Shad_SetMultValueLine);
#endif

#ifndef PELCORE5_OMIT_Shad_SetFixedPatternNoiseLine
PELCORE5_EXPORT int32_t Shad_SetFixedPatternNoiseLine(SdkHandle* sdk, void* access, int32_t x,
                                                      int32_t channel, int32_t on) {
    return guarded([&] {
        // The integer on flag goes in the value slot that the float setters use.
        return shadingCall(PELCORE5_FN_SHAD_SET_FIXED_PATTERN_NOISE_LINE, sdk, access, x, channel, on);
    });
}
PELCORE5_MATCHES_TYPEDEF(Shad_SetFixedPatternNoiseLine);
#endif

#ifndef PELCORE5_OMIT_Shad_GetMaxLine
PELCORE5_EXPORT int32_t Shad_GetMaxLine(SdkHandle* sdk, void* access) {
    // Query calls carry no operands, so all three slots are 0.
    return guarded([&] { return shadingCall(PELCORE5_FN_SHAD_GET_MAX_LINE, sdk, access, 0, 0, 0); });
}
PELCORE5_MATCHES_TYPEDEF(Shad_GetMaxLine);
#endif

#ifndef PELCORE5_OMIT_Shad_GetAccess
PELCORE5_EXPORT int32_t Shad_GetAccess(SdkHandle* sdk, void* access) {
    return guarded([&] { return shadingCall(PELCORE5_FN_SHAD_GET_ACCESS, sdk, access, 0, 0, 0); });
}
PELCORE5_MATCHES_TYPEDEF(Shad_GetAccess);
#endif

#ifndef PELCORE5_OMIT_Shad_FreeAccess
PELCORE5_EXPORT int32_t Shad_FreeAccess(SdkHandle* sdk, void* access) {
    return guarded([&] { return shadingCall(PELCORE5_FN_SHAD_FREE_ACCESS, sdk, access, 0, 0, 0); });
}
PELCORE5_MATCHES_TYPEDEF(Shad_FreeAccess);
#endif

#ifndef PELCORE5_OMIT_Shad_WriteActLine
PELCORE5_EXPORT int32_t Shad_WriteActLine(SdkHandle* sdk, void* access, int32_t line) {
    // The line number goes in the x slot; channel and value are 0.
    return guarded([&] { return shadingCall(PELCORE5_FN_SHAD_WRITE_ACT_LINE, sdk, access, line, 0, 0); });
}
PELCORE5_MATCHES_TYPEDEF(Shad_WriteActLine);
#endif
