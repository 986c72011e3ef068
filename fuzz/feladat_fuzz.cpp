// Fuzz target: one whole run on arbitrary bytes, checking what every run must satisfy.
#include "futas.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void ellenoriz(bool feltetel) {
  if (!feltetel) {
    std::abort();
  }
}

// "0", or an optional "-" and digits without a leading zero.
bool egeszSzoveg(const std::string& s) {
  const std::size_t eleje = !s.empty() && s[0] == '-' ? 1 : 0;
  if (eleje == s.size() || (s[eleje] == '0' && (s.size() > eleje + 1 || eleje == 1))) {
    return false;
  }
  for (std::size_t k = eleje; k < s.size(); ++k) {
    if (s[k] < '0' || s[k] > '9') {
      return false;
    }
  }
  return true;
}

// Splits a section line at single spaces and checks that every item is an integer; returns the item count.
int egeszekSzama(const std::string& sor, long long& elso) {
  int db = 0;
  std::size_t eleje = 0;
  while (true) {
    const std::size_t vege = sor.find(' ', eleje);
    const std::string elem = sor.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje);
    ellenoriz(egeszSzoveg(elem));
    if (db == 0) {
      elso = std::stoll(elem);
    }
    ++db;
    if (vege == std::string::npos) {
      return db;
    }
    eleje = vege + 1;
  }
}

void jelentesEllenorzese(const std::string& jelentes) {
  std::istringstream sorok(jelentes);
  std::string sor;
  int sorszam = 0;
  while (std::getline(sorok, sor)) {
    ++sorszam;
    ellenoriz(sorszam <= 10);
    if (sorszam % 2 == 1) {
      ellenoriz(sor == "#");
      continue;
    }
    long long elso = 0;
    const int db = egeszekSzama(sor, elso);
    switch (sorszam) {
    case 2: ellenoriz(db == 2); break;
    case 6: ellenoriz(db == 1); break;
    case 8: ellenoriz(db == 4); break;
    default: ellenoriz(elso == db - 1); break; // a list: its count, then that many items
    }
  }
  ellenoriz(sorszam == 10 && !jelentes.empty() && jelentes.back() == '\n');
}

// "feladat: -:LINE:COLUMN: message\n", with nothing after the one newline.
void elutasitasEllenorzese(const std::string& hiba) {
  const std::string eleje = "feladat: -:";
  ellenoriz(hiba.compare(0, eleje.size(), eleje) == 0);
  std::size_t k = eleje.size();
  for (int resz = 0; resz < 2; ++resz) {
    const std::size_t szamjegyek = k;
    while (k < hiba.size() && hiba[k] >= '0' && hiba[k] <= '9') {
      ++k;
    }
    ellenoriz(k > szamjegyek && hiba[szamjegyek] != '0' && k < hiba.size() && hiba[k] == ':');
    ++k;
  }
  ellenoriz(hiba.compare(k, 1, " ") == 0 && hiba.size() > k + 2);
  ellenoriz(hiba.find('\n') == hiba.size() - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  std::istringstream be(std::string(reinterpret_cast<const char*>(adat), meret));
  std::ostringstream ki;
  std::ostringstream hiba;
  const int allapot = futtat(be, "-", ki, hiba);
  if (allapot == 0) {
    jelentesEllenorzese(ki.str());
    ellenoriz(hiba.str().empty());
  } else {
    ellenoriz(allapot == 1);
    ellenoriz(ki.str().empty());
    elutasitasEllenorzese(hiba.str());
  }
  return 0;
}
