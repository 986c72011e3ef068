# Writes OUTPUT as a Windows text file, with CRLF line ends: INPUT as it is, or, with GROFF set, the manual page
# INPUT rendered by groff as plain text in its form for Windows (the register W set), which fails on any warning of
# groff's.
if(GROFF)
  # grotty's -c writes the old typewriter form rather than terminal escape codes, and -b, -o and -u then leave out
  # its overstruck bold, other overstrikes and underlines: plain characters alone, with no backspace or escape.
  execute_process(COMMAND ${GROFF} -man -Tascii -ww -rW1 -P-cbou ${INPUT} OUTPUT_VARIABLE text ERROR_VARIABLE warnings
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff could not render ${INPUT} cleanly (status ${status}):\n${warnings}")
  endif()
else()
  file(READ ${INPUT} text)
endif()
# Both file(READ) and execute_process drop the CR of a CRLF, so a source checked out with CRLF line ends gives the
# same file.
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
