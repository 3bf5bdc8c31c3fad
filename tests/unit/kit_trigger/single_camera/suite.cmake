# The trigger suite of the single-camera area-scan applets (this folder's sources), built for one applet's
# library: add_single_camera_trigger_tests(<applet target> <test program>). The transition cells and the
# four-generator channel are the kit trigger suite's (the folder above).
function(add_single_camera_trigger_tests applet program)
  set(suite ${CMAKE_SOURCE_DIR}/tests/unit/kit_trigger/single_camera)
  # The suite's sources, compiled once for every applet's program.
  if(NOT TARGET single_camera_trigger_suite)
    tarv_shared_test_sources(single_camera_trigger_suite ${suite}/transitions_test.cpp ${suite}/values_test.cpp)
    target_include_directories(single_camera_trigger_suite PUBLIC ${suite} ${CMAKE_SOURCE_DIR}/tests/unit/kit_trigger)
    target_link_libraries(single_camera_trigger_suite PUBLIC tarv_applet_kit)
  endif()
  add_executable(${program})
  target_link_libraries(${program} PRIVATE single_camera_trigger_suite tarv_test_support tarv_host zolbin
                                           tarv_applet_kit GTest::gtest GTest::gtest_main)
  tarv_program_applet(${program} ${applet})
  add_dependencies(${program} pelcore5)
  gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST)
endfunction()
