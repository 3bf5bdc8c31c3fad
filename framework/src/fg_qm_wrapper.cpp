/*
 * Binds the wrapper to a dynamically loaded frame-grabber SDK. loadSdkLibrary resolves named
 * functions into the table held by binding_, and initSdkHandle, which needs the module it loaded,
 * creates the SDK handle and publishes the board and applet handles. The sdk* forwarders call
 * through that table and answer a fixed fallback when a function or the handle is missing. Slots
 * 2..5 throw, the shading slots refuse, and event names map to single-bit masks over 64 indices.
 */
#include "tarv/framework/fg_qm_wrapper.h"

#include <cstring>
#include <stdexcept>

#include "tarv/abi/errors.h"
#include "tarv/framework/locks.h"
#include "tarv/framework/parameter_info_tree.h"
#include "tarv/platform/platform.h"

using tarv::framework::SdkBinding;
using tarv::framework::SdkFunctionTable;
using tarv::templates::platform::CriticalSection;

// The binding and the lock exist from construction on, so the forwarders dereference binding_
// without a null test.
FgQmWrapper::FgQmWrapper()
    : binding_(std::make_unique<SdkBinding>()), parameterLock_(std::make_unique<CriticalSection>()) {}

// noexcept(false) lets an exception thrown while the lock is deleted leave the destructor instead
// of terminating the program.
FgQmWrapper::~FgQmWrapper() noexcept(false) {
    binding_.reset();
    parameterMap_.clear();
    // Last, so that everything else is gone even when the lock reports that it is still held.
    delete parameterLock_.release();
}

// ---- slots 2..5 -----------------------------------------------------------------------------------------

void FgQmWrapper::processChannelToDma() {
    // Each of slots 2 to 5 throws std::runtime_error naming its method and never returns.
    throw std::runtime_error("processChannelToDma() is not implemented.");
}
void FgQmWrapper::mapDmaToFormat() {
    throw std::runtime_error("mapDmaToFormat() is not implemented.");
}
void FgQmWrapper::setDmaAlignment() {
    throw std::runtime_error("setDmaAlignment() is not implemented.");
}
void FgQmWrapper::getDmaAlignment() {
    throw std::runtime_error("getDmaAlignment() is not implemented.");
}

// ---- slots 17..25 ---------------------------------------------------------------------------------------

ShadingAccess* FgQmWrapper::allocShading(std::int32_t, std::int32_t, std::int32_t) {
    // Allocation answers null and every other shading slot answers FG_ERR_SHADING_NOT_SUPPORTED
    // without reading its arguments, so a null ShadingAccess is accepted as well.
    return nullptr;
}
std::int32_t FgQmWrapper::freeShading(ShadingAccess*) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
std::int32_t FgQmWrapper::setSubValueLine(ShadingAccess*, std::int32_t, std::int32_t, float) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
std::int32_t FgQmWrapper::setMultValueLine(ShadingAccess*, std::int32_t, std::int32_t, float) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
std::int32_t FgQmWrapper::setFixedPatternNoiseLine(ShadingAccess*, std::int32_t, std::int32_t, std::int32_t) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
std::int32_t FgQmWrapper::getMaxLine(ShadingAccess*) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
std::int32_t FgQmWrapper::getAccess(ShadingAccess*) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
std::int32_t FgQmWrapper::freeAccess(ShadingAccess*) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}
std::int32_t FgQmWrapper::writeActLine(ShadingAccess*, std::int32_t) {
    return FG_ERR_SHADING_NOT_SUPPORTED;
}

// ---- slots 26, 27 ---------------------------------------------------------------------------------------

namespace {
// The hardware applet's events are indexed 0..63, one mask bit each.
constexpr int kEventBits = 64;
}  // namespace

// Scans indices 0 to 63 and answers the bit of the first event whose name matches exactly, e.g. a
// match at index 5 gives 1 << 5 = 32. A null or unknown name gives 0.
std::uint64_t FgQmWrapper::getEventMask(const char* name) {
    if (name == nullptr) return 0;
    for (int i = 0; i < kEventBits; ++i) {
        const HardwareAppletEvent* event = zolbin_event(getHardwareAppletHandle(), i);
        if (event != nullptr && event->name != nullptr && std::strcmp(event->name, name) == 0) {
            return std::uint64_t{1} << i;
        }
    }
    return 0;
}

