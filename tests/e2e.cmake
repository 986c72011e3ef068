# Runs PROGRAM with INPUT on standard input and checks its standard output, standard error and exit status
# byte for byte against EXPECTED.out, EXPECTED.err and EXPECTED.status. With STDOUT_FILE set, standard output
# goes to that file instead (such as /dev/full) and is not compared.
if(DEFINED STDOUT_FILE)
  execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_FILE ${STDOUT_FILE} ERROR_VARIABLE actual_err
                  RESULT_VARIABLE actual_status)
else()
  execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_VARIABLE actual_out ERROR_VARIABLE actual_err
                  RESULT_VARIABLE actual_status)
  file(READ ${EXPECTED}.out expected_out)
  if(NOT actual_out STREQUAL expected_out)
    message(SEND_ERROR "stdout differs.\n--- expected:\n${expected_out}--- actual:\n${actual_out}---")
  endif()
endif()

set(expected_err "")
if(EXISTS ${EXPECTED}.err)
  file(READ ${EXPECTED}.err expected_err)
endif()
if(NOT actual_err STREQUAL expected_err)
  message(SEND_ERROR "stderr differs.\n--- expected:\n${expected_err}--- actual:\n${actual_err}---")
endif()

set(expected_status 0)
if(EXISTS ${EXPECTED}.status)
  file(STRINGS ${EXPECTED}.status expected_status LIMIT_COUNT 1)
endif()
if(NOT actual_status STREQUAL expected_status)
  message(SEND_ERROR "exit status is '${actual_status}', expected ${expected_status}")
endif()
