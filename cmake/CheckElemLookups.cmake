# Fails when a window under <ROOT>/src/game/ui reads one of its controls around BaseWnd::elem<T>.
#
#   cmake -DROOT=<folder holding src/> -P cmake/CheckElemLookups.cmake
#
# A window reads a control by name with `elem<T>(name)`, which writes an Error line naming the window
# and the control when it is missing or of another type. A cast of an `mElemList` entry
# (`dynamic_cast<ui::ActorViewer*>(mElemList["view"])`) or the element list's own `get<T>` gives
# null in silence instead, and a misspelt name or a control made with another type then does
# nothing without a trace. This check reads every .cpp and .h under src/game/ui and prints one line
# per such lookup, "<file>:<line>: <what> of mElemList, where elem<T> reads the control", then exits
# with an error. A cast may be spread over lines; the line given is the one the cast starts on. A
# window that wants to know whether an optional control exists asks `mElemList.contains(name)`.

include("${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake")
source_root(root CheckElemLookups src/game/ui)

set(blank "[ \t\r\n]*")
# An element list named mElemList, on its own or as a member of another object ("chat.mElemList").
set(list "([A-Za-z_][A-Za-z0-9_]*${blank}(\\.|->)${blank})?mElemList")
# The file's square brackets and semicolons are read as "<open>", "<close>" and "<semicolon>" (below),
# so that no match can split or group a CMake list.
set(cast_pattern "[a-z_]*_cast${blank}<[^<>]*>${blank}\\(${blank}${list}${blank}(<open>|\\.${blank}get)")
set(get_pattern "mElemList${blank}\\.${blank}get${blank}<")

# Appends "<rel>:<line>: <what> ..." to <out> for each match of <pattern> in <content>.
function(report out rel content pattern what)
  set(lines "")
  set(from 0)
  string(REGEX MATCHALL "${pattern}" matches "${content}")
  foreach(match IN LISTS matches)
    source_line(line from "${content}" "${match}" ${from} FALSE)
    list(APPEND lines "${rel}:${line}: ${what} of mElemList, where elem<T> reads the control")
  endforeach()
  set(all ${${out}})
  list(APPEND all ${lines})
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${root}" "${root}/src/game/ui/*.cpp" "${root}/src/game/ui/*.h")
list(SORT files)
set(faults "")
foreach(rel IN LISTS files)
  file(READ "${root}/${rel}" content)
  string(REPLACE "[" "<open>" content "${content}")
  string(REPLACE "]" "<close>" content "${content}")
  string(REPLACE ";" "<semicolon>" content "${content}")
  report(faults "${rel}" "${content}" "${cast_pattern}" "a cast of an entry")
  report(faults "${rel}" "${content}" "${get_pattern}" "get<T>")
endforeach()
list(LENGTH files count)
report_faults("${faults}" "control lookup(s) around elem<T> in ${count} files under ${root}/src/game/ui"
              "elem lookups: ${count} files under ${root}/src/game/ui read their controls with elem<T>")
