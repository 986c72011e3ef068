// Reads the data set's integers one whitespace-separated token at a time and refuses the first bad one.
#ifndef FELADAT_BEOLVASAS_H
#define FELADAT_BEOLVASAS_H

#include <istream>
#include <ostream>

// Where reading stands. Line and column (1-based, a byte a column) are 64-bit so no input length can overflow them.
struct OlvasoT {
  std::istream* be;
  std::ostream* hiba;
  long long sor;
  long long oszlop;
};

// Starts reading be at line 1, column 1, with refusals going to hiba.
OlvasoT olvasoKezdete(std::istream& be, std::ostream& hiba);

// Reads the next token into ertek and returns true when it is an optionally signed decimal integer from also to
// felso. Otherwise writes one line "feladat: -:LINE:COLUMN: message" to the error stream, at the token or at the end
// of input, and returns false; the message calls the value nev, or "nev of sighting sorszam" when sorszam > 0.
// White space is space, tab, CR, LF, VT and FF; only LF starts a new line. The byte after the token stays unread.
bool ertekOlvasasa(OlvasoT& olvaso, const char* nev, int sorszam, int also, int felso, int& ertek);

#endif
