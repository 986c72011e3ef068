# Installs the build BUILD_DIR into a fresh PREFIX, runs the installed program on EXAMPLE, checks its report
# against EXPECTED, and checks that the installed manual page renders without a single warning.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install into ${PREFIX} failed")
endif()

execute_process(COMMAND ${PREFIX}/${BINDIR}/feladat ${EXAMPLE} OUTPUT_VARIABLE report RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT report STREQUAL expected)
  message(SEND_ERROR "the installed program gave status ${status} and:\n${report}")
endif()

set(page ${PREFIX}/${MANDIR}/man1/feladat.1)
if(NOT EXISTS ${page})
  message(FATAL_ERROR "no manual page at ${page}")
endif()
execute_process(COMMAND groff -man -ww -z ${page} ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(SEND_ERROR "the manual page does not render cleanly (status ${status}):\n${warnings}")
endif()
