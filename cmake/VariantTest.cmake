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

# tarv_add_sdk_unloadable_test(<prefix> <applet target>): <prefix>_sdk_unloadable, the applet's start-up in
# its own process with an SDK file the loader refuses first on the library path (-2031 expected), from the
# shared test source tests/support/src/sdk_unloadable_test.cpp.
function(tarv_add_sdk_unloadable_test prefix applet)
  set(executable ${prefix}_sdk_unloadable_tests)
  add_executable(${executable} ${CMAKE_SOURCE_DIR}/tests/support/src/sdk_unloadable_test.cpp)
  target_link_libraries(${executable} PRIVATE tarv_test_support tarv_host zolbin GTest::gtest GTest::gtest_main)
  target_compile_definitions(${executable} PRIVATE TARV_APPLET_PATH="$<TARGET_FILE:${applet}>")
  add_dependencies(${executable} ${applet} pelcore5)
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
