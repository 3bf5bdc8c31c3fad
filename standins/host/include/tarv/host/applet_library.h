// An applet library loaded the way the SDK loads it: by path, dlopen(RTLD_NOW | RTLD_LOCAL), never
// linked, with its 31 exports resolved into a table (missing ones null and listed). As in a process of
// the SDK, the SDK library stays loaded while an applet library is: each library holds a reference to it
// (when the search finds one), so an applet's start and free do not load and unload the SDK each time.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tarv/abi/exports.h"

namespace tarv::host {

// X-macro of the 31 exports, in the order of exports.h.
// clang-format off
#define TARV_HOST_APPLET_EXPORTS(X) \
    X(Std_entry) \
    X(Info) \
    X(Fg_setParameterWithType) \
    X(Fg_getParameterWithType) \
    X(Fg_getNrOfParameter) \
    X(Fg_getParameterName) \
    X(Fg_getParameterId) \
    X(Fg_getParameterIdByName) \
    X(Fg_getParameterInfo) \
    X(Fg_getParameterInfoXML) \
    X(Fg_saveConfig) \
    X(Fg_loadConfig) \
    X(Fg_getEventMask) \
    X(Fg_getEventName) \
    X(Fg_getLastErrorNumber) \
    X(Fg_FreeGrabber) \
    X(Fg_getAppletId) \
    X(Fg_AcquireEx) \
    X(Fg_stopAcquireEx) \
    X(Fg_getLastPicNumberEx) \
    X(Fg_getLastPicNumberBlockingEx) \
    X(Fg_getStatusEx) \
    X(Fg_AllocShading) \
    X(Fg_FreeShading) \
    X(Shad_SetSubValueLine) \
    X(Shad_SetMultValueLine) \
    X(Shad_SetFixedPatternNoiseLine) \
    X(Shad_GetMaxLine) \
    X(Shad_GetAccess) \
    X(Shad_FreeAccess) \
    X(Shad_WriteActLine)
// clang-format on

// One function pointer per export, typed by its declaration in exports.h; null when not exported.
struct AppletExports {
#define TARV_HOST_EXPORT_FIELD(name) decltype(&::name) name = nullptr;
    TARV_HOST_APPLET_EXPORTS(TARV_HOST_EXPORT_FIELD)
#undef TARV_HOST_EXPORT_FIELD
};

// The 31 export names, in the order of exports.h.
const std::array<const char*, TARV_APPLET_EXPORT_COUNT>& appletExportNames();

class AppletLibrary {
  public:
    // Loads the library at `path`; null (and the loader's message in `error`) when it cannot be loaded.
    static std::shared_ptr<AppletLibrary> load(const std::string& path, std::string* error = nullptr);
    ~AppletLibrary();
    AppletLibrary(const AppletLibrary&) = delete;
    AppletLibrary& operator=(const AppletLibrary&) = delete;

    const AppletExports& exports() const { return exports_; }
    // Names of the exports the library lacks (empty for a complete applet).
    const std::vector<std::string>& missingExports() const { return missing_; }
    bool complete() const { return missing_.empty(); }
    const std::string& path() const { return path_; }
    void* module() const { return module_; }

  private:
    AppletLibrary(std::string path, void* module, void* sdkModule);
    std::string path_;
    void* module_;
    void* sdkModule_;  // null when the SDK cannot be loaded (the applet's start-up then reports it)
    AppletExports exports_;
    std::vector<std::string> missing_;
};

}  // namespace tarv::host
