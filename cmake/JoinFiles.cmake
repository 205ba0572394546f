# cmake -P JoinFiles.cmake OUTPUT INPUT...: writes the inputs one after another into OUTPUT.
# A build step runs this in place of a shell redirect, so that its paths reach it as words,
# whatever the clone's path holds.
math(EXPR last "${CMAKE_ARGC} - 1")
if(last LESS 4)
  message(FATAL_ERROR "usage: cmake -P JoinFiles.cmake OUTPUT INPUT...")
endif()
set(inputs)
foreach(index RANGE 4 ${last})
  list(APPEND inputs "${CMAKE_ARGV${index}}")
endforeach()
# Written beside the output and renamed, so that a step that stops halfway leaves no partial file.
set(partial "${CMAKE_ARGV3}.partial")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat ${inputs} OUTPUT_FILE "${partial}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${partial}")
  message(FATAL_ERROR "Could not join ${inputs} into ${CMAKE_ARGV3}")
endif()
file(RENAME "${partial}" "${CMAKE_ARGV3}")
