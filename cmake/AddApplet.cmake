# add_applet(<Name>
#            [TABLES <files...>]         the applet's tables, component configurations and definition:
#                                        built as the static library <name>_tables (lower case), which
#                                        also holds the embedded image and icon; tests link it
#            SOURCES <files...>          what goes into the library itself (the descriptor)
#            [IMAGE <file>]              hardware-applet image (stand-in format), embedded as applet_image;
#                                        with TABLES, images/<name in lower case>/<Name>.hap unless given
#            [ICON <file>]               PNG icon, embedded as applet_icon; with TABLES,
#                                        images/<name in lower case>/<Name>.png unless given
#            [LIBS <targets...>]         further libraries (e.g. gatrix for the shading applets)
#            [NO_KIT])                   framework only, without the applet kit (the framework's test applets)
#
# Builds <Name>.so (no "lib" prefix: the file name selects the applet's "inspect.conf" section) with
# hidden visibility and exactly the 31 exports visible, functions bound to themselves so that the
# same-named pelcore5 exports can never capture an applet's internal calls, and a RUNPATH that finds
# the stand-ins from the applet's own directory and from the build's library directory.
function(add_applet name)
  cmake_parse_arguments(A "NO_KIT" "IMAGE;ICON" "TABLES;SOURCES;LIBS" ${ARGN})
  # The image and icon go where the definition is: the tables library when there is one.
  set(embed_target ${name})
  if(A_TABLES)
    string(TOLOWER ${name} lower)
    # An applet's image and icon are found by its name, in images/ (given only where they lie elsewhere).
    if(NOT A_IMAGE)
      set(A_IMAGE ${CMAKE_SOURCE_DIR}/images/${lower}/${name}.hap)
    endif()
    if(NOT A_ICON)
      set(A_ICON ${CMAKE_SOURCE_DIR}/images/${lower}/${name}.png)
    endif()
    set(tables ${lower}_tables)
    add_library(${tables} STATIC ${A_TABLES})
    get_filename_component(applets_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../applets ABSOLUTE)
    target_include_directories(${tables} PUBLIC ${applets_dir} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${tables} PUBLIC tarv_applet_kit)
    set(embed_target ${tables})
    list(APPEND A_LIBS ${tables})
  endif()
  add_library(${name} SHARED ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    SUFFIX ".so"
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "\$ORIGIN;${TARV_LIB_DIR}")
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/applet-exports.map
    -Wl,-Bsymbolic-functions -Wl,--enable-new-dtags)
  # clang links the sanitizer runtime into executables only: a sanitized shared library resolves it
  # from the host process, so it cannot be linked with --no-undefined.
  if(NOT ((TARV_SANITIZE OR TARV_TSAN) AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  if(WIN32)
    tarv_windows_applet(${name})  # <Name>.dll in place of the ELF link options above (cmake/Windows.cmake)
  endif()
  if(NOT A_NO_KIT)
    target_link_libraries(${name} PRIVATE tarv_applet_kit)
  endif()
  target_link_libraries(${name} PRIVATE tarv_framework_exports tarv_framework zolbin tarv_hw ${A_LIBS})
  if(A_IMAGE)
    embed_file(${embed_target} ${A_IMAGE} applet_image)
  endif()
  if(A_ICON)
    embed_file(${embed_target} ${A_ICON} applet_icon)
  endif()
  # ---- conformance instance ------------------------------------------------------------------------
  # The conformance suite (cmake/Conformance.cmake) runs over every applet with a definition.
  if(A_TABLES AND COMMAND add_conformance_instance)
    add_conformance_instance(${name} TABLES ${tables} IMAGE ${A_IMAGE} ICON ${A_ICON})
  endif()
endfunction()
