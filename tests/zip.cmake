# Makes the Windows zip of the build BUILD_DIR with cpack in a fresh OUTPUT_DIR, checks its name and that it holds
# the program, the licence, the README and the manual page, the three as Windows text, then unpacks it and runs
# the program from it (through EMULATOR) on EXAMPLE, checking its report byte for byte against EXPECTED.
include(${CMAKE_CURRENT_LIST_DIR}/cpack.cmake)
make_package(ZIP)

set(name feladat-${VERSION}-win64)
set(zip ${OUTPUT_DIR}/${name}.zip)
if(NOT EXISTS ${zip})
  file(GLOB made ${OUTPUT_DIR}/*.zip)
  message(FATAL_ERROR "no ${zip}; cpack made: ${made}")
endif()

# The files alone, in one folder named as the zip is.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
string(REGEX REPLACE "[^\n]*/\n" "" files "${listing}")
string(REGEX REPLACE "\n$" "" files "${files}")
string(REPLACE "\n" ";" files "${files}")
list(SORT files)
set(expected_files ${name}/LICENSE ${name}/MANUAL.txt ${name}/README.txt ${name}/feladat.exe)
if(NOT status EQUAL 0 OR NOT files STREQUAL expected_files)
  message(FATAL_ERROR "the zip holds '${files}', not '${expected_files}':\n${listing}")
endif()

set(unpacked ${OUTPUT_DIR}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${unpacked} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${zip} does not unpack")
endif()
set(folder ${unpacked}/${name})

include(${CMAKE_CURRENT_LIST_DIR}/example.cmake)
check_example_report(${folder}/feladat.exe "the program from the zip" ${OUTPUT_DIR}/report)

# Reads a text file of the zip into the variable TEXT, its CRLF line ends as LF, and fails unless every line ends
# in CRLF. Its bytes are counted in hexadecimal, as file(READ) of text drops the CR of a CRLF.
function(read_windows_text path text)
  file(READ ${path} bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  string(REGEX MATCHALL "0a " lfs "${bytes}")
  string(REGEX MATCHALL "0d " crs "${bytes}")
  string(REGEX MATCHALL "0d 0a " crlfs "${bytes}")
  list(LENGTH lfs lf_count)
  list(LENGTH crs cr_count)
  list(LENGTH crlfs crlf_count)
  if(lf_count EQUAL 0 OR NOT lf_count EQUAL crlf_count OR NOT cr_count EQUAL crlf_count)
    message(SEND_ERROR "${path} has ${lf_count} LF and ${cr_count} CR bytes, but only ${crlf_count} CRLF line ends")
  endif()
  file(READ ${path} content)
  set(${text} "${content}" PARENT_SCOPE)
endfunction()

# The licence and the README are the repository's.
foreach(text IN ITEMS "LICENSE|LICENSE" "README.txt|README.md")
  string(REPLACE "|" ";" text "${text}")
  list(GET text 0 packed)
  list(GET text 1 source)
  read_windows_text(${folder}/${packed} actual)
  file(READ ${SOURCE_DIR}/${source} wanted)
  if(NOT actual STREQUAL wanted)
    message(SEND_ERROR "${packed} in the zip is not ${source}")
  endif()
endforeach()

# The manual page as plain text: no backspace or escape of a terminal's bold or underline, and the page's own lines.
read_windows_text(${folder}/MANUAL.txt manual)
string(ASCII 8 backspace)
string(ASCII 27 escape)
if(manual MATCHES "[${backspace}${escape}]")
  message(SEND_ERROR "MANUAL.txt in the zip holds a backspace or an escape")
endif()
foreach(line IN ITEMS "^FELADAT\\(1\\) +User Commands +FELADAT\\(1\\)\n" "\n +feladat - report on one data set "
                      "\nfeladat ${VERSION} +[0-9-]+ +FELADAT\\(1\\)\n$")
  if(NOT manual MATCHES "${line}")
    message(SEND_ERROR "MANUAL.txt in the zip has no line that matches '${line}':\n${manual}")
  endif()
endforeach()
