# Makes the Debian package of the build BUILD_DIR with cpack in a fresh OUTPUT_DIR and checks its name, its files,
# its dependencies for the link mode (STATIC for a fully static program, STATIC_RUNTIME for one with the C++
# runtime linked in) and that LINTIAN finds nothing to warn of, then runs the program extracted from it on EXAMPLE
# and checks its report against EXPECTED.
include(${CMAKE_CURRENT_LIST_DIR}/cpack.cmake)
make_package(DEB)

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(package ${OUTPUT_DIR}/feladat_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${package})
  file(GLOB made ${OUTPUT_DIR}/*.deb)
  message(FATAL_ERROR "no ${package}; cpack made: ${made}")
endif()

execute_process(COMMAND dpkg-deb -c ${package} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
set(paths ./usr/bin/feladat ./usr/share/man/man1/feladat.1.gz ./usr/share/doc/feladat/copyright
          ./usr/share/doc/feladat/changelog.Debian.gz)
if(STATIC)
  list(APPEND paths ./usr/share/lintian/overrides/feladat)
endif()
foreach(path IN LISTS paths)
  string(REPLACE "." "\\." pattern ${path})
  if(NOT status EQUAL 0 OR NOT listing MATCHES " ${pattern}\n")
    message(SEND_ERROR "the package does not hold ${path}; it holds:\n${listing}")
  endif()
endforeach()

# Depends comes from dpkg-shlibdeps: a fully static program needs no shared library, any other the C library, and
# the C++ runtime's unless that is linked in.
execute_process(COMMAND dpkg-deb -f ${package} Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
if(STATIC)
  if(NOT depends STREQUAL "")
    message(SEND_ERROR "the fully static program's package has a Depends: '${depends}'")
  endif()
else()
  set(named "")
  foreach(library IN ITEMS libc6 libgcc-s1 libstdc++6)
    string(REPLACE "+" "\\+" pattern ${library})
    if(depends MATCHES "(^|, )${pattern}( |,|$)")
      list(APPEND named ${library})
    endif()
  endforeach()
  set(expected libc6 libgcc-s1 libstdc++6)
  if(STATIC_RUNTIME)
    set(expected libc6)
  endif()
  if(NOT named STREQUAL expected)
    message(SEND_ERROR "of libc6, libgcc-s1 and libstdc++6 the package's Depends names '${named}', not"
                       " '${expected}': '${depends}'")
  endif()
endif()

# lintian prints a tag a line, each led by its severity; it applies the overrides that the package ships.
if(NOT LINTIAN)
  message(SEND_ERROR "lintian was not found, so the package was not checked")
else()
  execute_process(COMMAND ${LINTIAN} ${package} OUTPUT_VARIABLE tags ERROR_VARIABLE lintian_errors
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR tags MATCHES "(^|\n)[EW]: ")
    message(SEND_ERROR "lintian (status ${status}) warns of the package:\n${tags}${lintian_errors}")
  endif()
endif()

set(root ${OUTPUT_DIR}/root)
execute_process(COMMAND dpkg-deb -x ${package} ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not extract ${package}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/example.cmake)
check_example_report(${root}/usr/bin/feladat ${EXAMPLE} ${EXPECTED} "the packaged program" ${OUTPUT_DIR}/report)
