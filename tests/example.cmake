# Included by the install and package tests: runs COMMAND (a list) in FOLDER with nothing on standard input, and
# fails the test unless it ends with status 0, writes nothing on standard error and writes the file expected byte
# for byte on standard output, which is kept in the file report (a path) to compare; WHAT names the command.
function(check_report command folder expected what report)
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${folder} INPUT_FILE /dev/null OUTPUT_FILE ${report}
                  ERROR_VARIABLE errors RESULT_VARIABLE status)
  # Compared as hexadecimal, since execute_process drops every CR before an LF from what it captures in a variable.
  file(READ ${report} actual HEX)
  file(READ ${expected} expected HEX)
  if(NOT status EQUAL 0 OR NOT actual STREQUAL expected OR NOT errors STREQUAL "")
    file(READ ${report} text)
    message(SEND_ERROR "${what} gave status ${status}, and on standard output:\n${text}"
                       "on standard error:\n${errors}")
  endif()
endfunction()

# Runs an installed or unpacked program (through EMULATOR, when that is set) on the data set example, as above.
function(check_example_report program example expected what report)
  get_filename_component(folder ${report} DIRECTORY)
  check_report("${EMULATOR};${program};${example}" ${folder} ${expected} "${what} on ${example}" ${report})
endfunction()
