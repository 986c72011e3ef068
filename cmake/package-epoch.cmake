# Run by cpack before it installs the files to pack: sets SOURCE_DATE_EPOCH in cpack's environment, unless it is
# set already, to the last commit's time, or, outside a git checkout, to midnight UTC of the newest CHANGELOG.md
# entry's date. cpack takes it from there as the time of every member of every archive it writes, and strip as the
# time in a Windows program's header.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_FELADAT_SOURCE_DIR} log -1 --format=%ct OUTPUT_VARIABLE epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    set(epoch ${CPACK_FELADAT_DATE_EPOCH})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
