cmake_minimum_required(VERSION 3.25)
# Fails when a shell (the window in app/, the page in web/shell/) includes a
# header of a layer under the session other than the renderer's, or reaches
# into the session's state: a shell translates its toolkit's events into the
# session's inputs and renders the session's output, nothing else. The window
# also hands the core its zip reader (libzip's, files/zip/).
set(found "")
foreach(shell IN ITEMS app web/shell)
  set(allowed "app/|session/|viewer/gl/|web/shell/")
  if(shell STREQUAL "app")
    string(APPEND allowed "|files/zip/")
  endif()
  file(GLOB sources RELATIVE ${ROOT} ${ROOT}/${shell}/*.h ${ROOT}/${shell}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^#include \"(${allowed})")
        string(APPEND found "${source}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
file(GLOB_RECURSE shell_sources RELATIVE ${ROOT} ${ROOT}/app/* ${ROOT}/web/shell/* ${ROOT}/web/site/*.js
     ${ROOT}/web/site/js/*.js)
foreach(source IN LISTS shell_sources)
  file(STRINGS ${ROOT}/${source} calls REGEX "[^A-Za-z0-9_]state\\(\\)|SessionInspector")
  foreach(line IN LISTS calls)
    string(APPEND found "${source}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The shells reach past the session:\n${found}")
endif()
