// The binding of one applet object to the frame-grabber SDK: the SDK library, the functions found in it by
// name, the SDK handle made for the hardware applet, the board and hardware-applet handles, the applet's
// parameter-info tree and its last error.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "tarv/abi/sdk_functions.h"
#include "tarv/abi/zolbin.h"

namespace tarv::framework {

class ParameterInfoTree;

// One entry per SDK function the applets look up; an entry is null when the SDK does not export it.
// Only the acquisition, status, picture-number, FreeGrabber, last-error, design-parameter access and
// parameter-info entries are ever called; the others are kept for completeness.
struct SdkFunctionTable {
    PFN_Fg_getAppletId Fg_getAppletId = nullptr;
    PFN_Fg_setParameter Fg_setParameter = nullptr;
    PFN_Fg_setParameterWithType Fg_setParameterWithType = nullptr;
    PFN_Fg_getParameter Fg_getParameter = nullptr;
    PFN_Fg_getParameterWithType Fg_getParameterWithType = nullptr;
    PFN_Fg_saveConfig Fg_saveConfig = nullptr;
    PFN_Fg_loadConfig Fg_loadConfig = nullptr;
    PFN_Fg_Acquire Fg_Acquire = nullptr;
    PFN_Fg_stopAcquire Fg_stopAcquire = nullptr;
    PFN_Fg_getLastPicNumberEx Fg_getLastPicNumberEx = nullptr;
    PFN_Fg_getLastPicNumberBlockingEx Fg_getLastPicNumberBlockingEx = nullptr;
    PFN_Fg_FreeGrabber Fg_FreeGrabber = nullptr;
    PFN_Fg_getLastErrorNumber Fg_getLastErrorNumber = nullptr;
    PFN_Fg_getStatusEx Fg_getStatusEx = nullptr;
    PFN_Fg_AcquireEx Fg_AcquireEx = nullptr;
    PFN_Fg_stopAcquireEx Fg_stopAcquireEx = nullptr;
    PFN_Fg_getParameterInfo Fg_getParameterInfo = nullptr;
    PFN_Fg_AllocShading Fg_AllocShading = nullptr;
    PFN_Fg_FreeShading Fg_FreeShading = nullptr;
    PFN_Shad_GetMaxLine Shad_GetMaxLine = nullptr;
    PFN_Shad_SetSubValueLine Shad_SetSubValueLine = nullptr;
    PFN_Shad_SetMultValueLine Shad_SetMultValueLine = nullptr;
    PFN_Shad_SetFixedPatternNoiseLine Shad_SetFixedPatternNoiseLine = nullptr;
    PFN_Shad_GetAccess Shad_GetAccess = nullptr;
    PFN_Shad_FreeAccess Shad_FreeAccess = nullptr;
    PFN_Shad_WriteActLine Shad_WriteActLine = nullptr;
};

// The last error of an applet object. Every export writes it without the parameter lock, so it is atomic;
// with calls from several threads it holds whichever outcome was stored last.
class LastErrorHolder {
  public:
    // Stores the code and returns it.
    std::int32_t set(std::int32_t code) noexcept {
        value_.store(code, std::memory_order_relaxed);
        return code;
    }
    std::int32_t get() const noexcept { return value_.load(std::memory_order_relaxed); }

  private:
    std::atomic<std::int32_t> value_{0};
};

// Module-wide handles of the last successful start-up, read by Info (which runs without an applet object).
// A non-null argument replaces the stored value; null leaves it. Each returns the stored value.
void* sharedBoardHandle(void* replacement);
HardwareApplet* sharedHardwareAppletHandle(HardwareApplet* replacement);

// Owned by FgQmWrapper; written only during start-up, read-only afterwards apart from the last error.
struct alignas(64) SdkBinding {
    SdkBinding();
    // Unloads the SDK, releases the hardware applet (when this binding owns one), frees the tree. The SDK
    // handle is not freed here: the Fg_FreeGrabber export hands it to the SDK before destroying the object.
    ~SdkBinding();
    SdkBinding(const SdkBinding&) = delete;
    SdkBinding& operator=(const SdkBinding&) = delete;

    // First, so that what every parameter access reads (the SDK handle, the last error and the typed
    // access entries) shares the binding's first cache lines.
    SdkHandle* sdkHandle = nullptr;
    LastErrorHolder lastError;
    SdkFunctionTable functionTable;
    void* boardHandle = nullptr;
    HardwareApplet* hardwareAppletHandle = nullptr;
    void* sdkModule = nullptr;
    PFN_Fg_InitHandleSlaveAware initHandleSlaveAware = nullptr;
    PFN_Fg_InitHandle initHandle = nullptr;
    PFN_Fg_getParameterIdByName getParameterIdByNameFunction = nullptr;
    PFN_Fg_getLastErrorNumber getLastErrorNumberFunction = nullptr;
    std::unique_ptr<ParameterInfoTree> parameterInfoTree;
};

}  // namespace tarv::framework
