// A minimal applet library for the host-side tests, written without the framework: Std_entry loads the
// SDK by name, creates an SDK handle over the test image on the given board and looks up three names;
// design-parameter ids (2000000 + SDK id) are passed to the SDK, everything else answers trivially.
#include <tarv/platform/platform.h>

#include <initializer_list>

#include "tarv/abi/errors.h"
#include "tarv/abi/exports.h"
#include "tarv/abi/sdk_functions.h"
#include "tarv/abi/zolbin.h"
#include "tarv/test_support/build_paths.h"

// Owns one start-up of the applet: the loaded SDK module, the SDK handle, the hardware applet and
// the four SDK entry points that the exported functions forward to. Std_entry creates it and
// Fg_FreeGrabber deletes it.
class FgQmWrapper {
  public:
    void* sdkModule = nullptr;
    SdkHandle* sdk = nullptr;
    HardwareApplet* applet = nullptr;
    // Result of the most recent set or get through this object, whether it came from the SDK or
    // was a local refusal; reported by Fg_getLastErrorNumber and 0 until the first call.
    int32_t lastError = 0;
    PFN_Fg_FreeGrabber freeGrabber = nullptr;
    PFN_Fg_getParameterIdByName idByName = nullptr;
    PFN_Fg_setParameterWithType set = nullptr;
    PFN_Fg_getParameterWithType get = nullptr;

    // The applet is released before the module is unloaded. The SDK handle is not freed here;
    // Fg_FreeGrabber frees it through the SDK before deleting the object.
    ~FgQmWrapper() {
        if (applet) zolbin_release(applet);
        tarv::platform::unloadLibrary(sdkModule);
    }
};

namespace {

// Design-parameter ids handed out by this applet are SDK ids shifted by this amount, so SDK id 5
// is seen by callers as 2000005.
constexpr int32_t kDesignBase = 2000000;

template <typename Fn>
Fn lookUp(void* module, const char* name) {
    return reinterpret_cast<Fn>(tarv::platform::findFunction(module, name));
}

// Both the caller's pointer and the object it points to must be non-null; Fg_FreeGrabber nulls the
// object pointer, so a freed handle fails here.
bool valid(FgQmWrapper** handle) {
    return handle != nullptr && *handle != nullptr;
}

}  // namespace

