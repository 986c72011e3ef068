# The Debian package that cpack makes of the installed program and manual page.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "feladat developers <feladat@example.org>"
    CACHE STRING "Maintainer field of the Debian package, as name <address>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "report on one data set of bird sightings")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends is worked out by dpkg-shlibdeps from the libraries the binary links, so a static runtime drops its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian ships binaries stripped.
set(CPACK_STRIP_FILES ON)
include(CPack)
