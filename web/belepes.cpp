// The page's way into the program: one whole run over the bytes it is given, its status and what it wrote.
#include "futas.h"

#include <cstddef>
#include <sstream>
#include <string>

namespace {

// What the page reads back after a run, laid out as five 32-bit words of WebAssembly's memory.
struct EredmenyT {
  int allapot;
  const char* ki;
  std::size_t kiMeret;
  const char* hiba;
  std::size_t hibaMeret;
};

// The last run's output, kept until the next run, since the page reads it from memory after the call returns.
std::string kimenet;
std::string hibaKimenet;
EredmenyT eredmeny;

} // namespace

// Runs the program on meret bytes at adat, which its messages call nev, over string streams, and returns where its
// status and output are. In memory nothing fails to be read or written, so the status is 0 or 1.
extern "C" const EredmenyT* futtatas(const char* adat, std::size_t meret, const char* nev) {
  std::istringstream be(std::string(adat, meret));
  std::ostringstream ki;
  std::ostringstream hiba;
  eredmeny.allapot = futtat(*be.rdbuf(), nev, ki, hiba);
  kimenet = ki.str();
  hibaKimenet = hiba.str();
  eredmeny.ki = kimenet.data();
  eredmeny.kiMeret = kimenet.size();
  eredmeny.hiba = hibaKimenet.data();
  eredmeny.hibaMeret = hibaKimenet.size();
  return &eredmeny;
}
