// The exports that take the applet handle: each checks the handle and then either forwards to the
// same-named SDK function with the SDK handle in front, or calls a slot of the applet object.
#include <cstring>

#include "export_guard.h"
#include "tarv/abi/exports.h"
#include "tarv/abi/value_types.h"
#include "tarv/framework/locks.h"

using tarv::framework::SdkFunctionTable;
using tarv::framework::exports::callApplet;
using tarv::framework::exports::codeOfCurrentException;
using tarv::framework::exports::objectOf;

namespace {

// Every guarded export here answers this code when the handle or the object behind it is null; the
// int64 forwarders receive it converted, so the value stays negative.
constexpr std::int32_t kNullHandle = FG_ERR_INVALID_APPLET_HANDLE;
// Fg_getParameterInfo accepts only ports 0 to 3; a negative port or a port of 4 or more answers
// null.
constexpr std::int32_t kPortCount = 4;

// Acquisition, status, picture numbers and applet id: the SDK's own function. A missing function or SDK
// handle answers -12; a negative result leaves the SDK's last error as the applet's, a success 0.
template <typename Entry, typename... Args>
auto forwardToSdk(FgQmWrapper** handle, Entry SdkFunctionTable::*entry, Args... args) noexcept {
    using Result = decltype(std::declval<Entry>()(nullptr, args...));
    // Result is deduced from the table entry's type called with these arguments, so
    // Fg_getLastPicNumberEx answers int64 and Fg_AcquireEx answers int32 through the same
    // template.
    return callApplet<Result>(handle, kNullHandle, [&](FgQmWrapper& object) -> Result {
        // The member pointer selects one entry of the object's table, e.g.
        // &SdkFunctionTable::Fg_AcquireEx; it is read again on every call.
        const Entry function = object.getSdkFunctionTable().*entry;
        if (function == nullptr || object.getSdkHandle() == nullptr) {
            // The code written as the last error is also the answer, so the two always agree.
            return object.setLastError(FG_ERR_NOT_AVAILABLE);
        }
        // The SDK receives its own handle in place of the applet handle; the other arguments pass
        // unchanged.
        const Result result = function(object.getSdkHandle(), args...);
        // The SDK's error number is read right after the failing call, before any other SDK call
        // could replace it. A result of 0 or more clears the applet's last error, e.g. a picture
        // number of 42 leaves FG_OK.
        object.setLastError(result < 0 ? object.sdkGetLastErrorNumber() : FG_OK);
        return result;
    });
}

// The shading slots run under the applet object's parameter lock (a coefficient computation, which is a
// parameter write, and the line operations of a port exclude each other) and report their result as the
// last error too.
template <typename Body>
std::int32_t shadingCall(FgQmWrapper** handle, Body&& body) noexcept {
    // The inner lambda confines the guard, so the lock is released before the last error is
    // written. If the body throws, the guard is released as the exception leaves, before
    // callApplet records the code.
    return callApplet<std::int32_t>(handle, kNullHandle, [&](FgQmWrapper& object) {
        const std::int32_t result = [&] {
            tarv::templates::platform::CriticalSectionGuard guard(&object.parameterLock());
            return body(object);
        }();
        return object.setLastError(result);
    });
}

}  // namespace

