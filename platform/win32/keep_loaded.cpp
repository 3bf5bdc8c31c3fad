// Compiled into every DLL the project builds (cmake/Windows.cmake), never into a program. Each such DLL
// carries its own copy of the C++ runtime and thread library, which take a thread-local-storage index
// and a heap block when the DLL loads and never hand them back; a process has only about a thousand of
// those indexes. So the DLL pins itself on its first load: a later FreeLibrary leaves it mapped until
// the process ends, and a later LoadLibrary of the same file costs nothing.
#include <windows.h>

namespace {

struct PinOnFirstLoad {
    PinOnFirstLoad() {
        HMODULE self = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                           reinterpret_cast<LPCWSTR>(this), &self);
    }
};

const PinOnFirstLoad pinOnFirstLoad;

}  // namespace
