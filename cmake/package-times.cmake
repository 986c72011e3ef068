# Run by cpack on the staged files, before it packs them: gives every staged file and folder one time, so that the
# same commit packs to the same bytes wherever and whenever it is built. The time is SOURCE_DATE_EPOCH when the
# environment sets it, otherwise the last commit's time, or, outside a git checkout, midnight UTC of the newest
# CHANGELOG.md entry's date. It is set in cpack's own environment too, where the Debian generator takes it for the
# members it writes itself: the control files and the archives in the package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_FELADAT_SOURCE_DIR} log -1 --format=%ct OUTPUT_VARIABLE epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    set(epoch ${CPACK_FELADAT_DATE_EPOCH})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${CPACK_TEMPORARY_DIRECTORY} ${staged}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not set the staged files' times to $ENV{SOURCE_DATE_EPOCH}")
endif()
