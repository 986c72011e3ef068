# Included by the install and package tests: fails the test if a line of TEXT, the manual page rendered as plain
# text (named WHAT in the message), ends in a hyphen right after a letter or digit, which is a word hyphenated or
# broken after a hyphen of its own, where a search for that word would not find it.
function(check_unbroken_words text what)
  string(REGEX MATCHALL "[^\n]*[A-Za-z0-9]-\n[^\n]*" broken "${text}")
  if(broken)
    list(JOIN broken "\n" broken)
    message(SEND_ERROR "${what} breaks a word at a line's end:\n${broken}")
  endif()
endfunction()
