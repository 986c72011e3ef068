# Included by the package tests: makes the package of the build BUILD_DIR with cpack's generator in a fresh
# OUTPUT_DIR, and stops the test when cpack fails.
function(make_package generator)
  file(REMOVE_RECURSE ${OUTPUT_DIR})
  execute_process(COMMAND ${CPACK} -G ${generator} -B ${OUTPUT_DIR} --config ${BUILD_DIR}/CPackConfig.cmake
                  WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${log}")
  endif()
endfunction()
