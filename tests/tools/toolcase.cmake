# Runs one tool invocation, a shell command line, and requires its exit status and what it
# prints (stderr and stdout together, without the last line break) exactly:
#   cmake -DCOMMAND=<command line> -DSTATUS=<n> -DEXPECTED=<text> -P toolcase.cmake
execute_process(COMMAND sh -c "${COMMAND}" RESULT_VARIABLE status OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
string(REGEX REPLACE "\n$" "" output "${output}")
if(NOT status STREQUAL STATUS OR NOT output STREQUAL EXPECTED)
  message(FATAL_ERROR "${COMMAND}\nexit status ${status} (expected ${STATUS}), printed:\n"
    "${output}\nexpected:\n${EXPECTED}")
endif()