// Only a mask with exactly one bit set matches an index; 0 or a mask with several bits gives null.
const char* FgQmWrapper::getEventName(std::uint64_t mask) {
    for (int i = 0; i < kEventBits; ++i) {
        if ((std::uint64_t{1} << i) != mask) continue;
        const HardwareAppletEvent* event = zolbin_event(getHardwareAppletHandle(), i);
        return event != nullptr ? event->name : nullptr;
    }
    return nullptr;
}

// ---- slots 28, 31 ---------------------------------------------------------------------------------------

const char* FgQmWrapper::getManufacturerName() {
    // saveConfig writes this text as the Hersteller key.
    return "Tarvolent GmbH";
}
std::int32_t FgQmWrapper::getLoadAppletId() {
    // saveConfig writes this value as the LoadAppletId key.
    return 0;
}

// ---- SDK binding ----------------------------------------------------------------------------------------

namespace {

// The target's own pointer type picks the cast, so one template serves every table entry whatever
// its signature.
template <typename Function>
void lookUp(void* module, const char* name, Function& entry) {
    entry = reinterpret_cast<Function>(tarv::platform::findFunction(module, name));
}

}  // namespace

std::int32_t FgQmWrapper::loadSdkLibrary(const char* fileName) {
    SdkBinding& b = *binding_;
    // A failed load returns before any lookup, leaving the function table as it was.
    b.sdkModule = tarv::platform::loadLibrary(fileName);
    if (b.sdkModule == nullptr) return setLastError(FG_ERR_SDK_LIBRARY_MISSING);
    // Looked up in the SDK's documented order; a missing function shows only when it is used.
    SdkFunctionTable& t = b.functionTable;
    void* m = b.sdkModule;
    lookUp(m, "Fg_getAppletId", t.Fg_getAppletId);
    lookUp(m, "Fg_setParameter", t.Fg_setParameter);
    lookUp(m, "Fg_setParameterWithType", t.Fg_setParameterWithType);
    lookUp(m, "Fg_getParameter", t.Fg_getParameter);
    lookUp(m, "Fg_getParameterWithType", t.Fg_getParameterWithType);
    lookUp(m, "Fg_saveConfig", t.Fg_saveConfig);
    lookUp(m, "Fg_loadConfig", t.Fg_loadConfig);
    lookUp(m, "Fg_Acquire", t.Fg_Acquire);
    lookUp(m, "Fg_stopAcquire", t.Fg_stopAcquire);
    lookUp(m, "Fg_getLastPicNumberBlockingEx", t.Fg_getLastPicNumberBlockingEx);
    lookUp(m, "Fg_getLastPicNumberEx", t.Fg_getLastPicNumberEx);
    lookUp(m, "Fg_FreeGrabber", t.Fg_FreeGrabber);
    lookUp(m, "Fg_getLastErrorNumber", t.Fg_getLastErrorNumber);
    lookUp(m, "Fg_getStatusEx", t.Fg_getStatusEx);
    lookUp(m, "Fg_AcquireEx", t.Fg_AcquireEx);
    lookUp(m, "Fg_stopAcquireEx", t.Fg_stopAcquireEx);
    lookUp(m, "Fg_getParameterInfo", t.Fg_getParameterInfo);
    lookUp(m, "Fg_AllocShading", t.Fg_AllocShading);
    lookUp(m, "Fg_FreeShading", t.Fg_FreeShading);
    lookUp(m, "Shad_SetSubValueLine", t.Shad_SetSubValueLine);
    lookUp(m, "Shad_SetMultValueLine", t.Shad_SetMultValueLine);
    lookUp(m, "Shad_SetFixedPatternNoiseLine", t.Shad_SetFixedPatternNoiseLine);
    lookUp(m, "Shad_GetMaxLine", t.Shad_GetMaxLine);
    lookUp(m, "Shad_GetAccess", t.Shad_GetAccess);
    lookUp(m, "Shad_FreeAccess", t.Shad_FreeAccess);
    lookUp(m, "Shad_WriteActLine", t.Shad_WriteActLine);
    // This entry is kept in the binding beside the table; sdkHasParameterAccess and
    // sdkGetParameterIdByName read it there.
    lookUp(m, "Fg_getParameterIdByName", b.getParameterIdByNameFunction);
    return FG_OK;
}

