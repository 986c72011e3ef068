// In-process cost of one run, without process start-up: the 100-sighting data set, and 50 MB of white space refused.
#include "futas.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

// Takes every byte and keeps none, so that the report's writing costs what the run itself does with it.
class EldobasT : public std::streambuf {
protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char* /*szoveg*/, std::streamsize db) override { return db; }
};

std::string adatsor() {
  std::ifstream fajl(FELADAT_ADATSOR, std::ios::binary);
  std::ostringstream tartalom;
  tartalom << fajl.rdbuf();
  return tartalom.str();
}

// Lines of 79 spaces and a newline, 50 MiB in all, as bench/run writes to a file for the whole program.
std::string ureshelyek() {
  std::string szoveg(50 << 20, ' ');
  for (std::size_t k = 79; k < szoveg.size(); k += 80) {
    szoveg[k] = '\n';
  }
  return szoveg;
}

// Runs futtat on bemenet once an iteration and fails the benchmark unless each run ends with vartKilepes. The stream
// is rewound, not rebuilt, so that copying the input is not timed with the run.
void futasok(benchmark::State& allapot, const std::string& bemenet, int vartKilepes) {
  std::istringstream be(bemenet);
  EldobasT eldobas;
  std::ostream ki(&eldobas);
  std::ostream hiba(&eldobas);
  FutasT futas;
  while (allapot.KeepRunning()) {
    be.clear();
    be.seekg(0);
    if (futtat(*be.rdbuf(), "bench", ki, hiba, futas) != vartKilepes) {
      allapot.SkipWithError("unexpected exit status");
      break;
    }
  }
  allapot.SetBytesProcessed(allapot.iterations() * static_cast<std::int64_t>(bemenet.size()));
}

void teljesAdatsor(benchmark::State& allapot) {
  const std::string bemenet = adatsor();
  if (bemenet.empty()) {
    allapot.SkipWithError("cannot read " FELADAT_ADATSOR);
    return;
  }
  futasok(allapot, bemenet, 0);
}

void ureshelyElutasitasa(benchmark::State& allapot) { futasok(allapot, ureshelyek(), 1); }

} // namespace

BENCHMARK(teljesAdatsor);
BENCHMARK(ureshelyElutasitasa)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
