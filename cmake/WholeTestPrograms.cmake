# One CTest test per test program instead of one per test case: gtest_discover_tests(<target> ...) adds
# the program as a single test, named after it, with the given extra arguments and properties. The
# Windows build always uses it (starting a Wine process costs far more than most test cases);
# scripts/test turns it on for the Linux passes with TARV_WHOLE_TEST_PROGRAMS, where a process per case
# costs a start-up (under the sanitizers, a third of a CPU-second with the leak check at exit) that a
# whole program pays once. A build without it lists every case as its own test, for `ctest -R <case>`.
function(gtest_discover_tests target)
  cmake_parse_arguments(G "" "DISCOVERY_MODE;TEST_PREFIX;TEST_SUFFIX;WORKING_DIRECTORY;DISCOVERY_TIMEOUT;TEST_LIST"
                        "EXTRA_ARGS;PROPERTIES" ${ARGN})
  set(directory ${CMAKE_CURRENT_BINARY_DIR})
  if(G_WORKING_DIRECTORY)
    set(directory ${G_WORKING_DIRECTORY})
  endif()
  add_test(NAME ${G_TEST_PREFIX}${target}${G_TEST_SUFFIX} COMMAND ${target} ${G_EXTRA_ARGS}
           WORKING_DIRECTORY ${directory})
  # A whole program is bounded by one hour, not by a timeout given for one case (under the sanitizers a
  # conformance program runs for minutes).
  list(FIND G_PROPERTIES TIMEOUT timeout_at)
  if(timeout_at GREATER -1)
    math(EXPR value_at "${timeout_at} + 1")
    list(REMOVE_AT G_PROPERTIES ${value_at} ${timeout_at})
  endif()
  set_tests_properties(${G_TEST_PREFIX}${target}${G_TEST_SUFFIX} PROPERTIES TIMEOUT 3600 ${G_PROPERTIES})
endfunction()
