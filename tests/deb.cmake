# Makes the Debian package of the build BUILD_DIR with cpack in a fresh OUTPUT_DIR, checks its name, its files
# and that its dependencies were worked out, then runs the program extracted from it on EXAMPLE and checks its
# report against EXPECTED.
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUTPUT_DIR} --config ${BUILD_DIR}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(package ${OUTPUT_DIR}/feladat_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${package})
  file(GLOB made ${OUTPUT_DIR}/*.deb)
  message(FATAL_ERROR "no ${package}; cpack made: ${made}")
endif()

execute_process(COMMAND dpkg-deb -c ${package} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
foreach(path IN ITEMS ./usr/bin/feladat ./usr/share/man/man1/feladat.1.gz)
  string(REPLACE "." "\\." pattern ${path})
  if(NOT status EQUAL 0 OR NOT listing MATCHES " ${pattern}\n")
    message(SEND_ERROR "the package does not hold ${path}; it holds:\n${listing}")
  endif()
endforeach()

# Depends comes from dpkg-shlibdeps, and every build of the program links the C library.
execute_process(COMMAND dpkg-deb -f ${package} Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT depends MATCHES "(^|, )libc6( |,|$)")
  message(SEND_ERROR "the package's Depends does not name libc6: '${depends}'")
endif()

set(root ${OUTPUT_DIR}/root)
execute_process(COMMAND dpkg-deb -x ${package} ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not extract ${package}")
endif()
execute_process(COMMAND ${root}/usr/bin/feladat ${EXAMPLE} OUTPUT_VARIABLE report RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT report STREQUAL expected)
  message(SEND_ERROR "the packaged program gave status ${status} and:\n${report}")
endif()
