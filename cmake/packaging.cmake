# What is installed beside the program, and the package cpack makes of it: a Debian package, or a zip for Windows.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "report on one data set of bird sightings")
set(CPACK_STRIP_FILES ON)
# The packed files' times are the commit's, not the build's (cmake/package-epoch.cmake), so that one commit packs to
# the same bytes wherever and whenever it is built.
set(CPACK_INSTALL_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-epoch.cmake)
set(CPACK_FELADAT_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_FELADAT_DATE_EPOCH ${FELADAT_DATE_EPOCH})

if(WIN32)
  # A Windows user unpacks one folder: the program beside its licence, a README of its own, the manual page and the
  # examples. These are text files with CRLF line ends, the system's own, so that every Windows editor shows their
  # lines, however old; the manual page is rendered as plain text, as Windows has no man.
  find_program(FELADAT_GROFF groff REQUIRED)
  # Writes windows/NAME from SOURCE, with the further options of cmake/windows-text.cmake.
  function(feladat_windows_text name source)
    add_custom_command(OUTPUT windows/${name}
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${source} -DOUTPUT=windows/${name} ${ARGN}
                               -P ${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake
                       DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake VERBATIM)
  endfunction()
  feladat_windows_text(LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
  feladat_windows_text(README.txt ${PROJECT_SOURCE_DIR}/windows/README.txt)
  feladat_windows_text(MANUAL.txt ${PROJECT_BINARY_DIR}/man/feladat.1 -DGROFF=${FELADAT_GROFF})
  set(feladat_windows_texts LICENSE README.txt MANUAL.txt)
  list(TRANSFORM feladat_windows_texts PREPEND ${PROJECT_BINARY_DIR}/windows/)
  file(GLOB feladat_examples RELATIVE ${PROJECT_SOURCE_DIR}/examples CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/examples/*.txt)
  set(feladat_windows_examples "")
  foreach(example IN LISTS feladat_examples)
    feladat_windows_text(examples/${example} ${PROJECT_SOURCE_DIR}/examples/${example})
    list(APPEND feladat_windows_examples ${PROJECT_BINARY_DIR}/windows/examples/${example})
  endforeach()
  add_custom_target(feladat_windows_texts ALL DEPENDS ${feladat_windows_texts} ${feladat_windows_examples})
  install(TARGETS feladat DESTINATION .)
  install(FILES ${feladat_windows_texts} DESTINATION .)
  install(FILES ${feladat_windows_examples} DESTINATION examples)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
else()
  install(TARGETS feladat)
  # The page is installed compressed as Debian's policy asks: gzip -9n keeps no name or timestamp, so the same page
  # compresses to the same bytes on every build, and so does the changelog.
  find_program(FELADAT_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT man/feladat.1.gz COMMAND ${FELADAT_GZIP} -9nkf man/feladat.1
                     DEPENDS ${PROJECT_BINARY_DIR}/man/feladat.1 VERBATIM)
  install(FILES ${PROJECT_BINARY_DIR}/man/feladat.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "feladat developers <feladat@example.org>"
      CACHE STRING "Maintainer field of the Debian package, as name <address>")
  # A Debian revision makes the package non-native, so its changelog is changelog.Debian.gz; both it and the
  # copyright file are made from the repository's own CHANGELOG.md and LICENSE.
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  add_custom_command(OUTPUT doc/copyright
                     COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DNAME=${PROJECT_NAME}
                             -DOUTPUT=doc/copyright -P ${PROJECT_SOURCE_DIR}/cmake/debian-copyright.cmake
                     DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/cmake/debian-copyright.cmake VERBATIM)
  add_custom_command(OUTPUT doc/changelog.Debian.gz
                     COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DNAME=${PROJECT_NAME}
                             -DRELEASE=${CPACK_DEBIAN_PACKAGE_RELEASE}
                             -DMAINTAINER=${CPACK_DEBIAN_PACKAGE_MAINTAINER} -DOUTPUT=doc/changelog.Debian
                             -P ${PROJECT_SOURCE_DIR}/cmake/debian-changelog.cmake
                     COMMAND ${FELADAT_GZIP} -9nf doc/changelog.Debian
                     DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/debian-changelog.cmake
                             ${PROJECT_SOURCE_DIR}/cmake/civil-days.cmake VERBATIM)
  add_custom_target(feladat_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/man/feladat.1.gz ${PROJECT_BINARY_DIR}/doc/copyright
                                             ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz)
  install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  if(FELADAT_STATIC)
    install(FILES ${PROJECT_SOURCE_DIR}/cmake/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
            RENAME ${PROJECT_NAME})
  endif()

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The summary above is the first line; cpack indents these lines and marks the empty one, as Debian asks.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "feladat reads one data set of bird sightings, each a day of the year, a
north and an east coordinate and a bird, together with a centre, a distance
threshold and a period length. It writes a fixed ten-line report of five
answers: the first sighting repeated on the same day at the same place, the
summer sightings near the centre, the start of the busiest period, the two
sightings farthest apart and the distinct birds seen.

A data set with a value that is not an integer or lies out of its range is
refused with one line that says where and why. The program reads standard
input or one named file, no environment, and keeps nothing between runs.")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # Depends is worked out by dpkg-shlibdeps from the libraries the binary links, so a static runtime drops its own
  # and a fully static program depends on none.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
