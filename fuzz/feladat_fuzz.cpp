// Fuzz target: one whole run on arbitrary bytes, held to the naive model's verdict, refusal place and exact report.
#include "futas.h"
#include "modell.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Shows what the model expected beside what the run did, so that a failing input explains itself, and stops.
void elteres(const char* mi, const ElvarasT& elvaras, int allapot, const std::string& ki, const std::string& hiba) {
  std::cerr << "feladat_fuzz: " << mi << "\nexpected: ";
  if (elvaras.elutasit) {
    std::cerr << "status 1, no report, one refusal line at " << elvaras.sor << ':' << elvaras.oszlop << '\n';
  } else {
    std::cerr << "status 0, the report, and on stderr " << (elvaras.figyelmeztet ? "a warning at " : "nothing");
    if (elvaras.figyelmeztet) {
      std::cerr << elvaras.sor << ':' << elvaras.oszlop;
    }
    std::cerr << '\n' << elvaras.jelentes;
  }
  std::cerr << "actual: status " << allapot << ", stdout\n" << ki << "stderr\n" << hiba << "end\n";
  std::abort();
}

// The start of a message about the model's place: "feladat: -:LINE:COLUMN: ".
std::string hely(const ElvarasT& elvaras) {
  return "feladat: -:" + std::to_string(elvaras.sor) + ':' + std::to_string(elvaras.oszlop) + ": ";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string bemenet(reinterpret_cast<const char*>(adat), meret);
  std::istringstream be(bemenet);
  std::ostringstream kiFolyam;
  std::ostringstream hibaFolyam;
  static FutasT futas; // a run's record is kept from one input to the next, as the web page keeps it
  const int allapot = futtat(*be.rdbuf(), "-", kiFolyam, hibaFolyam, futas);
  const std::string ki = kiFolyam.str();
  const std::string hiba = hibaFolyam.str();
  const ElvarasT elvaras = modellFuttatas(bemenet);

  // The streams are in memory and never fail, so a write error, status 2, cannot happen here either.
  if (allapot != 0 && allapot != 1) {
    elteres("the status is neither 0 nor 1", elvaras, allapot, ki, hiba);
  }
  if (!elvaras.elutasit) {
    const std::string figyelmeztetes =
        elvaras.figyelmeztet
            ? hely(elvaras) +
                  "warning: data after the last sighting is ignored (the header says N = " + std::to_string(elvaras.N) +
                  ")\n"
            : "";
    if (allapot != 0 || hiba != figyelmeztetes || ki != elvaras.jelentes ||
        futas.hely.sor != (elvaras.figyelmeztet ? elvaras.sor : 0) ||
        (elvaras.figyelmeztet && futas.hely.oszlop != elvaras.oszlop)) {
      elteres("the run differs from the model's report", elvaras, allapot, ki, hiba);
    }
    return 0;
  }
  if (allapot != 1 || !ki.empty()) {
    elteres("the model refuses the input, the run does not", elvaras, allapot, ki, hiba);
  }
  // One line, at the model's place, with something said about the value after it, and the record naming that place.
  const std::string eleje = hely(elvaras);
  if (hiba.compare(0, eleje.size(), eleje) != 0 || hiba.size() < eleje.size() + 2 ||
      hiba.find('\n') != hiba.size() - 1 || futas.hely.sor != elvaras.sor || futas.hely.oszlop != elvaras.oszlop) {
    elteres("the refusal is not one line at the model's place", elvaras, allapot, ki, hiba);
  }
  return 0;
}
