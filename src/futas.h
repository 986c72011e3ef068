// One whole run of the program: read a data set, analyse it and write the report.
#ifndef FELADAT_FUTAS_H
#define FELADAT_FUTAS_H

#include <istream>
#include <ostream>

// Reads one data set from be and writes the ten-line report to ki, flushing every line; returns 0. Bad input writes
// nothing to ki and one refusal line to hiba and returns 1; nothing after the last sighting is read. When writing to
// ki fails, writes "feladat: write error: REASON" to hiba and returns 2.
int futtat(std::istream& be, std::ostream& ki, std::ostream& hiba);

#endif
