// Reads the data set's integers one whitespace-separated token at a time and refuses the first bad one.
#ifndef FELADAT_BEOLVASAS_H
#define FELADAT_BEOLVASAS_H

#include <ostream>
#include <streambuf>

const int MaxAblak = 1 << 14; // bytes taken from the stream buffer at a time

// Where reading stands. The bytes are scanned in a window of their own, taken from the stream buffer as far as it
// holds them already; positions are 64-bit byte offsets so that no input length can overflow them.
struct OlvasoT {
  std::streambuf* be;
  const char* nev; // the input's name in refusals: a file, or "-" for standard input
  std::ostream* hiba;
  long long sor;          // 1-based line of the next byte
  long long sorKezdete;   // offset of the first byte of that line
  long long ablakKezdete; // offset of ablak[0]
  int eleje;              // the next byte is ablak[eleje]
  int vege;               // ablak holds vege bytes
  int jelzoDb;            // bytes of a byte-order mark taken that turned out to open the first token instead
  char ablak[MaxAblak];
};

// Starts reading be at line 1, column 1, with refusals naming nev and going to hiba. A UTF-8 byte-order mark at the
// very start is taken and counts no column. A failed read of be throws std::ios_base::failure, as libstdc++'s file
// buffers do, here and in ertekOlvasasa.
void olvasoKezdete(OlvasoT& olvaso, std::streambuf& be, const char* nev, std::ostream& hiba);

// Reads the next token into ertek and returns true when it is an optionally signed decimal integer from also to
// felso. Otherwise writes one line "feladat: NAME:LINE:COLUMN: message" to the error stream, at the token or at the
// end of input, and returns false; the message calls the value nev, or "nev of sighting sorszam" when sorszam > 0,
// and shows a value out of range in plain decimal. White space is space, tab, CR, LF, VT and FF; only LF starts a
// new line, and a column is a byte. A token that is no integer is read no further than its quoted part and one byte
// more, so reading after its refusal may start inside it.
bool ertekOlvasasa(OlvasoT& olvaso, const char* nev, int sorszam, int also, int felso, int& ertek);

// Ends reading: gives the bytes taken into the window but not read back to the stream buffer, so that nothing after
// the last value read is taken from it. The reader is not used after it.
void olvasasVege(OlvasoT& olvaso);

#endif
