# Installs the build BUILD_DIR into a fresh PREFIX, runs the installed BINDIR/PROGRAM (through EMULATOR, when that
# is set) on EXAMPLE and checks its report against EXPECTED. With MANDIR set, it checks that the manual page
# installed there is compressed reproducibly and renders without a single warning, and that no line of it as text
# ends in a word broken across lines.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install into ${PREFIX} failed")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/example.cmake)
check_example_report(${PREFIX}/${BINDIR}/${PROGRAM} ${EXAMPLE} ${EXPECTED} "the installed program" ${PREFIX}/report)

if(NOT DEFINED MANDIR)
  return()
endif()
set(page ${PREFIX}/${MANDIR}/man1/feladat.1.gz)
if(NOT EXISTS ${page})
  message(FATAL_ERROR "no manual page at ${page}")
endif()
# gzip -9n's header: deflate, no flags (so no name), no timestamp, best compression.
file(READ ${page} header LIMIT 9 HEX)
if(NOT header STREQUAL "1f8b08000000000002")
  message(SEND_ERROR "the manual page is not compressed as gzip -9n does; its header is ${header}")
endif()
execute_process(COMMAND gzip -dc ${page} OUTPUT_FILE ${PREFIX}/feladat.1 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the manual page does not decompress")
endif()
execute_process(COMMAND groff -man -ww -z ${PREFIX}/feladat.1 ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(SEND_ERROR "the manual page does not render cleanly (status ${status}):\n${warnings}")
endif()
# As man renders it for a terminal or a pipe, as ASCII or UTF-8, at widths around the usual 80 columns, where each
# width breaks other lines.
include(${CMAKE_CURRENT_LIST_DIR}/unbroken-words.cmake)
foreach(device IN ITEMS ascii utf8)
  foreach(width RANGE 60 100)
    execute_process(COMMAND groff -man -T${device} -rLL=${width}n -P-cbou ${PREFIX}/feladat.1 OUTPUT_VARIABLE text
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the manual page does not render for ${device} at ${width} columns")
    endif()
    check_unbroken_words("${text}" "the manual page for ${device} at ${width} columns")
  endforeach()
endforeach()
