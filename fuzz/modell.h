// A second, deliberately naive computation of a whole run, for the fuzz target to compare the program with.
#ifndef FELADAT_FUZZ_MODELL_H
#define FELADAT_FUZZ_MODELL_H

#include <string>

// What a run must do with one input: refuse it at a place, or write exactly this report, and warn of data after the
// last sighting at its place.
struct ElvarasT {
  bool elutasit;
  bool figyelmeztet;    // with a report: something other than white space follows the data set
  long long N;          // with a report: the number of sightings
  long long sor;        // 1-based line of the refused token (of the end of input when a value is missing), or of
                        // the first byte after the data set that is not white space
  long long oszlop;     // 1-based byte column of the same
  std::string jelentes; // the whole ten-line report when the input is not refused
};

// Reads the input and works out every answer straight from its definition, by loops over all days, sightings and
// pairs; it uses nothing of the program's own code.
ElvarasT modellFuttatas(const std::string& bemenet);

#endif
