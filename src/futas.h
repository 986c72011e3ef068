// One whole run of the program: read a data set, analyse it and write the report.
#ifndef FELADAT_FUTAS_H
#define FELADAT_FUTAS_H

#include <istream>
#include <ostream>

// Reads one data set from be, which refusals call nev, and writes the ten-line report to ki, flushing every line;
// returns 0. Bad input writes nothing to ki and one refusal line to hiba and returns 1; nothing after the last
// sighting is taken from be. When reading be fails (its buffer throws std::ios_base::failure), writes nothing to ki
// and "feladat: NEV: read error: REASON" to hiba and returns 2; when writing to ki fails, writes
// "feladat: write error: REASON" to hiba and returns 2.
int futtat(std::istream& be, const char* nev, std::ostream& ki, std::ostream& hiba);

// Writes db bytes of szoveg to ki and flushes them. Returns 0 when they got out, otherwise the system's reason: the
// errno of this write, or EIO when the stream failed without one (errno is cleared first, so it is never stale).
int kiiras(std::ostream& ki, const char* szoveg, std::streamsize db);

// Writes "feladat: write error: REASON" for the errno value hibaKod to hiba and returns the exit status 2.
int irasiHiba(std::ostream& hiba, int hibaKod);

#endif
