// Entry point: the program on its command line, over the standard streams.
#include "parancssor.h"

#include <cstdio>
#include <iostream>
#include <ostream>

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
  // Standard error is unbuffered, so each piece of a message would reach the system on its own, and the messages of
  // programs that share it could mix within a line; buffered, each message goes out whole when it ends.
  static char hibaPuffer[BUFSIZ];
  std::setvbuf(stderr, hibaPuffer, _IOFBF, sizeof hibaPuffer);
  // Streams of their own over the standard streams' buffers: std::cerr flushes after every piece it is given, which
  // would undo the buffering above, while these flush only where the program says a line ends.
  std::ostream ki(std::cout.rdbuf());
  std::ostream hiba(std::cerr.rdbuf());
  return inditas(argc, argv, ki, hiba);
}
