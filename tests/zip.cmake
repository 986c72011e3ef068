# Makes the Windows zip of the build BUILD_DIR with cpack in a fresh OUTPUT_DIR, checks its name and that it holds
# the program, the licence, the README, the manual page and the examples of SOURCE_DIR/examples, all but the program
# as Windows text, and that the README names no file that the zip does not hold. Then it unpacks the zip and runs
# the program from it (through EMULATOR) on each example as shipped, checking its report byte for byte against
# CASES/NAME.out, the report on Linux.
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
file(GLOB examples RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/examples/*.txt)
set(expected_files LICENSE MANUAL.txt README.txt ${examples} feladat.exe)
list(SORT expected_files)
list(TRANSFORM expected_files PREPEND ${name}/ OUTPUT_VARIABLE expected_paths)
if(NOT status EQUAL 0 OR NOT files STREQUAL expected_paths)
  message(FATAL_ERROR "the zip holds '${files}', not '${expected_paths}':\n${listing}")
endif()

set(unpacked ${OUTPUT_DIR}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${unpacked} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${zip} does not unpack")
endif()
set(folder ${unpacked}/${name})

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

# The licence, the README and the examples are the repository's, and each example, CRLF and all, gives the report
# that Linux gives on it.
include(${CMAKE_CURRENT_LIST_DIR}/example.cmake)
foreach(text IN ITEMS "LICENSE|LICENSE" "README.txt|windows/README.txt" ${examples})
  string(REPLACE "|" ";" text "${text}")
  list(GET text 0 packed)
  list(GET text -1 source)
  read_windows_text(${folder}/${packed} actual)
  file(READ ${SOURCE_DIR}/${source} wanted)
  if(NOT actual STREQUAL wanted)
    message(SEND_ERROR "${packed} in the zip is not ${source}")
  endif()
endforeach()
foreach(example IN LISTS examples)
  get_filename_component(case ${example} NAME_WE)
  check_example_report(${folder}/feladat.exe ${folder}/${example} ${CASES}/${case}.out "the program from the zip"
                       ${OUTPUT_DIR}/${case}.report)
endforeach()

# The README is written for this folder: every file it names is in it, as a Windows path, and it has none of the
# Markdown, the build or the Linux system of the repository's own README.
file(READ ${folder}/README.txt readme)
string(REGEX MATCHALL [=[[A-Za-z][A-Za-z0-9_-]*(\\[A-Za-z0-9_-]+)*\.[A-Za-z][A-Za-z0-9]*]=] named "${readme}")
list(REMOVE_DUPLICATES named)
list(TRANSFORM named REPLACE [=[\\]=] "/")
foreach(file IN LISTS named)
  list(FIND expected_files ${file} index)
  if(index EQUAL -1)
    message(SEND_ERROR "README.txt names ${file}, which the zip does not hold")
  endif()
endforeach()
# A search that finds nothing would pass every README.
list(FIND named examples/pelda.txt index)
if(index EQUAL -1)
  message(SEND_ERROR "README.txt does not name examples\\pelda.txt, or the search for names is broken: '${named}'")
endif()
if(readme MATCHES "`|(^|\n)#+ |Debian|[Cc][Mm]ake|man feladat|Ctrl-D")
  message(SEND_ERROR "README.txt holds '${CMAKE_MATCH_0}', which is not for a Windows user")
endif()

# The manual page as plain text in its form for Windows: no backspace or escape of a terminal's bold or underline,
# the page's own lines with this version and its date, and a console's end of typed input.
read_windows_text(${folder}/MANUAL.txt manual)
string(ASCII 8 backspace)
string(ASCII 27 escape)
if(manual MATCHES "[${backspace}${escape}]")
  message(SEND_ERROR "MANUAL.txt in the zip holds a backspace or an escape")
endif()
foreach(line IN ITEMS "^FELADAT\\(1\\) +User Commands +FELADAT\\(1\\)\n" "\n +feladat - report on one data set "
                      "Ctrl-Z,[ \n]+then[ \n]+Enter" "\nfeladat ${VERSION} +${DATE} +FELADAT\\(1\\)\n$")
  if(NOT manual MATCHES "${line}")
    message(SEND_ERROR "MANUAL.txt in the zip has no line that matches '${line}':\n${manual}")
  endif()
endforeach()
if(manual MATCHES "Ctrl-D")
  message(SEND_ERROR "MANUAL.txt in the zip names Ctrl-D, which ends typed input on POSIX, not on Windows")
endif()
