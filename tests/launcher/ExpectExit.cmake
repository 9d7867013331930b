# Runs PROGRAM ARGUMENTS ("^" between them) without the environment variables named in UNSET ("^"
# between them) and expects exit code CODE with TEXT on STREAM ("output" or "error"). A refusal
# (exit code 2) also shows the usage on standard error.
string(REPLACE "^" ";" arguments "${ARGUMENTS}")
set(unset_options)
if(UNSET)
  string(REPLACE "^" ";" unset "${UNSET}")
  foreach(variable IN LISTS unset)
    list(APPEND unset_options --unset=${variable})
  endforeach()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${unset_options} ${PROGRAM} ${arguments}
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 30)
if(NOT code EQUAL CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}; standard output:\n${output}\n"
                      "standard error:\n${error}")
endif()
string(FIND "${${STREAM}}" "${TEXT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "standard ${STREAM} lacks '${TEXT}':\n${${STREAM}}")
endif()
if(CODE EQUAL 2)
  string(FIND "${error}" "usage: vesk" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks the usage:\n${error}")
  endif()
endif()
