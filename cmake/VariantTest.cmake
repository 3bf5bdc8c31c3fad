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
  add_test(NAME ${name} COMMAND $<TARGET_FILE:${executable}> ${arguments})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "LD_LIBRARY_PATH=${PELCORE5_VARIANT_ROOT}/${variant};PELCORE5_VARIANT=${variant};PELCORE5_VARIANT_OMITS=${omits_text}")
  add_dependencies(${executable} pelcore5_${variant})
endfunction()
