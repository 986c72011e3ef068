// A second, deliberately naive computation of a whole run, for the fuzz target to compare the program with.
#ifndef FELADAT_FUZZ_MODELL_H
#define FELADAT_FUZZ_MODELL_H

#include <string>

// What a run must do with one input: refuse it at a place, or write exactly this report.
struct ElvarasT {
  bool elutasit;
  long long sor;        // 1-based line of the refused token, or of the end of input when a value is missing
  long long oszlop;     // 1-based byte column of the same
  std::string jelentes; // the whole ten-line report when the input is not refused
};

// Reads the input and works out every answer straight from its definition, by loops over all days, sightings and
// pairs; it uses nothing of the program's own code.
ElvarasT modellFuttatas(const std::string& bemenet);

#endif
