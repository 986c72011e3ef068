// Entry point: the program on its command line, over the C standard streams.
#include "fajlpuffer.h"
#include "parancssor.h"

#include <cstdio>
#include <ostream>

#ifdef _WIN32
#include <io.h>
#endif

namespace {

// Windows' C runtime opens the standard streams in text mode, which writes every line end as CRLF and ends the
// input at a Ctrl-Z byte. Binary mode makes every byte read and written the same as on every other platform. Typed
// input on a console keeps text mode, where Ctrl-Z is how a user there ends it.
void szabvanyosFolyamokBinarisan() {
#ifdef _WIN32
  // The runtime's _O_BINARY, written out so as not to include <fcntl.h>, the POSIX file interface's header.
  const int BinarisMod = 0x8000;
  if (_isatty(_fileno(stdin)) == 0) {
    _setmode(_fileno(stdin), BinarisMod);
  }
  _setmode(_fileno(stdout), BinarisMod);
  _setmode(_fileno(stderr), BinarisMod);
#endif
}

} // namespace

int main(int argc, char** argv) {
  szabvanyosFolyamokBinarisan();
  // Standard error is unbuffered, so each piece of a message would reach the system on its own, and the messages of
  // programs that share it could mix within a line; buffered, each message goes out whole when it ends.
  static char hibaPuffer[BUFSIZ];
  std::setvbuf(stderr, hibaPuffer, _IOFBF, sizeof hibaPuffer);
  // Streams of its own over the C streams, not std::cout and std::cerr, whose start-up sets up all eight standard
  // streams: 16,000 instructions under callgrind with the shared runtimes, a ninth of what reading the 100-sighting
  // example costs.
  FajlKimenetT kimenet(stdout);
  FajlKimenetT hibaKimenet(stderr);
  std::ostream ki(&kimenet);
  std::ostream hiba(&hibaKimenet);
  return inditas(argc, argv, ki, hiba);
}
