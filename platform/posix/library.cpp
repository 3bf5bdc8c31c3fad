/*
 * Loads shared libraries and looks up their exports through dlopen, dlsym and dlclose, with null
 * arguments refused up front.
 */
#include <tarv/platform/platform.h>

#include <dlfcn.h>

namespace tarv::platform {

const char* const kSdkLibraryName = "pelcore5.so";
const char* const kLibrarySuffix = ".so";

ModuleHandle loadLibrary(const char* fileName) {
    if (fileName == nullptr) return nullptr;
    // RTLD_NOW resolves every symbol at load, so a missing one fails here. RTLD_LOCAL keeps the
    // library's symbols out of later global lookups.
    return dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

void* findFunction(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) return nullptr;
    return dlsym(module, name);
}

void unloadLibrary(ModuleHandle module) {
    if (module != nullptr) dlclose(module);
}

std::string lastLoaderError() {
    const char* text = dlerror();
    // dlerror clears its state once read, so a second call without a new failure gives an empty
    // string.
    return text != nullptr ? text : "";
}

}  // namespace tarv::platform
