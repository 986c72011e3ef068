// One whole run of the program: read a data set, analyse it and write the report.
#ifndef FELADAT_FUTAS_H
#define FELADAT_FUTAS_H

#include <ostream>
#include <streambuf>
#include <system_error>

// Reads one data set from be, which messages call nev, and writes the ten-line report to ki, flushing every line;
// then looks past the last sighting, and if anything but white space follows, writes one warning line naming its
// place to hiba; returns 0. Bad input writes nothing to ki and one refusal line to hiba and returns 1. When reading
// be fails (its buffer throws std::ios_base::failure), before the report or after it, writes olvasasiHiba's
// message and returns 2; when writing to ki fails, what got out stays out and
// kiirasVizsgalata's message is written, and 2 is returned.
int futtat(std::streambuf& be, const char* nev, std::ostream& ki, std::ostream& hiba);

// Writes "feladat: NAME: read error: REASON" to hiba, REASON being ok's message, and returns 2.
int olvasasiHiba(std::ostream& hiba, const char* nev, std::error_code ok);

// Flushes ki and returns 0 unless the stream has failed, at this flush or at any write before it; then writes
// "feladat: write error: REASON" to hiba and returns 2. REASON is errno's, or EIO's when errno is 0, so errno must be
// cleared before the writes start.
int kiirasVizsgalata(std::ostream& ki, std::ostream& hiba);

#endif
