# Included by the top CMakeLists.txt: the newest entry of CHANGELOG.md is this version's, so that no release goes out
# without its entry, and its date is the release's. Sets FELADAT_DATE to that date, YYYY-MM-DD, and
# FELADAT_DATE_EPOCH to its midnight UTC in seconds since 1970. CMake configures the build again whenever the file
# changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md feladat_newest REGEX "^## " LIMIT_COUNT 1)
if(NOT feladat_newest MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
  message(FATAL_ERROR "CHANGELOG.md: the newest heading is not '## VERSION (YYYY-MM-DD)': '${feladat_newest}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md: the newest entry is ${CMAKE_MATCH_1}, not this version, ${PROJECT_VERSION}")
endif()
set(FELADAT_DATE ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
include(${CMAKE_CURRENT_LIST_DIR}/civil-days.cmake)
days_since_1970(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} feladat_days)
math(EXPR FELADAT_DATE_EPOCH "${feladat_days} * 86400")
