/*
 * Loads an applet library, takes one more reference to the SDK library for it, and resolves every
 * export named by the X-macro into the table, recording each missing name. The destructor drops
 * both modules.
 */
#include "tarv/host/applet_library.h"

#include "tarv/platform/platform.h"

namespace tarv::host {

const std::array<const char*, TARV_APPLET_EXPORT_COUNT>& appletExportNames() {
// The names come from the same X-macro as the table's fields, so index i names field i.
#define TARV_HOST_EXPORT_NAME(name) #name,
    static const std::array<const char*, TARV_APPLET_EXPORT_COUNT> names = {
        TARV_HOST_APPLET_EXPORTS(TARV_HOST_EXPORT_NAME)};
#undef TARV_HOST_EXPORT_NAME
    return names;
}

std::shared_ptr<AppletLibrary> AppletLibrary::load(const std::string& path, std::string* error) {
    void* module = platform::loadLibrary(path.c_str());
    if (module == nullptr) {
        if (error) *error = "cannot load " + path + ": " + platform::lastLoaderError();
        return nullptr;
    }
    return std::shared_ptr<AppletLibrary>(
        new AppletLibrary(path, module, platform::loadLibrary(platform::kSdkLibraryName)));
}

AppletLibrary::AppletLibrary(std::string path, void* module, void* sdkModule)
    : path_(std::move(path)), module_(module), sdkModule_(sdkModule) {
// Missing names are appended in export order, so missingExports follows exports.h.
#define TARV_HOST_RESOLVE(name)                                                                        \
    exports_.name = reinterpret_cast<decltype(exports_.name)>(platform::findFunction(module_, #name)); \
    if (exports_.name == nullptr) missing_.push_back(#name);
    TARV_HOST_APPLET_EXPORTS(TARV_HOST_RESOLVE)
#undef TARV_HOST_RESOLVE
}

AppletLibrary::~AppletLibrary() {
    // The applet module is released before this library's SDK reference.
    platform::unloadLibrary(module_);
    platform::unloadLibrary(sdkModule_);
}

}  // namespace tarv::host
