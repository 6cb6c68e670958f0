# Fails when a feature folder of <ROOT>/src/game/ui includes a header of another feature folder that
# declares no window, or beyond the pairs listed as known, or when a listed pair is no longer
# included.
#
#   cmake -DROOT=<folder holding src/ and cmake/> -P cmake/CheckFeatureIncludes.cmake
#
# The first-level folders of src/game/ui are the window layer's features; Common (and the files
# beside the folders) is what they share and lies below all of them, so Common includes no header of
# a feature folder and opens a feature's window by name (WngMrg::showWindow, WngMrg::callWindow). A
# feature stands apart: a helper more than one feature uses lives in Common (or in the game-logic
# layer's kit), and a
# feature includes another feature's header only to call one of its windows with what the call
# passes; a window only opened is opened by its registered name through the window manager
# (WngMrg::showWindow, or WngMrg::callWindow for an opening with data), without its header. So the
# only header of another feature a feature may include is a window header, one that declares a
# window (`RPG_WINDOW(`). The pairs that still include one another are listed,
# "<feature>><other feature>", in <ROOT>/cmake/FeatureIncludes.cmake as `known_feature_includes`;
# the list may only shrink. This check reads every quoted include of every .cpp and .h under a
# feature folder and prints one line per include of another feature's header that declares no
# window, "<file>:<line>: <feature> includes <other> header <path>, which declares no window", one
# per include of another feature outside the list, "<file>:<line>: <feature> includes <other> header
# <path>, a pair not in the known list", and one line per listed pair that nothing includes any
# more, and one line per include of a feature's header in Common, "<file>:<line>: Common includes
# <feature> header <path>, and Common includes no feature", then exits with an error.

include("${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake")
source_root(root CheckFeatureIncludes src/game/ui)
set(known_feature_includes "")
if(EXISTS "${root}/cmake/FeatureIncludes.cmake")
  include("${root}/cmake/FeatureIncludes.cmake")
endif()

file(GLOB_RECURSE files RELATIVE "${root}" "${root}/src/game/ui/*/*.cpp" "${root}/src/game/ui/*/*.h")
list(SORT files)
set(faults "")
set(seen "")
foreach(rel IN LISTS files)
  string(REGEX REPLACE "^src/game/ui/([^/]+)/.*$" "\\1" own "${rel}")
  file(STRINGS "${root}/${rel}" lines ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/ui/[^/\"]+/[^\"]+\"")
  if(NOT lines)
    continue()
  endif()
  file(READ "${root}/${rel}" content)
  set(from 0)
  foreach(text IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(game/ui/([^/\"]+)/[^\"]+)\".*$" "\\1" header "${text}")
    string(REGEX REPLACE "^game/ui/([^/]+)/.*$" "\\1" other "${header}")
    if(other STREQUAL own OR other STREQUAL "Common")
      continue()
    endif()
    source_line(line from "${content}" "${text}" ${from} TRUE)
    if(own STREQUAL "Common")
      list(APPEND faults "${rel}:${line}: Common includes ${other} header ${header}, and Common includes no feature")
      continue()
    endif()
    if(NOT DEFINED "window_header_${header}")
      set(declares FALSE)
      if(EXISTS "${root}/src/${header}")
        file(STRINGS "${root}/src/${header}" windows REGEX "^[ \t]*RPG_WINDOW\\(")
        if(windows)
          set(declares TRUE)
        endif()
      endif()
      set("window_header_${header}" ${declares})
    endif()
    list(FIND known_feature_includes "${own}>${other}" at)
    if(NOT window_header_${header})
      list(APPEND faults "${rel}:${line}: ${own} includes ${other} header ${header}, which declares no window")
      if(at GREATER_EQUAL 0)
        list(APPEND seen "${own}>${other}")
      endif()
    elseif(at LESS 0)
      list(APPEND faults "${rel}:${line}: ${own} includes ${other} header ${header}, a pair not in the known list")
    else()
      list(APPEND seen "${own}>${other}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES seen)
foreach(pair IN LISTS known_feature_includes)
  list(FIND seen "${pair}" at)
  if(at LESS 0)
    string(REGEX REPLACE ">.*$" "" own "${pair}")
    string(REGEX REPLACE "^.*>" "" other "${pair}")
    list(APPEND faults "src/game/ui/${own}:?: ${own} includes no ${other} header any more, so ${pair} leaves cmake/FeatureIncludes.cmake")
  endif()
endforeach()
list(LENGTH known_feature_includes known)
report_faults("${faults}" "feature include(s) against the known list of ${known} pairs under ${root}/src/game/ui"
              "feature includes: only the ${known} known pairs of feature folders include one another")
