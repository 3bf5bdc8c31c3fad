# Cross build for 64-bit Windows with mingw-w64 (posix thread model); the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARV_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARV_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARV_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARV_MINGW_PREFIX}-windres)
set(CMAKE_DLLTOOL ${TARV_MINGW_PREFIX}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${TARV_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable and DLL carries its own C and C++ runtime and thread library: a Windows host needs
# only the applet and the SDK's own libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# The cross-built programs run under Wine, through a wrapper with a private prefix in the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
