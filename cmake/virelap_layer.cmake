# virelap_layer(<target> DIR <folder> [BELOW <target>...] [SOURCES <file>...])
#
# One layer of the program: a static library (an interface library when it
# has no sources) built from the sources of <folder>, which sees only its own
# headers and those of the layers BELOW it. Each layer gets an include folder
# of its own in the build tree, ${CMAKE_BINARY_DIR}/include/<target>/, holding
# links to the headers of <folder> under their usual names ("model/track.h");
# the library offers only that folder, and linking the layers below brings
# theirs. So an include of a layer above does not resolve: it fails to compile.
# Subfolders are layers of their own (viewer/gl is not part of viewer).
function(virelap_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "DIR" "BELOW;SOURCES")
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${layer_DIR})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer_DIR}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${layer_DIR}/${name} SYMBOLIC)
  endforeach()

  if(layer_SOURCES)
    add_library(${target} STATIC ${layer_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${root})
  target_link_libraries(${target} ${scope} ${layer_BELOW})
endfunction()
