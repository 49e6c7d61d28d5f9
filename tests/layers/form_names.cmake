cmake_minimum_required(VERSION 3.25)
# Fails when a name of the window's form appears in a source outside app/,
# tests/app/ and the benchmarks that run the real window.
set(names
  TForm1 Form1 GLSceneViewer1 Memo1 RadioGroup1 ProgressBar1 StatusBar1 Button3Click Open1Click
  Reload1Click GLScene1Progress FormMouseWheel GLCamera1 GLDummyCube1 TRKMesh GLCadencer1
  TGLCadencer TProgressBar LastMouseX LastMouseY lnaInvisible lnaAxes vcNone vcInherited
  TLineNodesAspect TVisibilityCulling)
set(window_benchmarks bench/shown_form.h bench/shown_form.cpp bench/window_bench.cpp
                      bench/profiles_bench.cpp bench/frame_bench.cpp bench/gui_main.cpp
                      bench/start_bench.cpp)
list(JOIN names "|" alternatives)
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "^(app|tests/app|build[^/]*)/" OR source IN_LIST window_benchmarks)
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines REGEX "(^|[^A-Za-z0-9_])(${alternatives})([^A-Za-z0-9_]|$)")
  foreach(line IN LISTS lines)
    string(APPEND found "${source}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The form's names outside the window:\n${found}")
endif()
