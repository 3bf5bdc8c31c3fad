# add_variant_test(<test name> <variant> <executable target> [gtest filter]): one CTest test in its own
# process with the variant's directory first on the library path. The test sees the variant's name in
# PELCORE5_VARIANT and its left-out exports, comma-separated, in PELCORE5_VARIANT_OMITS.
function(add_variant_test name variant executable)
  get_property(omits GLOBAL PROPERTY PELCORE5_VARIANT_${variant}_OMITS)
  string(REPLACE ";" "," omits_text "${omits}")
  set(arguments)
  if(ARGC GREATER 3)
    list(APPEND arguments --gtest_filter=${ARGV3})
  endif()
  add_test(NAME ${name} COMMAND ${executable} ${arguments})  # a target: run through the emulator if any
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "${TARV_LIBRARY_PATH_VARIABLE}=${PELCORE5_VARIANT_ROOT}/${variant};PELCORE5_VARIANT=${variant};PELCORE5_VARIANT_OMITS=${omits_text}")
  if(WIN32)
    # Windows looks in the program's own folder before the search path: a program that tests variants
    # lives apart from the full library (the applets and stand-ins it needs come through the path too).
    set_target_properties(${executable} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/variant-tests)
  endif()
  add_dependencies(${executable} pelcore5_${variant})
endfunction()

# tarv_shared_test_sources(<name> <sources...>): test sources that several test programs share, compiled once
# as the object library <name> (a program links it to take them in). Their TARV_APPLET_PATH is a call of
# tarv::test_support::programAppletPath(), which each program defines by tarv_program_applet().
function(tarv_shared_test_sources name)
  if(TARGET ${name})
    return()
  endif()
  add_library(${name} OBJECT ${ARGN})
  target_link_libraries(${name} PUBLIC tarv_test_support tarv_host zolbin tarv_applet_kit GTest::gtest)
  target_compile_definitions(${name} PRIVATE "TARV_APPLET_PATH=tarv::test_support::programAppletPath()")
endfunction()

# tarv_program_applet(<program> <applet target>): the program's tarv::test_support::programAppletPath(), the
# applet's library (a source written at generation time, naming it relative to the build folder).
function(tarv_program_applet program applet)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${program}_applet_path.cpp)
  tarv_target_file_in_build(library ${applet})
  file(GENERATE OUTPUT ${source} CONTENT
"// The library of the applet this test program runs (written by tarv_program_applet()).
#include \"tarv/test_support/build_paths.h\"

namespace tarv::test_support {
const char* programAppletPath() {
    return ${library};
}
}  // namespace tarv::test_support
")
  target_sources(${program} PRIVATE ${source})
  target_link_libraries(${program} PRIVATE tarv_build_paths)
  add_dependencies(${program} ${applet})
endfunction()

# tarv_add_sdk_unloadable_test(<prefix> <applet target>): <prefix>_sdk_unloadable, the applet's start-up in
# its own process with an SDK file the loader refuses first on the library path (-2031 expected), from the
# shared test source tests/support/src/sdk_unloadable_test.cpp.
function(tarv_add_sdk_unloadable_test prefix applet)
  set(executable ${prefix}_sdk_unloadable_tests)
  tarv_shared_test_sources(tarv_sdk_unloadable_test ${CMAKE_SOURCE_DIR}/tests/support/src/sdk_unloadable_test.cpp)
  add_executable(${executable})
  target_link_libraries(${executable} PRIVATE tarv_sdk_unloadable_test tarv_test_support tarv_host zolbin
                                              GTest::gtest GTest::gtest_main)
  tarv_program_applet(${executable} ${applet})
  add_dependencies(${executable} pelcore5)
  if(WIN32)
    # Windows looks in the program's own folder before the search path: the program lives apart from the SDK.
    set_target_properties(${executable} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/variant-tests)
  endif()
  set(sdk_dir ${CMAKE_CURRENT_BINARY_DIR}/unloadable-sdk)
  file(WRITE ${sdk_dir}/${TARV_SDK_LIBRARY_FILE} "not a shared library\n")
  add_test(NAME ${prefix}_sdk_unloadable COMMAND ${executable})
  set_tests_properties(${prefix}_sdk_unloadable PROPERTIES ENVIRONMENT
    "${TARV_LIBRARY_PATH_VARIABLE}=${sdk_dir};PELCORE5_VARIANT=unloadable")
endfunction()
