# tarv_unoptimised_tests(<dir>): the test programs below tests/ (and the libraries they compile of their own)
# are compiled without optimisation (-O0, debug information kept). Their code is set-ups and assertions that
# run once, and GoogleTest's macros cost the compiler two to three times as much at -O2 as at -O0: most of a
# new build's time. What they test (the applets, the kit, the framework, the stand-ins) stays as built for
# use, and so do the conformance suite and its fixture applet (tests/conformance/), whose round-trip
# property and sweeps do real work in the test code. Not in the ThreadSanitizer tree (its stress program races its threads against each other) nor for
# the fuzz targets (their harness compiled into the reader they fuzz).
# Uses tarv_for_each_target (cmake/UnityBatches.cmake).
function(tarv_unoptimised_tests dir)
  if(NOT TARV_TSAN)
    tarv_for_each_target(${dir} _tarv_unoptimised_if_test)
  endif()
endfunction()

function(_tarv_unoptimised_if_test target)
  get_target_property(type ${target} TYPE)
  get_target_property(source_dir ${target} SOURCE_DIR)
  string(FIND "${source_dir}/" "${CMAKE_SOURCE_DIR}/tests/" in_tests)
  string(REGEX MATCH "^${CMAKE_SOURCE_DIR}/tests/(fuzz|conformance)/" kept_optimised "${source_dir}/")
  if(in_tests EQUAL 0 AND NOT kept_optimised AND NOT type STREQUAL "INTERFACE_LIBRARY"
     AND NOT type STREQUAL "UTILITY")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()
