# Fails when a window under <ROOT>/src/game/ui fills or sends a request itself.
#
#   cmake -DROOT=<folder holding src/> -P cmake/CheckWindowRequests.cmake
#
# Every request is built in one typed function of the game-logic layer (game/logic/Requests.h and
# the send functions beside each message's registration), which refuses a value its wire field
# cannot hold. A window that takes the registered instance (`GetMessageAs<T>`), fills it with the
# request builder (`Request<T>`) or hands a message to the connection (`SendGameMessage`,
# `SendLoginMessage`) writes the protocol a second time, and its copy drifts from the function's.
# This check reads every .cpp and .h under src/game/ui, comments left out, and prints one line per
# such call, "<file>:<line>: <call>, where a request function of the game-logic layer sends it",
# then exits with an error. Templates and helpers of a window count as the window.

include("${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake")
source_root(root CheckWindowRequests src/game/ui)

set(blank "[ \t\r\n]*")
set(calls GetMessageAs "<" Request "<" SendGameMessage "\\(" SendLoginMessage "\\(")

file(GLOB_RECURSE files RELATIVE "${root}" "${root}/src/game/ui/*.cpp" "${root}/src/game/ui/*.h")
list(SORT files)
set(faults "")
foreach(rel IN LISTS files)
  file(READ "${root}/${rel}" content)
  # Line comments go (their line breaks stay, so lines keep their numbers); the file's square
  # brackets and semicolons are read as other text so that no match can split a CMake list.
  string(REGEX REPLACE "//[^\n]*" "" content "${content}")
  string(REPLACE "[" "<open>" content "${content}")
  string(REPLACE "]" "<close>" content "${content}")
  string(REPLACE ";" "<semicolon>" content "${content}")
  set(pairs ${calls})
  while(pairs)
    list(POP_FRONT pairs name opener)
    # The name stands alone (not the tail of a longer name) and opens its arguments.
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])${name}${blank}${opener}" matches "${content}")
    set(from 0)
    foreach(match IN LISTS matches)
      # The character before the name is part of the match, so the match is looked for whole; one
      # that starts with a line break is the name at the start of the next line.
      if(match MATCHES "^\n")
        string(SUBSTRING "${match}" 1 -1 found)
        source_line(line from "${content}" "${found}" ${from} TRUE)
      else()
        source_line(line from "${content}" "${match}" ${from} FALSE)
      endif()
      list(APPEND faults "${rel}:${line}: ${name}, where a request function of the game-logic layer sends it")
    endforeach()
  endwhile()
endforeach()
list(LENGTH files count)
report_faults("${faults}" "request(s) filled or sent by a window in ${count} files under ${root}/src/game/ui"
              "window requests: ${count} files under ${root}/src/game/ui leave their requests to the game-logic layer")
