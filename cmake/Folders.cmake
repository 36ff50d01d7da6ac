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
