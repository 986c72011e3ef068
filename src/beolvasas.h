// Reads the data set's integers one whitespace-separated token at a time and refuses the first bad one.
#ifndef FELADAT_BEOLVASAS_H
#define FELADAT_BEOLVASAS_H

#include <ostream>
#include <streambuf>

// A place in the input: the 1-based line and byte column that messages name, and the byte offset from the input's
// first byte, a byte-order mark's included. All are 64-bit, so that no input length can overflow them.
struct HelyT {
  long long sor;
  long long oszlop;
  long long eltolas;
};

// Where reading stands, and what the last message named: the place of its token, the end of input or the data after
// the last sighting, and how many bytes of the input from there the reader took or looked at.
struct OlvasoT {
  std::streambuf* be;
  const char* nev; // the input's name in messages: a file, or "-" for standard input
  std::ostream* hiba;
  HelyT hely;        // of the stream buffer's next byte
  HelyT jelzettHely; // line 0 while no message was written
  long long jelzettHossz;
  const char* jelzo; // a byte-order mark whose first jelzoDb bytes were taken but turned out to open the first token
  int jelzoDb;
  const char* elutasitottKodolas; // "utf-16le" or "utf-16be" once the input is refused for its byte-order mark
};

// Starts reading be at line 1, column 1, offset 0, with messages naming nev and going to hiba, and returns true. A
// UTF-8 byte-order mark at the very start is taken and counts no column. A UTF-16 one, in either byte order, is
// refused: one line "feladat: NAME:1:1: the input is UTF-16 text; write it as ASCII or UTF-8" goes to hiba,
// elutasitottKodolas names the byte order as TextDecoder labels it, and false is returned. A failed read of be throws
// std::ios_base::failure, here and in the functions below.
bool olvasoKezdete(OlvasoT& olvaso, std::streambuf& be, const char* nev, std::ostream& hiba);

// Reads the next token into ertek and returns true when it is an optionally signed decimal integer from also to
// felso. Otherwise writes one line "feladat: NAME:LINE:COLUMN: message" to the error stream, at the token or at the
// end of input, and returns false; the message calls the value nev, or "nev of sighting sorszam" when sorszam > 0,
// and shows a value out of range in plain decimal. White space is space, tab, CR, LF, VT and FF; only LF starts a
// new line, and a column is a byte. Nothing is taken from be past the token: the byte that ends it is only looked
// at. A token's sign and digits are read to their end, as the byte after them decides whether it is an integer;
// the rest of a token that is not is taken only until 32 of its bytes have been, as many as a refusal quotes, and
// the next is looked at, so reading after its refusal may start inside it.
bool ertekOlvasasa(OlvasoT& olvaso, const char* nev, int sorszam, int also, int felso, int& ertek);

// Skips white space and, when anything else follows, writes "feladat: NAME:LINE:COLUMN: warning: data after the
// last sighting is ignored (the header says N = COUNT)" to the error stream, with N as COUNT and the place of its
// first byte, which is looked at but not taken.
void maradekVizsgalata(OlvasoT& olvaso, int N);

#endif
