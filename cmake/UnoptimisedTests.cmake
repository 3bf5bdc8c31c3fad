# tarv_unoptimised_tests(<dir>): the test programs below tests/ (and the static and object libraries they
# compile of their own) are compiled without optimisation (-O0, debug information kept). Their code is
# set-ups and assertions that run once, and GoogleTest's macros cost the compiler two to three times as
# much at -O2 as at -O0: most of a new build's time. Kept as built for use: what they test (the applets,
# the kit, the framework, the stand-ins); the libraries the tests load (test applets and modules: a
# Windows DLL built at -O0 exports the inline members it then emits); the conformance suite and its
# fixture applet (tests/conformance/), whose round-trip property and sweeps do real work in the test
# code; the ThreadSanitizer tree (its stress program races its threads against each other) and the fuzz
# targets (their harness is compiled into the reader they fuzz).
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
  if(in_tests EQUAL 0 AND NOT kept_optimised AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()
