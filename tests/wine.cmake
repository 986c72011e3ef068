# Starts wine's server for the tests of a Windows build, with the services that wine starts beside it, and makes
# wine's prefix on its first start. The server and the services keep the standard streams they were started with,
# so one started by a test would keep that test's output open until it ended seconds later: started here, their
# streams go to LOG instead. The server stays up for PERSIST seconds after the last program under wine ends.

# wine makes the prefix's contents, but its server needs the folder to exist already.
if(DEFINED ENV{WINEPREFIX})
  file(MAKE_DIRECTORY $ENV{WINEPREFIX})
endif()
execute_process(COMMAND ${WINESERVER} -p ${PERSIST} INPUT_FILE /dev/null OUTPUT_FILE ${LOG} ERROR_FILE ${LOG}
                RESULT_VARIABLE status)
if(status EQUAL 0)
  execute_process(COMMAND ${WINE} wineboot --init INPUT_FILE /dev/null OUTPUT_FILE ${LOG} ERROR_FILE ${LOG}
                  RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  file(READ ${LOG} log)
  message(FATAL_ERROR "wine did not start (${status}):\n${log}")
endif()
