# add_fuzz_target(<name> SOURCES <files...> MAX_LEN <bytes> [DICT <file>] [LIBS <targets...>]
#                 [INCLUDES <dirs...>])
# A libFuzzer target (clang with TARV_FUZZ only; nothing otherwise) over the sources named, which include
# the reader under test so that it carries the fuzzer's coverage instrumentation, and one CTest test of
# the same name: a bounded run over a corpus in the build tree and the seeds/ folder beside the caller.
function(add_fuzz_target name)
  if(NOT TARV_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  cmake_parse_arguments(F "" "MAX_LEN;DICT" "SOURCES;LIBS;INCLUDES" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  # The reader's own sources are compiled in, each apart (their file-local names may meet).
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_include_directories(${name} PRIVATE ${F_INCLUDES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus)
  file(MAKE_DIRECTORY ${corpus})
  set(dictionary)
  if(F_DICT)
    set(dictionary -dict=${F_DICT})
  endif()
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=20 -max_len=${F_MAX_LEN} ${dictionary} ${corpus}
            ${CMAKE_CURRENT_SOURCE_DIR}/seeds)
endfunction()
