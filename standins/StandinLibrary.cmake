# tarv_standin_library(<target> <version script>): a stand-in's file name and SONAME are lib<target>.so
# (the names the applets link), and only the C functions the script lists are visible, so no C++
# symbol of one stand-in can interpose on another's or an applet's. Like the board's own runtime, a
# stand-in stays loaded once loaded (-z nodelete): its process-wide state (loaded hardware applets,
# register files, counters) outlives any one applet that is unloaded.
function(tarv_standin_library target map)
  if(WIN32)  # <target>.dll exporting by the ordinals of <target>.def beside the script
    string(REGEX REPLACE "\\.map$" ".def" def ${map})
    tarv_windows_standin(${target} ${def})
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${target}
    NO_SONAME OFF
    LINK_DEPENDS ${map})
  target_link_options(${target} PRIVATE -Wl,--version-script=${map} -Wl,-z,nodelete)
endfunction()
