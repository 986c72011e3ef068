// Entry point: the program on its command line, over the standard streams.
#include "parancssor.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Windows' C runtime opens the standard streams in text mode, which writes every line end as CRLF and ends the
// input at a Ctrl-Z byte. Binary mode makes every byte read and written the same as on every other platform. Typed
// input on a console keeps text mode, where Ctrl-Z is how a user there ends it.
void szabvanyosFolyamokBinarisan() {
#ifdef _WIN32
  if (_isatty(_fileno(stdin)) == 0) {
    _setmode(_fileno(stdin), _O_BINARY);
  }
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace

int main(int argc, char** argv) {
  szabvanyosFolyamokBinarisan();
  return inditas(argc, argv, std::cout, std::cerr);
}