// Needs sdkModule from loadSdkLibrary. The slave-aware init is preferred and receives flags; the
// plain init takes no flags, so they are dropped in that case.
std::int32_t FgQmWrapper::initSdkHandle(const char* hardwareAppletFile, void* boardHandle,
                                        HardwareApplet* hardwareApplet, std::int32_t flags) {
    SdkBinding& b = *binding_;
    lookUp(b.sdkModule, "Fg_InitHandleSlaveAware", b.initHandleSlaveAware);
    lookUp(b.sdkModule, "Fg_InitHandle", b.initHandle);
    lookUp(b.sdkModule, "Fg_getLastErrorNumber", b.getLastErrorNumberFunction);
    if (b.initHandleSlaveAware == nullptr && b.initHandle == nullptr) {
        return setLastError(FG_ERR_SDK_LIBRARY_MISSING);
    }
    b.sdkHandle = b.initHandleSlaveAware != nullptr
                      ? b.initHandleSlaveAware(hardwareAppletFile, boardHandle, hardwareApplet, flags)
                      : b.initHandle(hardwareAppletFile, boardHandle, hardwareApplet);
    // A null handle means creation failed: the SDK's handle-less last error is reported if that
    // function was found, otherwise FG_ERR_APPLET_INIT_FAILED.
    if (b.sdkHandle != nullptr) {
        tarv::framework::sharedBoardHandle(boardHandle);
        tarv::framework::sharedHardwareAppletHandle(hardwareApplet);
        return FG_OK;
    }
    // The SDK explains a failed creation through its last error, asked without a handle.
    return setLastError(b.getLastErrorNumberFunction != nullptr ? b.getLastErrorNumberFunction(nullptr)
                                                                : FG_ERR_APPLET_INIT_FAILED);
}

// Only records the handles in the binding; unlike initSdkHandle it does not publish them to the
// shared holders.
void FgQmWrapper::setHandles(void* boardHandle, HardwareApplet* hardwareApplet) {
    binding_->boardHandle = boardHandle;
    binding_->hardwareAppletHandle = hardwareApplet;
}

// Dereferences the binding's parameter-info tree, so that tree must be set before this is called.
ParameterNode* FgQmWrapper::getParameterInfoRoot(std::int32_t port) const {
    return binding_->parameterInfoTree->getRoot(port);
}

// ---- SDK forwarding -------------------------------------------------------------------------------------

bool FgQmWrapper::sdkHasParameterAccess() const {
    // True only when all three entry points needed for typed parameter access by name were
    // resolved.
    const SdkFunctionTable& table = binding_->functionTable;
    return binding_->getParameterIdByNameFunction != nullptr && table.Fg_setParameterWithType != nullptr &&
           table.Fg_getParameterWithType != nullptr;
}

std::int32_t FgQmWrapper::sdkGetParameterIdByName(const char* name) const {
    const auto idByName = binding_->getParameterIdByNameFunction;
    // 0 is never a design-parameter id: the registry reads it as "no such design parameter".
    if (idByName == nullptr) return 0;
    return idByName(binding_->sdkHandle, name);
}

ParameterNode* FgQmWrapper::sdkGetParameterInfo() const {
    const auto info = binding_->functionTable.Fg_getParameterInfo;
    if (info == nullptr) return nullptr;
    // Asks with 0 as the second argument; a missing function answers null.
    return info(binding_->sdkHandle, 0);
}

std::int32_t FgQmWrapper::sdkGetLastErrorNumber() const {
    const auto lastError = binding_->functionTable.Fg_getLastErrorNumber;
    // FG_ERR_NOT_AVAILABLE covers both a missing function and a handle not yet created.
    if (lastError == nullptr || binding_->sdkHandle == nullptr) return FG_ERR_NOT_AVAILABLE;
    return lastError(binding_->sdkHandle);
}

std::int32_t FgQmWrapper::sdkFreeGrabber() const {
    const auto freeGrabber = binding_->functionTable.Fg_FreeGrabber;
    // Without the function or a handle there is nothing to release, so FG_OK is answered instead
    // of an error.
    if (freeGrabber == nullptr || binding_->sdkHandle == nullptr) return FG_OK;
    return freeGrabber(binding_->sdkHandle);
}
