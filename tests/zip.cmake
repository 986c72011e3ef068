# Makes the Windows zip of the build BUILD_DIR with cpack in a fresh OUTPUT_DIR, checks its name and that it holds
# the program, the licence, the README, the manual page and the examples of SOURCE_DIR/examples, all but the program
# as Windows text, and that the README and the manual name no file that the zip does not hold and no command that
# Windows lacks. Then it unpacks the zip and runs the program from it (through EMULATOR) on each example as shipped,
# and each command of the manual's examples in wine's Command Prompt, checking each report byte for byte against
# CASES/NAME.out, the report on Linux; and it checks that README.md lists what the zip holds, in SOURCE_DIR.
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

# The README and the manual are written for this folder: every file each names is in it, as a Windows path, and
# neither has the Markdown, the build, the Linux system or the POSIX commands of the repository's own README and
# manual page.
function(check_windows_words packed text)
  string(REGEX MATCHALL [=[[A-Za-z][A-Za-z0-9_-]*(\\[A-Za-z0-9_-]+)*\.[A-Za-z][A-Za-z0-9]*]=] named "${text}")
  list(REMOVE_DUPLICATES named)
  list(TRANSFORM named REPLACE [=[\\]=] "/")
  foreach(file IN LISTS named)
    list(FIND expected_files ${file} index)
    if(index EQUAL -1)
      message(SEND_ERROR "${packed} names ${file}, which the zip does not hold")
    endif()
  endforeach()
  # A search that finds nothing would pass every text.
  list(FIND named examples/pelda.txt index)
  if(index EQUAL -1)
    message(SEND_ERROR "${packed} does not name examples\\pelda.txt, or the search for names is broken: '${named}'")
  endif()
  if(text MATCHES "`|(^|\n)#+ |Debian|[Cc][Mm]ake|man feladat|Ctrl-D|\n *\\$ |printf|iconv|/dev/")
    message(SEND_ERROR "${packed} holds '${CMAKE_MATCH_0}', which is not for a Windows user")
  endif()
endfunction()
file(READ ${folder}/README.txt readme)
check_windows_words(README.txt "${readme}")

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
check_windows_words(MANUAL.txt "${manual}")
include(${CMAKE_CURRENT_LIST_DIR}/unbroken-words.cmake)
check_unbroken_words("${manual}" "MANUAL.txt in the zip")

# Its examples, run as it shows them, in Command Prompt in the folder: each writes the report the manual shows
# after them, the Linux report on that example. wine has no PowerShell to run the others.
file(READ ${CASES}/pelda.out report)
string(REGEX REPLACE "\n$" "" shown "${report}")
string(REPLACE "\n" "\n +" shown "${shown}")
if(NOT manual MATCHES "\n +> [^\n]*\n +${shown}\n")
  message(SEND_ERROR "MANUAL.txt in the zip does not show the report of examples\\pelda.txt after its commands")
endif()
string(REGEX MATCHALL "\n +> [^\n]*" commands "${manual}")
list(TRANSFORM commands REPLACE "^\n +> " "")
list(LENGTH commands command_count)
if(command_count LESS 3)
  message(SEND_ERROR "MANUAL.txt in the zip shows ${command_count} commands for Command Prompt: '${commands}'")
endif()
set(index 0)
foreach(command IN LISTS commands)
  math(EXPR index "${index} + 1")
  check_report("${EMULATOR};cmd;/c;${command}" ${folder} ${CASES}/pelda.out "MANUAL.txt's '${command}'"
               ${OUTPUT_DIR}/manual-${index}.out)
endforeach()

# README.md's table of what the zip holds lists each file of it and no other, in the folder's Windows paths.
file(READ ${SOURCE_DIR}/README.md markdown)
if(NOT markdown MATCHES "\n### The Windows zip\n(.*)")
  message(FATAL_ERROR "README.md has no section 'The Windows zip'")
endif()
string(REGEX REPLACE "\n##.*" "" section "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "\n\\| `[^`]+` \\|" listed "${section}")
list(TRANSFORM listed REPLACE "^\n\\| `([^`]+)` \\|$" "\\1")
list(TRANSFORM listed REPLACE [=[\\]=] "/")
list(SORT listed)
if(NOT listed STREQUAL expected_files)
  message(SEND_ERROR "README.md's zip section lists '${listed}', where the zip holds '${expected_files}'")
endif()
