# Runs PROGRAM --headless ARGUMENTS ("^" between them) and expects exit code 2 with REASON on
# standard error.
string(REPLACE "^" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${PROGRAM} --headless ${arguments} RESULT_VARIABLE code
                ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 30)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "exit code ${code}, expected 2; standard error:\n${err}")
endif()
string(FIND "${err}" "${REASON}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "standard error lacks '${REASON}':\n${err}")
endif()
