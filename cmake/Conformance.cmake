# add_conformance_instance(<Name>
#                          TABLES <target>         the applet's tables library (holds its definition)
#                          IMAGE <file>            the hardware-applet image embedded in <Name>.so
#                          ICON <file>             the icon embedded in <Name>.so
#                          [INSTANCE <file.cpp>]   fills conformance::AppletUnderTest from the definition
#                          [GOLDEN <dir>])         the applet's golden files of the suite
#
# Called by add_applet() for every applet with tables, with the image and icon it embeds. Builds <Name>_conformance: the shared conformance
# suite (tests/conformance/, compiled once for every applet) and the applet's instance file, and registers
# its tests with CTest. The instance file sees the paths as CONFORMANCE_LIBRARY_PATH,
# CONFORMANCE_IMAGE_PATH, CONFORMANCE_ICON_PATH and CONFORMANCE_GOLDEN_DIR. By convention the instance is
# tests/conformance/<name in lower case>/instance.cpp and the golden files are in golden/ beside it. An
# applet without an instance file gets no conformance binary (a message says so).
set(TARV_CONFORMANCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/conformance)
get_filename_component(TARV_CONFORMANCE_DIR ${TARV_CONFORMANCE_DIR} ABSOLUTE)

# The suite itself, one object library for every instance; its tests register themselves at start-up.
function(_tarv_conformance_suite)
  if(TARGET tarv_conformance_suite)
    return()
  endif()
  file(GLOB suite_sources CONFIGURE_DEPENDS ${TARV_CONFORMANCE_DIR}/*.cpp)
  if(WIN32)
    tarv_linux_only("the conformance suite's GenApi read-back by Aravis and its hostile files (POSIX FIFOs, devices, file-size limit)")
    list(REMOVE_ITEM suite_sources ${TARV_CONFORMANCE_DIR}/genapi_test.cpp
                                   ${TARV_CONFORMANCE_DIR}/hostile_input_test.cpp)
  endif()
  add_library(tarv_conformance_suite OBJECT ${suite_sources})
  # In batches of four sources (one compiler run parses GoogleTest's and the kit's headers once for them).
  set_target_properties(tarv_conformance_suite PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
  target_compile_options(tarv_conformance_suite PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  target_include_directories(tarv_conformance_suite PUBLIC ${TARV_CONFORMANCE_DIR}
                                                           ${CMAKE_SOURCE_DIR}/applets/common/include
                                                           ${CMAKE_SOURCE_DIR}/tests/support)
  target_link_libraries(tarv_conformance_suite PUBLIC tarv_applet_kit tarv_host tarv_platform tarv_abi zolbin
                                                      GTest::gtest GTest::gmock)
  if(NOT WIN32)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(TARV_CONFORMANCE_GLIB REQUIRED IMPORTED_TARGET GLOBAL glib-2.0 gobject-2.0)
    find_path(TARV_ARAVIS_INCLUDE_DIR arv.h PATH_SUFFIXES aravis-0.8 REQUIRED)
    find_library(TARV_ARAVIS_LIBRARY aravis-0.8 REQUIRED)
    target_include_directories(tarv_conformance_suite SYSTEM PUBLIC ${TARV_ARAVIS_INCLUDE_DIR})
    target_link_libraries(tarv_conformance_suite PUBLIC ${TARV_ARAVIS_LIBRARY} PkgConfig::TARV_CONFORMANCE_GLIB)
  endif()
endfunction()

function(add_conformance_instance name)
  cmake_parse_arguments(C "" "TABLES;INSTANCE;GOLDEN;IMAGE;ICON" "" ${ARGN})
  if(NOT C_TABLES OR NOT C_IMAGE OR NOT C_ICON)
    message(FATAL_ERROR "add_conformance_instance(${name}): TABLES, IMAGE and ICON are required")
  endif()
  string(TOLOWER ${name} lower)
  if(NOT C_INSTANCE)
    set(C_INSTANCE ${TARV_CONFORMANCE_DIR}/${lower}/instance.cpp)
  endif()
  if(NOT C_GOLDEN)
    get_filename_component(instance_dir ${C_INSTANCE} DIRECTORY)
    set(C_GOLDEN ${instance_dir}/golden)
  endif()
  foreach(path C_INSTANCE C_GOLDEN C_IMAGE C_ICON)
    get_filename_component(${path} ${${path}} ABSOLUTE)
  endforeach()
  if(NOT EXISTS ${C_INSTANCE})
    message(STATUS "${name}: no conformance instance (${C_INSTANCE})")
    return()
  endif()

  _tarv_conformance_suite()
  add_executable(${name}_conformance ${C_INSTANCE})
  # Linked directly, the object library's objects are part of the executable (every test case kept).
  target_link_libraries(${name}_conformance PRIVATE tarv_conformance_suite ${C_TABLES} GTest::gtest_main)
  target_compile_definitions(${name}_conformance PRIVATE
    CONFORMANCE_LIBRARY_PATH="$<TARGET_FILE:${name}>"
    CONFORMANCE_IMAGE_PATH="${C_IMAGE}"
    CONFORMANCE_ICON_PATH="${C_ICON}"
    CONFORMANCE_GOLDEN_DIR="${C_GOLDEN}")
  add_dependencies(${name}_conformance ${name} pelcore5)
  gtest_discover_tests(${name}_conformance DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 900)
endfunction()
