// Std_entry: creates and brings up the applet object for one board; Info: static answers about the applet.
// What differs per applet comes from its AppletDescriptor and its own start-up operations.
#include <cstdio>
#include <memory>

#include "export_guard.h"
#include "tarv/abi/exports.h"
#include "tarv/abi/zolbin.h"
#include "tarv/framework/applet_descriptor.h"
#include "tarv/framework/config_file_parser.h"
#include "tarv/platform/platform.h"

using tarv::framework::AppletDescriptor;
using tarv::framework::FlagBit0Policy;
using tarv::framework::exports::codeOfCurrentException;

namespace {

constexpr int32_t kFlagBit0 = 1;
// Info's answer to a query the applet does not know.
constexpr int32_t kUnknownQuery = -2130;
// Present (whatever its value): the hardware applet comes from the ".hap" file, not the embedded image.
constexpr char kForceExternalHap[] = "__TARV_FORCE_EXTERNAL_HAP";

// Destroys an applet object; a throwing destruction is not reported (start-up is failing already).
struct AppletDeleter {
    void operator()(FgQmWrapper* object) const noexcept {
        try {
            delete object;
        } catch (...) {
        }
    }
};
using AppletPointer = std::unique_ptr<FgQmWrapper, AppletDeleter>;

// A hardware applet that start-up holds until it hands it to the applet object; released otherwise.
class HeldHardwareApplet {
  public:
    explicit HeldHardwareApplet(HardwareApplet* applet) : applet_(applet) {}
    ~HeldHardwareApplet() {
        if (applet_ != nullptr) zolbin_release(applet_);
    }
    HeldHardwareApplet(const HeldHardwareApplet&) = delete;
    HeldHardwareApplet& operator=(const HeldHardwareApplet&) = delete;
    HardwareApplet* handOver() {
        HardwareApplet* applet = applet_;
        applet_ = nullptr;
        return applet;
    }

  private:
    HardwareApplet* applet_;
};

HardwareApplet* loadHardwareApplet(const AppletDescriptor& applet) {
    if (tarv::platform::getEnvironment(kForceExternalHap).has_value()) {
        // Only a regular file within the readers' bound goes to the runtime: a FIFO would block start-up,
        // a device never end.
        std::FILE* file = tarv::framework::text::openRegularFile(applet.hardwareAppletFileName, "rb");
        if (file == nullptr) return nullptr;
        std::fclose(file);
        return zolbin_load_file(applet.hardwareAppletFileName, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
    }
    return zolbin_load_memory(applet.image, applet.imageSize, ZOLBIN_LOAD_FLAGS);
}

// The applet's own start-up steps. A failure here frees the SDK handle and destroys the object.
int32_t runAppletStartUp(FgQmWrapper& object, int32_t flags) {
    try {
        object.initialise();
        if ((flags & kFlagBit0) == 0) object.applyDefaultParameters();
        return FG_OK;
    } catch (...) {
        const int32_t code = codeOfCurrentException();
        try {
            object.sdkFreeGrabber();
        } catch (...) {
        }
        // A thrown 0 must not read as success of a start-up that returns null.
        return code != FG_OK ? code : FG_ERR_INVALID_PARAMETER;
    }
}

FgQmWrapper* startApplet(const AppletDescriptor& applet, void* boardHandle, int32_t& error, int32_t flags) {
    if ((flags & kFlagBit0) != 0 && applet.flagBit0 == FlagBit0Policy::Refuse) {
        error = FG_ERR_INVALID_PARAMETER;
        return nullptr;
    }
    AppletPointer object;
    try {
        object.reset(applet.create());
    } catch (...) {
        return nullptr;  // nothing was made; the error word stays as it was
    }
    if (object == nullptr) return nullptr;

    error = object->loadSdkLibrary(tarv::platform::kSdkLibraryName);
    if (error != FG_OK) return nullptr;
    if (applet.requiresParameterAccess && !object->sdkHasParameterAccess()) {
        // Only the SDK is loaded so far; destroying the object unloads it.
        error = object->setLastError(FG_ERR_SDK_LIBRARY_MISSING);
        return nullptr;
    }

    HardwareApplet* loaded = loadHardwareApplet(applet);
    if (loaded == nullptr) {
        error = FG_ERR_APPLET_INIT_FAILED;
        return nullptr;
    }
    // Declared after the object: on failure the hardware applet is released before the object goes.
    HeldHardwareApplet held(loaded);
    error = object->initSdkHandle(applet.hardwareAppletFileName, boardHandle, loaded, flags);
    if (error != FG_OK) return nullptr;
    object->setHandles(boardHandle, held.handOver());

    error = runAppletStartUp(*object, flags);
    if (error != FG_OK) return nullptr;
    return object.release();
}

}  // namespace

extern "C" {

FgQmWrapper* Std_entry(void* boardHandle, int32_t* errorWord, int32_t flags) {
    int32_t localError = FG_OK;
    int32_t& error = errorWord != nullptr ? *errorWord : localError;
    try {
        return startApplet(tarv::framework::appletDescriptor(), boardHandle, error, flags);
    } catch (...) {
        error = codeOfCurrentException();
        return nullptr;
    }
}

int32_t Info(int32_t query, uint32_t index, uint32_t subIndex, void* valueOut, const void** textOut) {
    try {
        const tarv::framework::InfoFunction info = tarv::framework::appletDescriptor().info;
        if (info == nullptr) return kUnknownQuery;
        return info(query, index, subIndex, valueOut, textOut);
    } catch (...) {
        return codeOfCurrentException();
    }
}

}  // extern "C"
