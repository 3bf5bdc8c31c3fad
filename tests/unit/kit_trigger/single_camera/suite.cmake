# The trigger suite of the single-camera area-scan applets (this folder's sources), built for one applet's
# library: add_single_camera_trigger_tests(<applet target> <test program>). The transition cells and the
# four-generator channel are the kit trigger suite's (the folder above).
function(add_single_camera_trigger_tests applet program)
  set(suite ${CMAKE_SOURCE_DIR}/tests/unit/kit_trigger/single_camera)
  add_executable(${program} ${suite}/transitions_test.cpp ${suite}/values_test.cpp)
  target_include_directories(${program} PRIVATE ${suite} ${CMAKE_SOURCE_DIR}/tests/unit/kit_trigger)
  target_link_libraries(${program} PRIVATE tarv_test_support tarv_host zolbin tarv_applet_kit GTest::gtest
                                           GTest::gtest_main)
  target_compile_definitions(${program} PRIVATE TARV_APPLET_PATH="$<TARGET_FILE:${applet}>")
  add_dependencies(${program} ${applet} pelcore5)
  gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST)
endfunction()