extern "C" {

int32_t Fg_setParameterWithType(FgQmWrapper** handle, int32_t id, const void* value, int32_t dmaIndex,
                                int32_t valueType) {
    // A normal return from the object passes through unchanged and no last error is written here;
    // only an exception is turned into a code and stored.
    return callApplet<int32_t>(handle, kNullHandle, [&](FgQmWrapper& object) {
        return object.setParameterWithType(id, value, dmaIndex, valueType);
    });
}

int32_t Fg_getParameterWithType(FgQmWrapper** handle, int32_t id, void* value, int32_t dmaIndex,
                                int32_t valueType) {
    // The zeroing happens only for a non-null buffer and the two 64-bit types; buffers of every
    // other type reach the handler untouched.
    return callApplet<int32_t>(handle, kNullHandle, [&](FgQmWrapper& object) {
        // A handler that writes only 32 bits of a 64-bit request leaves the upper half 0.
        if (value != nullptr && (valueType == FG_PARAM_TYPE_INT64_T || valueType == FG_PARAM_TYPE_UINT64_T)) {
            // Exactly 8 bytes are cleared, the size of both 64-bit types.
            std::memset(value, 0, sizeof(std::uint64_t));
        }
        return object.getParameterWithType(id, value, dmaIndex, valueType);
    });
}

int32_t Fg_getNrOfParameter(FgQmWrapper** handle) {
    return callApplet<int32_t>(handle, kNullHandle,
                               [&](FgQmWrapper& object) { return object.getNrOfParameter(); });
}

const char* Fg_getParameterName(FgQmWrapper** handle, int32_t index) {
    // A pointer answer is null both for a null handle and, through answerForCode, for any
    // exception in the lookup.
    return callApplet<const char*>(handle, nullptr,
                                   [&](FgQmWrapper& object) { return object.getParameterName(index); });
}

int32_t Fg_getParameterId(FgQmWrapper** handle, int32_t index) {
    return callApplet<int32_t>(handle, kNullHandle,
                               [&](FgQmWrapper& object) { return object.getParameterId(index); });
}

int32_t Fg_getParameterIdByName(FgQmWrapper** handle, const char* name) {
    return callApplet<int32_t>(handle, kNullHandle,
                               [&](FgQmWrapper& object) { return object.getParameterIdByName(name); });
}

// The applet's own tree, offered only while the SDK that reads it is bound.
ParameterNode* Fg_getParameterInfo(FgQmWrapper** handle, int32_t port) {
    // Every refusal here answers null without writing the last error, unlike a thrown failure.
    return callApplet<ParameterNode*>(handle, nullptr, [&](FgQmWrapper& object) -> ParameterNode* {
        if (object.getSdkFunctionTable().Fg_getParameterInfo == nullptr || object.getSdkHandle() == nullptr ||
            port < 0 || port >= kPortCount) {
            return nullptr;
        }
        return object.getParameterInfoRoot(port);
    });
}

int32_t Fg_getParameterInfoXML(FgQmWrapper** handle, int32_t port, char* buffer, uint64_t* length) {
    return callApplet<int32_t>(handle, kNullHandle, [&](FgQmWrapper& object) {
        // The applet handle itself, not the SDK handle, is passed on to the object.
        return object.getParameterInfoXML(handle, port, buffer, length);
    });
}

int32_t Fg_saveConfig(FgQmWrapper** handle, const char* fileName) {
    return callApplet<int32_t>(handle, kNullHandle, [&](FgQmWrapper& object) {
        // Both configuration calls receive the SDK handle the object holds, read at call time.
        return object.saveConfig(object.getSdkHandle(), fileName);
    });
}

int32_t Fg_loadConfig(FgQmWrapper** handle, const char* fileName) {
    return callApplet<int32_t>(handle, kNullHandle, [&](FgQmWrapper& object) {
        return object.loadConfig(object.getSdkHandle(), fileName);
    });
}

uint64_t Fg_getEventMask(FgQmWrapper** handle, const char* name) {
    // A null handle and an exception both answer 0.
    return callApplet<uint64_t>(handle, 0, [&](FgQmWrapper& object) { return object.getEventMask(name); });
}

const char* Fg_getEventName(FgQmWrapper** handle, uint64_t mask) {
    return callApplet<const char*>(handle, nullptr,
                                   [&](FgQmWrapper& object) { return object.getEventName(mask); });
}

int32_t Fg_getLastErrorNumber(FgQmWrapper** handle) {
    // Reading the last error does not reset it; it stays until the next export writes one.
    return callApplet<int32_t>(handle, kNullHandle,
                               [&](FgQmWrapper& object) { return object.getLastError(); });
}

// The SDK's handle is freed first, then the object; the caller's variable is cleared whatever either
// throws, so a second call through it answers -2001. The last error is not written (no object remains).
int32_t Fg_FreeGrabber(FgQmWrapper** handle) {
    // No guard is used here, because the object must be destroyed even when freeing the SDK handle
    // fails.
    FgQmWrapper* object = objectOf(handle);
    if (object == nullptr) return kNullHandle;
    int32_t result = FG_OK;
    try {
        // The SDK handle goes first, while the object that owns the SDK library still exists.
        result = object->sdkFreeGrabber();
    } catch (...) {
        result = codeOfCurrentException();
    }
    *handle = nullptr;
    try {
        // The caller's variable was cleared before this, so a throwing destructor still leaves no
        // dangling handle.
        delete object;
    } catch (...) {
        const int32_t code = codeOfCurrentException();
        // The first failure wins: if the SDK free answers -5 and the destructor throws int -7, -5
        // is returned.
        if (result == FG_OK) result = code;
    }
    return result;
}

int32_t Fg_getAppletId(FgQmWrapper** handle, uint64_t value) {
    // The value goes to the SDK as given; a negative SDK result copies the SDK's last error.
    return forwardToSdk(handle, &SdkFunctionTable::Fg_getAppletId, value);
}

int32_t Fg_AcquireEx(FgQmWrapper** handle, int32_t dmaIndex, uint64_t pictureCount, int32_t flags,
                     uint64_t memory) {
    // Acquisition runs entirely in the SDK; the applet object only supplies the SDK handle and the
    // bookkeeping of the last error.
    return forwardToSdk(handle, &SdkFunctionTable::Fg_AcquireEx, dmaIndex, pictureCount, flags, memory);
}

int32_t Fg_stopAcquireEx(FgQmWrapper** handle, int32_t dmaIndex, uint64_t memory, int32_t flags) {
    return forwardToSdk(handle, &SdkFunctionTable::Fg_stopAcquireEx, dmaIndex, memory, flags);
}

// A negative int64 result counts as a failure, the same as an int32 code.
int64_t Fg_getLastPicNumberEx(FgQmWrapper** handle, int32_t dmaIndex, uint64_t memory) {
    return forwardToSdk(handle, &SdkFunctionTable::Fg_getLastPicNumberEx, dmaIndex, memory);
}

int64_t Fg_getLastPicNumberBlockingEx(FgQmWrapper** handle, uint64_t pictureNumber, int32_t dmaIndex,
                                      int32_t timeout, uint64_t memory) {
    // A blocking wait holds no applet lock here, so other exports on the same object can proceed
    // during the timeout.
    return forwardToSdk(handle, &SdkFunctionTable::Fg_getLastPicNumberBlockingEx, pictureNumber, dmaIndex,
                        timeout, memory);
}

int64_t Fg_getStatusEx(FgQmWrapper** handle, int32_t param, uint64_t data, int32_t dmaIndex,
                       uint64_t memory) {
    // The status value is returned as the SDK computes it; only its sign decides the last error.
    return forwardToSdk(handle, &SdkFunctionTable::Fg_getStatusEx, param, data, dmaIndex, memory);
}

// A null shading object is reported as -1, an object as 0.
ShadingAccess* Fg_AllocShading(FgQmWrapper** handle, int32_t set, int32_t port, int32_t reserved) {
    return callApplet<ShadingAccess*>(handle, nullptr, [&](FgQmWrapper& object) {
        ShadingAccess* access = [&] {
            // The allocation takes the same parameter lock as the line operations of shadingCall.
            tarv::templates::platform::CriticalSectionGuard guard(&object.parameterLock());
            return object.allocShading(set, port, reserved);
        }();
        // The last error is written after the lock is released.
        object.setLastError(access == nullptr ? FG_ERR_IMAGE_WRITE_FAILED : FG_OK);
        return access;
    });
}

int32_t Fg_FreeShading(FgQmWrapper** handle, ShadingAccess* access) {
    // Freeing runs under the parameter lock, so it cannot interleave with a line write on the same
    // object.
    return shadingCall(handle, [&](FgQmWrapper& object) { return object.freeShading(access); });
}

int32_t Shad_SetSubValueLine(FgQmWrapper** handle, ShadingAccess* access, int32_t x, int32_t channel,
                             float value) {
    // The value is passed to the object unchanged; its result becomes both the answer and the last
    // error.
    return shadingCall(
        handle, [&](FgQmWrapper& object) { return object.setSubValueLine(access, x, channel, value); });
}

int32_t Shad_SetMultValueLine(FgQmWrapper** handle, ShadingAccess* access, int32_t x, int32_t channel,
                              float value) {
    return shadingCall(
        handle, [&](FgQmWrapper& object) { return object.setMultValueLine(access, x, channel, value); });
}

int32_t Shad_SetFixedPatternNoiseLine(FgQmWrapper** handle, ShadingAccess* access, int32_t x, int32_t channel,
                                      int32_t on) {
    // The on flag is passed as an int32 without being narrowed to 0 or 1.
    return shadingCall(
        handle, [&](FgQmWrapper& object) { return object.setFixedPatternNoiseLine(access, x, channel, on); });
}

int32_t Shad_GetMaxLine(FgQmWrapper** handle, ShadingAccess* access) {
    // Even this read takes the lock, so it sees no half-finished coefficient computation.
    return shadingCall(handle, [&](FgQmWrapper& object) { return object.getMaxLine(access); });
}

int32_t Shad_GetAccess(FgQmWrapper** handle, ShadingAccess* access) {
    // Access is taken under the same lock as the writes it precedes.
    return shadingCall(handle, [&](FgQmWrapper& object) { return object.getAccess(access); });
}

int32_t Shad_FreeAccess(FgQmWrapper** handle, ShadingAccess* access) {
    // Its result, including FG_OK, overwrites any earlier last error.
    return shadingCall(handle, [&](FgQmWrapper& object) { return object.freeAccess(access); });
}

int32_t Shad_WriteActLine(FgQmWrapper** handle, ShadingAccess* access, int32_t line) {
    // The line number is passed on unchecked; the object's writeActLine decides its range.
    return shadingCall(handle, [&](FgQmWrapper& object) { return object.writeActLine(access, line); });
}

}  // extern "C"
