# Run by cpack on the staged files, before it packs them: gives every staged file and folder the time
# SOURCE_DATE_EPOCH (cmake/package-epoch.cmake), so that the same commit packs to the same bytes wherever and
# whenever it is built.
file(GLOB_RECURSE staged LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${CPACK_TEMPORARY_DIRECTORY} ${staged}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not set the staged files' times to $ENV{SOURCE_DATE_EPOCH}")
endif()
