/*
 * Keeps process-wide pointers to the board handle and hardware applet of the last start, and ties
 * a binding's loaded module and applet handle to its lifetime. Each shared accessor stores a
 * non-null argument and returns the current value, so passing null only reads it.
 */
#include "tarv/framework/sdk_binding.h"

#include <atomic>

#include "tarv/framework/parameter_info_tree.h"
#include "tarv/platform/platform.h"

namespace tarv::framework {

namespace {

std::atomic<void*> boardHandleOfLastStart{nullptr};
std::atomic<HardwareApplet*> hardwareAppletOfLastStart{nullptr};

template <typename T>
T* exchangeUnlessNull(std::atomic<T*>& stored, T* replacement) {
    // A null replacement leaves the stored value unchanged. The store and the load are separate
    // steps, so another thread's store may come between them.
    if (replacement != nullptr) stored.store(replacement);
    return stored.load();
}

}  // namespace

void* sharedBoardHandle(void* replacement) {
    return exchangeUnlessNull(boardHandleOfLastStart, replacement);
}

HardwareApplet* sharedHardwareAppletHandle(HardwareApplet* replacement) {
    return exchangeUnlessNull(hardwareAppletOfLastStart, replacement);
}

SdkBinding::SdkBinding() : parameterInfoTree(std::make_unique<ParameterInfoTree>()) {}

SdkBinding::~SdkBinding() {
    if (sdkModule != nullptr) tarv::platform::unloadLibrary(sdkModule);
    if (hardwareAppletHandle != nullptr) zolbin_release(hardwareAppletHandle);
    parameterInfoTree.reset();
}

}  // namespace tarv::framework
