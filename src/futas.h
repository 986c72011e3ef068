// One whole run of the program: read a data set, analyse it and write the report.
#ifndef FELADAT_FUTAS_H
#define FELADAT_FUTAS_H

#include "beolvasas.h"
#include "megfigyeles.h"
#include "paronkent.h"
#include "szamlalas.h"

#include <ostream>
#include <streambuf>
#include <system_error>

// What one run knows once it has read and analysed a data set, kept in a record its caller owns, so that a caller
// other than the report's writer (the web page, which draws the answers) reads the very results the report shows.
// The answers are worked out into it before the report's first line is written, and the report is written from it
// alone. After a refusal only what was read before it is set.
struct FutasT {
  int N;
  int T;
  int H;
  KoordinataT kozpont;
  MegfigyelesekTomb megfigyelesek; // 1..N, each with its partner and its distance from the centre
  SzamlalokT szamlalok;            // the tallies, and the busiest period and the birds selected from them
  ParvizsgalatT parok;             // the repeated sighting and the farthest pair
  HelyT hely;                      // what the refusal or the warning names; line 0 when the run wrote neither
  long long helyHossz;             // bytes of the input from there that the reader took or looked at
  const char* kodolas;             // "utf-16le" or "utf-16be" when the input was refused as UTF-16 text, else null
};

// Lines of the report each answer takes: a "#" line and the answer's own.
const int SzakaszSorai = 2;

// Reads one data set from be, which messages call nev, and writes the ten-line report to ki, flushing every line;
// then looks past the last sighting, and if anything but white space follows, writes one warning line naming its
// place to hiba; returns 0. Bad input writes nothing to ki and one refusal line to hiba and returns 1. When reading
// be fails (its buffer throws std::ios_base::failure), before the report or after it, writes olvasasiHiba's
// message and returns 2; when writing to ki fails, what got out stays out and kiirasVizsgalata's message is
// written, and 2 is returned. The run starts futas afresh and leaves in it all it knows.
int futtat(std::streambuf& be, const char* nev, std::ostream& ki, std::ostream& hiba, FutasT& futas);

// Writes "feladat: NAME: read error: REASON" to hiba, REASON being ok's message, and returns 2.
int olvasasiHiba(std::ostream& hiba, const char* nev, std::error_code ok);

// Flushes ki and returns 0 unless the stream has failed, at this flush or at any write before it; then writes
// "feladat: write error: REASON" to hiba and returns 2. REASON is errno's, or EIO's when errno is 0, so errno must be
// cleared before the writes start.
int kiirasVizsgalata(std::ostream& ki, std::ostream& hiba);

#endif
