# SPDX-License-Identifier: GPL-3.0-or-later
# What Windows reads from a program's own file: its icon (Explorer, the
# taskbar, the window's corner, the Start menu), its version (the file's
# Properties) and, for the window, its manifest: the common controls with the
# system's visual styles, and per-monitor DPI awareness, so that Windows
# never scales the window's picture behind Qt's back.
include(ExternalProject)

# The icon renderer runs here, during the build. A cross build has no program
# of its own that runs here, so it builds the renderer for this machine as a
# project of its own, with this machine's compiler and Qt.
function(vantrel_icon_renderer_command out_command out_depends)
  if(NOT CMAKE_CROSSCOMPILING)
    if(NOT TARGET vantrel_icon_renderer)
      add_subdirectory(${PROJECT_SOURCE_DIR}/data/icon_renderer ${CMAKE_BINARY_DIR}/icon_renderer)
    endif()
    set(${out_command} vantrel_icon_renderer PARENT_SCOPE)
    set(${out_depends} vantrel_icon_renderer PARENT_SCOPE)
    return()
  endif()
  set(binary ${CMAKE_BINARY_DIR}/host_icon_renderer/vantrel_icon_renderer)
  if(NOT TARGET vantrel_host_icon_renderer)
    ExternalProject_Add(
      vantrel_host_icon_renderer
      SOURCE_DIR ${PROJECT_SOURCE_DIR}/data/icon_renderer
      BINARY_DIR ${CMAKE_BINARY_DIR}/host_icon_renderer
      CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_ICON_SVG=${VANTREL_ICON_SVG}
                 -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
      INSTALL_COMMAND ""
      BUILD_BYPRODUCTS ${binary}
      BUILD_ALWAYS ON)
  endif()
  set(${out_command} ${binary} PARENT_SCOPE)
  set(${out_depends} vantrel_host_icon_renderer ${binary} PARENT_SCOPE)
endfunction()

# ICON_FILE: the application icon in every image Windows picks from, 16, 32
# and 48 pixels in 16 and 256 colours, in 24 bits with a mask and in 32 bits
# with shades of transparency, and 256 pixels for Explorer's large views.
function(vantrel_windows_icon icon_file)
  find_program(VANTREL_ICOTOOL icotool REQUIRED)
  vantrel_icon_renderer_command(renderer renderer_depends)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/icon_images)
  set(commands)
  set(arguments)
  foreach(bits 4 8 24 32)
    foreach(size 16 32 48)
      set(png ${folder}/${size}-${bits}.png)
      list(APPEND commands COMMAND ${renderer} ${size} ${png} ${bits})
      list(APPEND arguments -b ${bits} ${png})
    endforeach()
  endforeach()
  list(APPEND commands COMMAND ${renderer} 256 ${folder}/256.png)
  add_custom_command(
    OUTPUT ${icon_file}
    ${commands}
    COMMAND ${VANTREL_ICOTOOL} -c -o ${icon_file} ${arguments} -r ${folder}/256.png
    DEPENDS ${renderer_depends} ${VANTREL_ICON_SVG}
    VERBATIM)
endfunction()

# Compiles into TARGET the version resource naming it FILE_NAME with
# DESCRIPTION, and, for a program with a window, the icon and the manifest.
function(vantrel_windows_resources target file_name description)
  cmake_parse_arguments(PARSE_ARGV 3 arg "WINDOW" "" "")
  string(REPLACE "." "," VANTREL_RC_VERSION ${PROJECT_VERSION})
  set(VANTREL_RC_FILE_NAME ${file_name})
  set(VANTREL_RC_DESCRIPTION ${description})
  set(VANTREL_RC_WINDOW "")
  set(depends)
  if(arg_WINDOW)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    vantrel_windows_icon(${icon})
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.manifest.in ${manifest} @ONLY)
    set(VANTREL_RC_WINDOW "128 ICON \"${icon}\"\n1 24 \"${manifest}\"\n")
    set(depends ${icon} ${manifest})
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${rc})
endfunction()
