/*
 * Wraps the Win32 loader behind the platform's module interface, passing each ModuleHandle
 * straight through as an HMODULE. Null input answers null or does nothing. After a failed load or
 * lookup, lastLoaderError turns the thread's last Win32 error into text, so it must run before
 * other Win32 calls overwrite that error.
 */
#include <tarv/platform/platform.h>

#include <windows.h>

namespace tarv::platform {

const char* const kSdkLibraryName = "pelcore5.dll";
const char* const kLibrarySuffix = ".dll";

ModuleHandle loadLibrary(const char* fileName) {
    if (fileName == nullptr) return nullptr;
    // A module already loaded only has its reference count raised, so each successful call needs
    // its own unloadLibrary.
    return reinterpret_cast<ModuleHandle>(LoadLibraryA(fileName));
}

void* findFunction(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void unloadLibrary(ModuleHandle module) {
    if (module != nullptr) FreeLibrary(static_cast<HMODULE>(module));
}

std::string lastLoaderError() {
    // Read first, since FormatMessageA below can change the last error itself.
    DWORD code = GetLastError();
    if (code == 0) return "";
    char* text = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its pointer
    // through the argument, hence the cast of &text. Language 0 lets the system choose.
    DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = "error " + formatUInt64(code);
    if (length > 0 && text != nullptr) {
        std::string description(text, length);
        // System messages end in a carriage return and line feed, trimmed so the result stays on
        // one line.
        while (!description.empty() && (description.back() == '\n' || description.back() == '\r'))
            description.pop_back();
        message += ": " + description;
    }
    if (text != nullptr) LocalFree(text);
    return message;
}

}  // namespace tarv::platform
