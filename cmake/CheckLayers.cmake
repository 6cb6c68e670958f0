# Fails when a file under <ROOT>/src includes a header of a higher layer.
#
#   cmake -DROOT=<folder holding src/> -P cmake/CheckLayers.cmake
#
# Each library links only the layers below it, but every layer compiles with the same include root
# (src/), so the compiler alone would accept an upward include as long as the call it brings in is
# inline or never linked. This check reads every `#include "..."` of every .cpp and .h under src/
# and prints one line per upward include, "<file>:<line>: <layer> includes <layer> header <path>",
# then exits with an error. Angle-bracket includes are system and third-party headers and are left
# alone, as are quoted includes that name no layer's folder.

include("${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake")
source_root(root CheckLayers src)

# The layers, lowest first, with the folder (below src/) that holds each. The framework's folder
# lies inside the launcher's, so a path is matched against the longer prefix first.
set(layer_names core engine framework launch "game logic" windows)
set(layer_dirs core engine launch/framework launch game/logic game/ui)
set(match_order 2 0 1 3 4 5)

# Sets <out> to the rank (0 = core) of the layer that holds <path> (relative to src/), or -1.
function(layer_rank out path)
  foreach(i IN LISTS match_order)
    list(GET layer_dirs ${i} dir)
    string(LENGTH "${dir}/" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    if(head STREQUAL "${dir}/")
      set(${out} ${i} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

list(LENGTH layer_names top)
math(EXPR top "${top} - 1")
file(GLOB_RECURSE files RELATIVE "${root}" "${root}/src/*.cpp" "${root}/src/*.h")
list(SORT files)
set(faults 0)
foreach(rel IN LISTS files)
  string(SUBSTRING "${rel}" 4 -1 own)  # without "src/"
  layer_rank(own_rank "${own}")
  if(own_rank LESS 0)
    continue()
  endif()
  # Nothing lies above the top layer, so its files need no reading.
  if(own_rank EQUAL top)
    continue()
  endif()
  file(STRINGS "${root}/${rel}" lines ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  set(from 0)
  get_filename_component(own_dir "${own}" DIRECTORY)
  foreach(text IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${text}")
    # A quoted include looks beside the including file first, then under the include root.
    set(target "${header}")
    if(EXISTS "${root}/src/${own_dir}/${header}")
      get_filename_component(abs "${root}/src/${own_dir}/${header}" ABSOLUTE)
      file(RELATIVE_PATH target "${root}/src" "${abs}")
    endif()
    layer_rank(rank "${target}")
    if(rank GREATER own_rank)
      file(READ "${root}/${rel}" content)
      source_line(line from "${content}" "${text}" ${from} TRUE)
      list(GET layer_names ${own_rank} own_name)
      list(GET layer_names ${rank} name)
      message("${rel}:${line}: ${own_name} includes ${name} header ${target}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} upward include(s) in ${count} files under ${root}/src")
endif()
message("layers: ${count} files under ${root}/src include only their own and lower layers")
