# virelap_number_libraries: the headers of {fmt} (header-only), Dragonbox and
# fast_float from their Debian packages (scripts/install-deps.sh), for the
# number texts of model/. The WebAssembly build takes the same headers: its
# compiler may not see the rest of /usr/include, which is the native C
# library's, so each build reaches them through a folder of links to them
# alone.
set(number_headers ${CMAKE_BINARY_DIR}/include/number-libraries)
file(REMOVE_RECURSE ${number_headers})
file(MAKE_DIRECTORY ${number_headers})
foreach(library IN ITEMS "fmt;fmt/format.h;" "dragonbox;dragonbox/dragonbox.h;dragonbox-1.1.3"
                         "fast_float;fast_float/fast_float.h;")
  list(GET library 0 folder)
  list(GET library 1 header)
  list(GET library 2 suffix)
  string(MAKE_C_IDENTIFIER "VIRELAP_${folder}_INCLUDE" found)
  string(TOUPPER ${found} found)
  find_path(${found} ${header} PATHS /usr/include PATH_SUFFIXES ${suffix} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${found})
    message(FATAL_ERROR "${header} not found: install libfmt-dev, libdragonbox-dev and "
                        "libfast-float-dev (scripts/install-deps.sh)")
  endif()
  file(CREATE_LINK ${${found}}/${folder} ${number_headers}/${folder} SYMBOLIC)
endforeach()
add_library(virelap_number_libraries INTERFACE)
# Their warnings are theirs: the headers are the system's.
target_include_directories(virelap_number_libraries SYSTEM INTERFACE ${number_headers})
target_compile_definitions(virelap_number_libraries INTERFACE FMT_HEADER_ONLY)
