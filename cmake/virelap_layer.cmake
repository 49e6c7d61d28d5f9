# virelap_layer(<target> DIR <folder> [BELOW <target>...] [INTERNAL <header>...]
#               [SOURCES <file>...])
#
# One layer of the program: a static library (an interface library when it
# has no sources) built from the sources of <folder>, which sees only its own
# headers and those of the layers BELOW it. Each layer gets an include folder
# of its own in the build tree, ${CMAKE_BINARY_DIR}/include/<target>/, holding
# links to the headers of <folder> under their usual names ("model/track.h");
# the library offers only that folder, and linking the layers below brings
# theirs. So an include of a layer above does not resolve: it fails to compile.
# Subfolders are layers of their own (viewer/gl is not part of viewer).
#
# The INTERNAL headers are the layer's own business: they go to a second
# folder, include-internal/<target>/, which only the layer's sources see (and
# whatever virelap_see_internals names), so no layer above can include them.
function(virelap_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "DIR" "BELOW;INTERNAL;SOURCES")
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  set(internal ${CMAKE_BINARY_DIR}/include-internal/${target})
  file(REMOVE_RECURSE ${root} ${internal})
  file(MAKE_DIRECTORY ${root}/${layer_DIR} ${internal}/${layer_DIR})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer_DIR}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    if(name IN_LIST layer_INTERNAL)
      file(CREATE_LINK ${header} ${internal}/${layer_DIR}/${name} SYMBOLIC)
    else()
      file(CREATE_LINK ${header} ${root}/${layer_DIR}/${name} SYMBOLIC)
    endif()
  endforeach()
  foreach(name IN LISTS layer_INTERNAL)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${layer_DIR}/${name})
      message(FATAL_ERROR "${target}: no internal header ${layer_DIR}/${name}")
    endif()
  endforeach()

  if(layer_SOURCES)
    add_library(${target} STATIC ${layer_SOURCES})
    set(scope PUBLIC)
    target_include_directories(${target} PRIVATE ${internal})
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
    if(layer_INTERNAL)
      message(FATAL_ERROR "${target}: a layer without sources has no internal headers")
    endif()
  endif()
  set_target_properties(${target} PROPERTIES VIRELAP_INTERNAL_INCLUDE ${internal})
  target_include_directories(${target} ${scope} ${root})
  target_link_libraries(${target} ${scope} ${layer_BELOW})
endfunction()

# virelap_see_internals(<target> <layer>...): <target> (a test program, a fuzz
# harness, a benchmark) may include the internal headers of each layer.
function(virelap_see_internals target)
  foreach(layer IN LISTS ARGN)
    target_include_directories(${target} PRIVATE
                               $<TARGET_PROPERTY:${layer},VIRELAP_INTERNAL_INCLUDE>)
  endforeach()
endfunction()
