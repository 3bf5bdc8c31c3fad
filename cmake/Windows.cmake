# The Windows cross build (cmake/toolchain-mingw64.cmake): GoogleTest built from the sources Debian's
# libgtest-dev ships, the tests run under Wine (one CTest test per test program: Wine starts slowly), and
# the PE form of the applets and stand-ins: exports through .def files, the stand-ins' functions by
# ordinal only, no mingw runtime DLL among any import.

set(TARV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built for the cross build")
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TARV_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(gtest_target gtest gtest_main gmock gmock_main)
  target_compile_options(${gtest_target} PRIVATE -Wno-error)
endforeach()

# Boost is used for headers only, which are the same for every target: the host's, seen through a folder
# of their own (never the host's whole include folder).
set(TARV_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${TARV_HOST_HEADERS})
if(NOT EXISTS ${TARV_HOST_HEADERS}/boost)
  file(CREATE_LINK /usr/include/boost ${TARV_HOST_HEADERS}/boost SYMBOLIC)
endif()
set(Boost_INCLUDE_DIR ${TARV_HOST_HEADERS} CACHE PATH "Boost headers (the host's)" FORCE)

# The emulator CTest runs every cross-built program through: Wine with a private prefix in this build
# folder (made once, on first use) and its debug output off.
set(TARV_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

find_program(TARV_MINGW_OBJDUMP NAMES ${TARV_MINGW_PREFIX}-objdump objdump REQUIRED)

# Tells once, in the configure output, what the cross build leaves to the Linux passes.
function(tarv_linux_only what)
  message(STATUS "Linux-only (not in the Windows build): ${what}")
endfunction()

tarv_linux_only("libFuzzer targets, AddressSanitizer/UndefinedBehaviorSanitizer and ThreadSanitizer (clang on Linux)")
tarv_linux_only("Google Benchmark programs (no mingw-w64 package)")

# One CTest test per test program, run under Wine, instead of one per test case: starting a Wine process
# costs far more than most test cases.
include(WholeTestPrograms)

# A DLL of the project pins itself on its first load (platform/win32/keep_loaded.cpp): the runtime
# linked into it takes a thread-local-storage index and a heap block per load that it never returns, so
# it stays mapped until the process ends instead of being loaded again for each use.
function(tarv_windows_keep_loaded target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/platform/win32/keep_loaded.cpp)
endfunction()

# An applet DLL: <Name>.dll exporting exactly the 31 functions by name (cmake/applet-exports.def), the
# stand-ins imported by ordinal through their import libraries, the runtime linked in. A CTest test reads
# the DLL's export and import tables back.
function(tarv_windows_applet name)
  set_property(TARGET ${name} PROPERTY LINK_OPTIONS "")  # the ELF options do not apply
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".dll" LINK_DEPENDS
                        ${CMAKE_SOURCE_DIR}/cmake/applet-exports.def)
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/applet-exports.def)
  target_link_options(${name} PRIVATE -static -Wl,--no-undefined)
  tarv_windows_keep_loaded(${name})
  add_test(NAME ${name}.pe_tables
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${TARV_MINGW_OBJDUMP} -DDLL=$<TARGET_FILE:${name}>
                   -DEXPORTS=${CMAKE_SOURCE_DIR}/cmake/applet-exports.def
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckAppletDll.cmake)
endfunction()

# A stand-in DLL exporting what its .def file lists (zolbin, tarv_hw and gatrix by ordinal, without
# names); the import library the linker makes from it imports by those ordinals.
function(tarv_windows_standin target def)
  set_property(TARGET ${target} PROPERTY LINK_OPTIONS "")  # the ELF options do not apply
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".dll" LINK_DEPENDS ${def})
  target_sources(${target} PRIVATE ${def})
  target_link_options(${target} PRIVATE -static -Wl,--no-undefined)
  tarv_windows_keep_loaded(${target})
endfunction()
