# tarv_relative_test_paths(<dir>): the test programs below <dir> get the paths their definitions name at
# run time. A definition NAME="<build folder>/x", NAME="<source folder>/x" or NAME="$<TARGET_FILE:t>"
# becomes NAME=tarv::test_support::inBuild("x") or inSource("x") (tests/support/tarv/test_support/
# build_paths.h, included into every source of the program): the two folders are written in one generated
# header of the test support library, so no other compile unit's text names them, and a new clone's build
# is served by the compiler cache. Programs are those linking GoogleTest; other definitions stay as given.
# Uses tarv_for_each_target (cmake/UnityBatches.cmake).
function(tarv_relative_test_paths dir)
  tarv_for_each_target(${dir} _tarv_relative_paths_of)
endfunction()

# tarv_target_file_in_build(<variable> <target>): C++ text of an expression for the file of <target>, made
# absolute at run time: tarv::test_support::inBuild("lib/X.so") (a program or library that uses it links
# tarv_build_paths and includes tarv/test_support/build_paths.h). Before CMake 3.24 (no $<PATH:>), the
# absolute path as a string literal.
function(tarv_target_file_in_build variable target)
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.24)
    set(${variable} "tarv::test_support::inBuild(\"$<PATH:RELATIVE_PATH,$<TARGET_FILE:${target}>,${CMAKE_BINARY_DIR}>\")"
        PARENT_SCOPE)
  else()
    set(${variable} "\"$<TARGET_FILE:${target}>\"" PARENT_SCOPE)
  endif()
endfunction()

function(_tarv_relative_paths_of target)
  get_target_property(type ${target} TYPE)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(NOT type STREQUAL "EXECUTABLE" OR NOT "${links}" MATCHES "GTest::" OR NOT definitions)
    return()
  endif()
  set(rewritten "")
  set(changed FALSE)
  foreach(definition ${definitions})
    if(definition MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=\"(.*)\"$")
      set(name ${CMAKE_MATCH_1})
      set(value ${CMAKE_MATCH_2})
      if(value MATCHES "^\\$<TARGET_FILE:([^>]+)>$" AND CMAKE_VERSION VERSION_GREATER_EQUAL 3.24)
        tarv_target_file_in_build(expression ${CMAKE_MATCH_1})
        set(definition "${name}=${expression}")
        set(changed TRUE)
      elseif(value MATCHES "^${CMAKE_BINARY_DIR}/(.*)$")
        set(definition "${name}=tarv::test_support::inBuild(\"${CMAKE_MATCH_1}\")")
        set(changed TRUE)
      elseif(value MATCHES "^${CMAKE_SOURCE_DIR}/(.*)$")
        set(definition "${name}=tarv::test_support::inSource(\"${CMAKE_MATCH_1}\")")
        set(changed TRUE)
      endif()
    endif()
    list(APPEND rewritten "${definition}")
  endforeach()
  if(changed)
    set_property(TARGET ${target} PROPERTY COMPILE_DEFINITIONS "${rewritten}")
    target_link_libraries(${target} PRIVATE tarv_test_support)
    target_compile_options(${target} PRIVATE -include tarv/test_support/build_paths.h)
  endif()
endfunction()
