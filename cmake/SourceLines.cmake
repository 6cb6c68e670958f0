# Helpers of the source checks (CheckLayers.cmake, CheckElemLookups.cmake, CheckWindowRequests.cmake,
# CheckFeatureIncludes.cmake).

# Sets <out> to the absolute folder that -DROOT names, after making sure it holds <folder>; the
# check named <check> stops with an error otherwise.
function(source_root out check folder)
  if(NOT DEFINED ROOT)
    message(FATAL_ERROR "${check}: pass -DROOT=<folder holding src/>")
  endif()
  get_filename_component(root "${ROOT}" ABSOLUTE)
  if(NOT IS_DIRECTORY "${root}/${folder}")
    message(FATAL_ERROR "${check}: ${root}/${folder} is not a folder")
  endif()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# Sets <line> to the 1-based line of the first <text> in <content> at or after byte <from>, and
# <next> to the byte just after it, so that a text standing twice is found twice. With <anchored>
# true the text must start a line. When it is not there, <line> is "?" and <next> is <from>.
function(source_line line next content text from anchored)
  string(SUBSTRING "${content}" ${from} -1 rest)
  if(anchored)
    string(FIND "\n${rest}" "\n${text}" at)
  else()
    string(FIND "${rest}" "${text}" at)
  endif()
  if(at LESS 0)
    set(${line} "?" PARENT_SCOPE)
    set(${next} ${from} PARENT_SCOPE)
    return()
  endif()
  math(EXPR end "${from} + ${at}")
  string(SUBSTRING "${content}" 0 ${end} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks n)
  math(EXPR number "${n} + 1")
  string(LENGTH "${text}" len)
  math(EXPR after "${end} + ${len}")
  set(${line} ${number} PARENT_SCOPE)
  set(${next} ${after} PARENT_SCOPE)
endfunction()

# Ends a check: with faults in the list <faults>, prints them sorted, one a line, and stops with the
# error "<count> <what>"; with none, prints <passed>.
function(report_faults faults what passed)
  list(SORT faults COMPARE NATURAL)
  list(LENGTH faults n)
  if(n GREATER 0)
    foreach(f IN LISTS faults)
      message("${f}")
    endforeach()
    message(FATAL_ERROR "${n} ${what}")
  endif()
  message("${passed}")
endfunction()
