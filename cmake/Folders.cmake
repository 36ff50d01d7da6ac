# Every folder lists its own sources and registers its own types, so work in two folders never meets in one file.

set(BISTRO_PRECOMPILED
  <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
  <set> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

function(bistro_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${BISTRO_PRECOMPILED})
endfunction()

# Adds the calling folder's files to the library or test program that the folder belongs to.
function(bistro_sources)
  target_sources(${BISTRO_TARGET} PRIVATE ${ARGN})
endfunction()

# Runs the CMakeLists.txt of each folder under the given roots on behalf of `target`. With REGISTER, also writes that
# function, which calls every folder's Register.cpp: src/ui/home/Register.cpp defines RegisterUiHome().
function(bistro_add_folders target)
  cmake_parse_arguments(ARG "" REGISTER UNDER ${ARGN})
  set(BISTRO_TARGET ${target})
  foreach(root ${ARG_UNDER})
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list ${lists})
      get_filename_component(folder ${list} DIRECTORY)
      add_subdirectory(${folder})
      if(ARG_REGISTER AND EXISTS ${folder}/Register.cpp)
        _bistro_register_name(${folder} name)
        string(APPEND declarations "void ${name}();\n")
        string(APPEND calls "  ${name}();\n")
      endif()
    endforeach()
  endforeach()
  if(ARG_REGISTER)
    set(file ${PROJECT_BINARY_DIR}/generated/${ARG_REGISTER}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${declarations}\nvoid ${ARG_REGISTER}() {\n${calls}}\n")
    target_sources(${target} PRIVATE ${file})
  endif()
endfunction()

function(_bistro_register_name folder result)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${folder})
  string(REPLACE "/" ";" words ${path})
  set(name Register)
  foreach(word ${words})
    string(SUBSTRING ${word} 0 1 initial)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    string(APPEND name ${initial}${rest})
  endforeach()
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# Runs the CMakeLists.txt of each folder under the given roots; those folders define programs of their own.
function(bistro_add_programs)
  bistro_add_folders(none UNDER ${ARGN})
endfunction()

# Compiles the sources of each folder of the given targets as one unit, so that what the folder's files share (the
# headers they include, the templates and inline functions they use) is compiled once instead of once a file. Builds
# without it (BISTRO_UNITY off, as in the sanitize preset) keep every file honest about its own includes. A unit
# includes its files by paths relative to itself, so that the same unit in another checkout is the same text and the
# compiler cache serves both.
#
# A file whose own helpers (in its anonymous namespace) share a name with a neighbour's, or whose headers define
# macros that would reach its neighbours, is compiled on its own.
set(BISTRO_COMPILED_ALONE
  src/engine/backend/LostDisplay.cpp
  src/game/guide/GuideStep.cpp
  src/game/managers/food/FoodManager.cpp
  src/game/managers/staff/StaffManager.cpp
  src/game/progress/tasks/TaskGoto.cpp
  src/game/roles/staff/TableStates.cpp
  src/ui/food/MenuPanel.cpp
  src/ui/food/ResearchPanel.cpp
  src/ui/home/LevelPanels.cpp
  bench/RestaurantBench.cpp
  tests/ui/staff/StaffScreensTest.cpp
  tools/content/rules/GuestRules.cpp
  tools/content/rules/TaskRules.cpp)

function(bistro_unity_by_folder)
  foreach(target ${ARGN})
    get_target_property(base ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(units "")
    foreach(source ${sources})
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${base})
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      if(NOT relative MATCHES "^(src|tests|tools|bench)/.*\\.cpp$" OR relative IN_LIST BISTRO_COMPILED_ALONE)
        continue()
      endif()
      # A file with flags of its own keeps them.
      get_source_file_property(definitions ${path} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
      get_source_file_property(options ${path} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
      if(definitions OR options)
        continue()
      endif()
      get_filename_component(folder ${relative} DIRECTORY)
      string(MAKE_C_IDENTIFIER ${folder} unit)
      if(NOT unit IN_LIST units)
        list(APPEND units ${unit})
        set(files_${unit} "")
      endif()
      list(APPEND files_${unit} ${path})
    endforeach()

    set(folder ${PROJECT_BINARY_DIR}/unity/${target})
    foreach(unit ${units})
      list(LENGTH files_${unit} count)
      if(count LESS 2)
        continue()
      endif()
      set(content "")
      foreach(path ${files_${unit}})
        file(RELATIVE_PATH include ${folder} ${path})
        string(APPEND content "#include \"${include}\"\n")
      endforeach()
      file(CONFIGURE OUTPUT ${folder}/${unit}.cpp CONTENT "${content}")
      set_source_files_properties(${files_${unit}} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
      target_sources(${target} PRIVATE ${folder}/${unit}.cpp)
    endforeach()
  endforeach()
endfunction()

# Targets compiled with the same flags share the first one's precompiled header instead of each building its own.
function(bistro_share_precompiled owner)
  foreach(target ${ARGN})
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS)
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${owner})
  endforeach()
endfunction()

# A program's main.cpp that only reads its command line and hands over to the libraries is compiled for the debugger,
# not for speed: CLI11 is all inline, and optimising it would make these the longest compiles of the build.
function(bistro_plain_main)
  foreach(program ${ARGN})
    get_target_property(folder ${program} SOURCE_DIR)
    set_source_files_properties(${folder}/main.cpp TARGET_DIRECTORY ${program} PROPERTIES COMPILE_OPTIONS -Og)
  endforeach()
endfunction()
