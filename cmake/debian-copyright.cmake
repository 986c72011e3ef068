# Writes OUTPUT, the Debian package's copyright file in the machine-readable format, from the MIT licence in
# LICENSE: its copyright line and its text, so that the licence is written in one place only.
file(READ ${LICENSE} licence)
if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(Permission is hereby granted.*[^\n])\n*$")
  message(FATAL_ERROR "${LICENSE} is not the MIT licence under one copyright line")
endif()
set(holders ${CMAKE_MATCH_1})
# The format's text lines start with a space, and an empty one is a lone full stop.
string(REPLACE "\n\n" "\n.\n" text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " text "${text}")
# The format names this licence Expat, as "MIT" names several different ones.
file(WRITE ${OUTPUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${NAME}

Files: *
Copyright: ${holders}
License: Expat
 ${text}
")
