# Runs PROGRAM (through EMULATOR, when that is set) in the folder of EXPECTED with INPUT on standard input and the
# lines of EXPECTED.args (if any) as its arguments, writes its standard output and standard error to ACTUAL.out and
# ACTUAL.err, and checks them byte for byte against EXPECTED.out and EXPECTED.err (each empty when absent) and its
# exit status against EXPECTED.status (absent: 0), or against EXPECTED_OUT, EXPECTED_ERR and EXPECTED_STATUS, each
# where it is set. With STDOUT_FILE
# set, standard output goes to that file instead (such as /dev/full) and is not compared; the case is skipped where
# that file does not exist. With SKIP set, the case is skipped, and SKIP says why. With EXPECTED.open, the program
# must end within as many seconds as that file says while INPUT comes down a pipe whose writer keeps it open for
# twice as long after the data, so it may not wait for the end of its input: when it does not, it is stopped, and
# its status is timeout's, 124.

# The file that holds the expected result SUFFIX (out, err or status), set in the variable FILE.
function(expected_file suffix file)
  string(TOUPPER ${suffix} variable)
  if(DEFINED EXPECTED_${variable})
    set(${file} ${EXPECTED_${variable}} PARENT_SCOPE)
  else()
    set(${file} ${EXPECTED}.${suffix} PARENT_SCOPE)
  endif()
endfunction()

# Compared as hexadecimal: execute_process drops every CR before an LF and every NUL byte from what it captures in
# a variable, and a CMake string read as text ends at a NUL byte, so only a file read as hexadecimal keeps them all.
function(compare_stream suffix name)
  expected_file(${suffix} expected_file)
  set(expected "")
  if(EXISTS ${expected_file})
    file(READ ${expected_file} expected HEX)
  endif()
  file(READ ${ACTUAL}.${suffix} actual HEX)
  if(NOT actual STREQUAL expected)
    string(LENGTH "${expected}" expected_bytes)
    string(LENGTH "${actual}" actual_bytes)
    math(EXPR expected_bytes "${expected_bytes} / 2")
    math(EXPR actual_bytes "${actual_bytes} / 2")
    set(expected_text "")
    if(EXISTS ${expected_file})
      file(READ ${expected_file} expected_text)
    endif()
    file(READ ${ACTUAL}.${suffix} actual_text)
    # An error's text is laid out as paragraphs, which would part every line from the next; a plain message is not.
    message("--- expected ${name}:\n${expected_text}--- actual ${name}:\n${actual_text}---")
    message(SEND_ERROR "${name} differs: ${expected_bytes} bytes expected, ${actual_bytes} written to"
                       " ${ACTUAL}.${suffix}")
  endif()
endfunction()

if(DEFINED SKIP)
  message("skipped: ${SKIP}")
  return()
endif()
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
set(stdout_file ${ACTUAL}.out)
if(DEFINED STDOUT_FILE)
  set(stdout_file ${STDOUT_FILE})
endif()
if(EXISTS ${EXPECTED}.open)
  file(READ ${EXPECTED}.open limit)
  string(STRIP "${limit}" limit)
  math(EXPR hold "${limit} * 2")
  execute_process(COMMAND sh -c [[cat && sleep "$0"]] ${hold}
                  COMMAND timeout ${limit} ${EMULATOR} ${PROGRAM} ${args} WORKING_DIRECTORY ${folder}
                  INPUT_FILE ${INPUT} OUTPUT_FILE ${stdout_file} ERROR_FILE ${ACTUAL}.err RESULTS_VARIABLE statuses)
  list(GET statuses 1 actual_status)
else()
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args} WORKING_DIRECTORY ${folder} INPUT_FILE ${INPUT}
                  OUTPUT_FILE ${stdout_file} ERROR_FILE ${ACTUAL}.err RESULT_VARIABLE actual_status)
endif()
if(NOT DEFINED STDOUT_FILE)
  compare_stream(out stdout)
endif()
compare_stream(err stderr)

set(expected_status 0)
expected_file(status status_file)
if(EXISTS ${status_file})
  file(READ ${status_file} expected_status)
  string(STRIP "${expected_status}" expected_status)
endif()
if(NOT actual_status STREQUAL expected_status)
  message(SEND_ERROR "exit status is '${actual_status}', expected ${expected_status}")
endif()
