# Toolchain for a 64-bit Windows build with Debian's mingw-w64 cross compiler, its programs and tests run by wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The win32 thread flavour, as the program starts no threads: the posix one would link winpthread in as well.
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

find_program(FELADAT_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${FELADAT_WINE})
