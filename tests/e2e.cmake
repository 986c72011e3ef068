# Runs PROGRAM in the folder of EXPECTED with INPUT on standard input and the lines of EXPECTED.args (if any) as
# its arguments, and checks its standard output, standard error and exit status byte for byte against EXPECTED.out
# and EXPECTED.err (each empty when absent) and EXPECTED.status (absent: 0). With STDOUT_FILE set, standard output
# goes to that file instead (such as /dev/full) and is not compared; the case is skipped where that file does not
# exist.
function(read_expected suffix default result)
  set(content "${default}")
  if(EXISTS ${EXPECTED}.${suffix})
    file(READ ${EXPECTED}.${suffix} content)
  endif()
  set(${result} "${content}" PARENT_SCOPE)
endfunction()

if(DEFINED STDOUT_FILE AND NOT EXISTS ${STDOUT_FILE})
  message("skipped: ${STDOUT_FILE} does not exist here")
  return()
endif()
# Read whole, not with file(STRINGS), which splits a line at any byte that is not printable ASCII.
set(args "")
if(EXISTS ${EXPECTED}.args)
  file(READ ${EXPECTED}.args args)
  string(REGEX REPLACE "\n$" "" args "${args}")
  string(REPLACE "\n" ";" args "${args}")
endif()
get_filename_component(folder ${EXPECTED} DIRECTORY)
if(DEFINED STDOUT_FILE)
  execute_process(COMMAND ${PROGRAM} ${args} WORKING_DIRECTORY ${folder} INPUT_FILE ${INPUT}
                  OUTPUT_FILE ${STDOUT_FILE} ERROR_VARIABLE actual_err RESULT_VARIABLE actual_status)
else()
  execute_process(COMMAND ${PROGRAM} ${args} WORKING_DIRECTORY ${folder} INPUT_FILE ${INPUT}
                  OUTPUT_VARIABLE actual_out ERROR_VARIABLE actual_err RESULT_VARIABLE actual_status)
  read_expected(out "" expected_out)
  if(NOT actual_out STREQUAL expected_out)
    message(SEND_ERROR "stdout differs.\n--- expected:\n${expected_out}--- actual:\n${actual_out}---")
  endif()
endif()

read_expected(err "" expected_err)
if(NOT actual_err STREQUAL expected_err)
  message(SEND_ERROR "stderr differs.\n--- expected:\n${expected_err}--- actual:\n${actual_err}---")
endif()

read_expected(status 0 expected_status)
string(STRIP "${expected_status}" expected_status)
if(NOT actual_status STREQUAL expected_status)
  message(SEND_ERROR "exit status is '${actual_status}', expected ${expected_status}")
endif()
