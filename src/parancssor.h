// The command line: what it asks for, and the whole program built on it.
#ifndef FELADAT_PARANCSSOR_H
#define FELADAT_PARANCSSOR_H

#include <ostream>

enum class TeendoT { Futtatas, Sugo, Verzio, HibasHasznalat };

struct ParancssorT {
  TeendoT teendo;
  const char* fajl; // with Futtatas: the input's name, "-" for standard input
  const char* hiba; // with HibasHasznalat: what is wrong, such as "unrecognized option"
  const char* mi;   // with HibasHasznalat: the argument it is about
};

// Reads argv[1..argc-1] in the GNU manner: "--help" and "--version" ask for those, in the order given, and any other
// argument that starts with "-" and is not "-" alone is an unrecognized option; "--" ends the options. One operand
// names the input ("-", or none, for standard input); a second is an extra operand, reported once every option has
// been read. On Windows "/?", before any "--", asks for help as "--help" does.
ParancssorT parancssorElemzese(int argc, const char* const* argv);

// The whole program: does what the command line asks, writing to ki and hiba, and returns the exit status: 0 for a
// report, help or version written, 1 for a refused data set, 2 for a usage error, an input that cannot be opened or
// read, or a failed write.
int inditas(int argc, const char* const* argv, std::ostream& ki, std::ostream& hiba);

#endif
