# The layer map: each folder of src/ and the layers right below it that it may use. What those use
# comes with them, so a layer sees everything below it and nothing beside or above. CMake builds
# one library per layer from this table (volandra_layer), and the include check reads the same
# table (tools/check_layers.cpp, from the header written here).
set(volandra_layer_map
  # layer     uses
  "machine"
  "console    machine"
  "states     console"
  "quiz       states"
  "browse     states"
  "exams      states"
  "app        quiz browse exams"
  "host       machine"
  "terminal   host"
  "cli        exams"
  "web        app")
# The layers where the program meets a real system: only they may include system headers.
set(volandra_system_layers host terminal web)
# Of those, the one that may include curses (curses.h, ncursesw/..., term.h): it alone links it.
set(volandra_curses_layer terminal)

# The layers right below `layer`, into `out`.
function(volandra_layers_below layer out)
  foreach(row ${volandra_layer_map})
    string(REGEX MATCHALL "[a-z]+" words "${row}")
    list(POP_FRONT words name)
    if(name STREQUAL layer)
      set(${out} ${words} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${layer} is not in the layer map (cmake/layers.cmake)")
endfunction()

# Gives `target` the headers of `layer` alone: a folder in the build tree holding one link, named
# after the layer, to src/<layer>. Includes are written "layer/file.h", so a target finds only the
# layers it links.
function(volandra_layer_headers target layer)
  set(folder ${PROJECT_BINARY_DIR}/layers/${layer})
  if(NOT EXISTS ${folder}/${layer})
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${folder}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${folder})
endfunction()

# The library of one layer (volandra_<layer>), from the .cpp files of its folder, linked to the
# layers below it. The layers built so far are listed in volandra_layer_libraries (the test
# folders follow it).
function(volandra_layer layer)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
  add_library(volandra_${layer} STATIC ${sources})
  volandra_layer_headers(volandra_${layer} ${layer})
  volandra_layers_below(${layer} below)
  list(TRANSFORM below PREPEND volandra_)
  target_link_libraries(volandra_${layer} PUBLIC ${below})
  set_property(GLOBAL APPEND PROPERTY volandra_layer_libraries ${layer})
endfunction()

# The same table for the include check, as C++.
set(rows "")
foreach(row ${volandra_layer_map})
  string(REGEX MATCHALL "[a-z]+" words "${row}")
  list(POP_FRONT words name)
  list(TRANSFORM words REPLACE "(.+)" "\"\\1\"")
  list(JOIN words ", " below)
  string(APPEND rows "    {\"${name}\", {${below}}},\n")
endforeach()
list(TRANSFORM volandra_system_layers REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE system)
list(JOIN system ", " system)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/layer_map.h @ONLY CONTENT
"// Written by cmake/layers.cmake from its table; change the table, not this file.
#pragma once
#include <map>
#include <set>
#include <string>

namespace volandra {

// Each layer and the layers right below it.
inline const std::map<std::string, std::set<std::string>> kLayersBelow = {
@rows@};

// The layers that may include system headers, and the one of them that may include curses.
inline const std::set<std::string> kSystemLayers = {@system@};
inline const std::string kCursesLayer = \"@volandra_curses_layer@\";

}  // namespace volandra
")