FgQmWrapper* Std_entry(void* board, int32_t* errorWord, int32_t flags) {
    int32_t local = 0;
    // A null error word is allowed; results are then written to a local and lost.
    if (errorWord == nullptr) errorWord = &local;
    auto* object = new FgQmWrapper;
    object->sdkModule = tarv::platform::loadLibrary(tarv::platform::kSdkLibraryName);
    object->applet = zolbin_load_file(TEST_APPLET_IMAGE, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
    // The init function is only looked up when the library loaded; otherwise it stays null, which
    // the next check reports.
    auto init = object->sdkModule
                    ? lookUp<PFN_Fg_InitHandleSlaveAware>(object->sdkModule, "Fg_InitHandleSlaveAware")
                    : nullptr;
    // When both the library and the image are missing, the missing library is the error reported.
    if (init == nullptr || object->applet == nullptr) {
        *errorWord = init == nullptr ? FG_ERR_SDK_LIBRARY_MISSING : FG_ERR_APPLET_INIT_FAILED;
        delete object;
        return nullptr;
    }
    object->sdk = init("test.hap", board, object->applet, flags);
    if (object->sdk == nullptr) {
        *errorWord = lookUp<PFN_Fg_getLastErrorNumber>(object->sdkModule, "Fg_getLastErrorNumber")(nullptr);
        delete object;
        return nullptr;
    }
    object->freeGrabber = lookUp<PFN_Fg_FreeGrabber>(object->sdkModule, "Fg_FreeGrabber");
    object->idByName = lookUp<PFN_Fg_getParameterIdByName>(object->sdkModule, "Fg_getParameterIdByName");
    object->set = lookUp<PFN_Fg_setParameterWithType>(object->sdkModule, "Fg_setParameterWithType");
    object->get = lookUp<PFN_Fg_getParameterWithType>(object->sdkModule, "Fg_getParameterWithType");
    // Each name is resolved once through the SDK right after start-up and the ids are discarded.
    for (const char* name : {"Device1_Process0_Gain_Value", "device1_debounce_value", "Not_There"})
        object->idByName(object->sdk, name);
    *errorWord = 0;
    return object;
}

// Every info query is refused, whatever the arguments.
int32_t Info(int32_t, uint32_t, uint32_t, void*, const void**) {
    return FG_ERR_INVALID_PARAMETER;
}

int32_t Fg_setParameterWithType(FgQmWrapper** handle, int32_t id, const void* value, int32_t dma,
                                int32_t type) {
    if (!valid(handle)) return FG_ERR_INVALID_APPLET_HANDLE;
    FgQmWrapper& o = **handle;
    // Ids at or below the base, including 2000000 itself and negatives, are refused without
    // calling the SDK. Others are shifted back, so 2000005 reaches the SDK as id 5. Either result
    // is stored as lastError.
    return o.lastError =
               id > kDesignBase ? o.set(o.sdk, id - kDesignBase, value, dma, type) : FG_ERR_INVALID_PARAMETER;
}

int32_t Fg_getParameterWithType(FgQmWrapper** handle, int32_t id, void* value, int32_t dma, int32_t type) {
    if (!valid(handle)) return FG_ERR_INVALID_APPLET_HANDLE;
    FgQmWrapper& o = **handle;
    return o.lastError =
               id > kDesignBase ? o.get(o.sdk, id - kDesignBase, value, dma, type) : FG_ERR_INVALID_PARAMETER;
}

int32_t Fg_getParameterIdByName(FgQmWrapper** handle, const char* name) {
    if (!valid(handle)) return FG_ERR_INVALID_APPLET_HANDLE;
    const int32_t id = (*handle)->idByName((*handle)->sdk, name);
    // SDK id 0 means the name is unknown and is refused. Otherwise the id is shifted, so SDK id 7
    // is returned as 2000007, the form the set and get functions accept.
    return id == 0 ? FG_ERR_INVALID_PARAMETER : kDesignBase + id;
}

int32_t Fg_getLastErrorNumber(FgQmWrapper** handle) {
    // An invalid handle returns the error code rather than any stored value.
    return valid(handle) ? (*handle)->lastError : FG_ERR_INVALID_APPLET_HANDLE;
}

int32_t Fg_FreeGrabber(FgQmWrapper** handle) {
    if (!valid(handle)) return FG_ERR_INVALID_APPLET_HANDLE;
    // The SDK handle is freed first. Deleting the wrapper then releases the applet and unloads the
    // module, and the caller's pointer is nulled so a second call reports an invalid handle. The
    // SDK's result is returned.
    const int32_t result = (*handle)->freeGrabber((*handle)->sdk);
    delete *handle;
    *handle = nullptr;
    return result;
}

// The rest answer as an applet without these features would.
int32_t Fg_getNrOfParameter(FgQmWrapper**) {
    return 0;
}
const char* Fg_getParameterName(FgQmWrapper**, int32_t) {
    return nullptr;
}
int32_t Fg_getParameterId(FgQmWrapper**, int32_t) {
    return FG_ERR_INVALID_PARAMETER;
}
ParameterNode* Fg_getParameterInfo(FgQmWrapper**, int32_t) {
    return nullptr;
}
int32_t Fg_getParameterInfoXML(FgQmWrapper**, int32_t, char*, uint64_t*) {
    return FG_ERR_VALUE_NOT_SUPPORTED;
}
int32_t Fg_saveConfig(FgQmWrapper**, const char*) {
    return FG_ERR_FILE_ACCESS_FAILED;
}
int32_t Fg_loadConfig(FgQmWrapper**, const char*) {
    return FG_ERR_FILE_NOT_FOUND;
}
uint64_t Fg_getEventMask(FgQmWrapper**, const char*) {
    return 0;
}
#ifndef TEST_APPLET_WITHOUT_EVENT_NAME
const char* Fg_getEventName(FgQmWrapper**, uint64_t) {
    return "none";
}
#endif
int32_t Fg_getAppletId(FgQmWrapper**, uint64_t) {
    return FG_ERR_NOT_AVAILABLE;
}
int32_t Fg_AcquireEx(FgQmWrapper**, int32_t, uint64_t, int32_t, uint64_t) {
    return FG_ERR_NOT_AVAILABLE;
}
int32_t Fg_stopAcquireEx(FgQmWrapper**, int32_t, uint64_t, int32_t) {
    return FG_ERR_NOT_AVAILABLE;
}
// The error code is returned widened to 64 bits, in place of a picture number.
int64_t Fg_getLastPicNumberEx(FgQmWrapper**, int32_t, uint64_t) {
    return FG_ERR_NOT_AVAILABLE;
}
int64_t Fg_getLastPicNumberBlockingEx(FgQmWrapper**, uint64_t, int32_t, int32_t, uint64_t) {
    return FG_ERR_NOT_AVAILABLE;
}
int64_t Fg_getStatusEx(FgQmWrapper**, int32_t, uint64_t, int32_t, uint64_t) {
    return FG_ERR_NOT_AVAILABLE;
}
// No shading object is ever handed out, and every shading call below reports shading as not
// supported.
ShadingAccess* Fg_AllocShading(FgQmWrapper**, int32_t, int32_t, int32_t) {
    return nullptr;
}
int32_t Fg_FreeShading(FgQmWrapper**, ShadingAccess*) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
int32_t Shad_SetSubValueLine(FgQmWrapper**, ShadingAccess*, int32_t, int32_t, float) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
int32_t Shad_SetMultValueLine(FgQmWrapper**, ShadingAccess*, int32_t, int32_t, float) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
int32_t Shad_SetFixedPatternNoiseLine(FgQmWrapper**, ShadingAccess*, int32_t, int32_t, int32_t) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
int32_t Shad_GetMaxLine(FgQmWrapper**, ShadingAccess*) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
int32_t Shad_GetAccess(FgQmWrapper**, ShadingAccess*) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
int32_t Shad_FreeAccess(FgQmWrapper**, ShadingAccess*) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
int32_t Shad_WriteActLine(FgQmWrapper**, ShadingAccess*, int32_t) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
