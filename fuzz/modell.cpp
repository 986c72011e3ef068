// The naive model: its own tokens, its own distance and a direct count or search for every answer.
#include "modell.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>

namespace {

const int ModellMaxDb = 100;
const long long ModellUtolsoNap = 365;
const long long ModellMaxMadar = 100;

// Every value is kept in 64 bits, so no sum or difference below can overflow.
struct HelyT {
  long long no;
  long long ea;
};

struct EszlelesT {
  long long nap;
  HelyT hely;
  long long madar;
};

struct BetuzoT {
  const std::string* szoveg;
  std::size_t kovetkezo; // offset of the first unread byte
};

bool elvalaszto(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Line and column of byte offset hol, counted afresh from the first byte.
void helyKeresese(const std::string& szoveg, std::size_t hol, ElvarasT& elvaras) {
  elvaras.sor = 1;
  elvaras.oszlop = 1;
  for (std::size_t k = 0; k < hol; ++k) {
    if (szoveg[k] == '\n') {
      ++elvaras.sor;
      elvaras.oszlop = 1;
    } else {
      ++elvaras.oszlop;
    }
  }
}

// Sign and digits only; the value is worked out from the significant digits, and more than ten of them cannot fit
// an int whatever they are.
bool szamErtek(const std::string& token, long long& ertek) {
  std::size_t k = token[0] == '+' || token[0] == '-' ? 1 : 0;
  if (k == token.size()) {
    return false;
  }
  for (std::size_t j = k; j < token.size(); ++j) {
    if (token[j] < '0' || token[j] > '9') {
      return false;
    }
  }
  while (k + 1 < token.size() && token[k] == '0') {
    ++k;
  }
  const std::string jegyek = token.substr(k);
  if (jegyek.size() > 10) {
    return false;
  }
  ertek = std::stoll(jegyek);
  if (token[0] == '-') {
    ertek = -ertek;
  }
  return ertek >= INT_MIN && ertek <= INT_MAX;
}

// Takes the next token as a value from also to felso; otherwise marks the input refused at the token, or at the end
// of input when there is none.
bool kovetkezoErtek(BetuzoT& betuzo, long long also, long long felso, long long& cel, ElvarasT& elvaras) {
  const std::string& szoveg = *betuzo.szoveg;
  while (betuzo.kovetkezo < szoveg.size() && elvalaszto(szoveg[betuzo.kovetkezo])) {
    ++betuzo.kovetkezo;
  }
  const std::size_t eleje = betuzo.kovetkezo;
  while (betuzo.kovetkezo < szoveg.size() && !elvalaszto(szoveg[betuzo.kovetkezo])) {
    ++betuzo.kovetkezo;
  }
  long long szam = 0;
  if (eleje < betuzo.kovetkezo && szamErtek(szoveg.substr(eleje, betuzo.kovetkezo - eleje), szam) && szam >= also &&
      szam <= felso) {
    cel = szam;
    return true;
  }
  elvaras.elutasit = true;
  helyKeresese(szoveg, eleje, elvaras);
  return false;
}

long long tavolsag(HelyT a, HelyT b) {
  const long long kelet = std::llabs(a.ea - b.ea) % 360;
  return std::llabs(a.no - b.no) + std::min(kelet, 360 - kelet);
}

std::string helySzoveg(HelyT h) { return std::to_string(h.no) + " " + std::to_string(h.ea); }

std::string elsoIsmetlodo(const EszlelesT* eszlelesek, int n) {
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (eszlelesek[i].nap == eszlelesek[j].nap && eszlelesek[i].hely.no == eszlelesek[j].hely.no &&
          eszlelesek[i].hely.ea == eszlelesek[j].hely.ea) {
        return helySzoveg(eszlelesek[i].hely);
      }
    }
  }
  return "-1 -1";
}

std::string nyariKozeliek(const EszlelesT* eszlelesek, int n, HelyT kozpont, long long T) {
  int db = 0;
  std::string lista;
  for (int i = 0; i < n; ++i) {
    if (eszlelesek[i].nap >= 151 && eszlelesek[i].nap <= 242 && tavolsag(kozpont, eszlelesek[i].hely) < T) {
      ++db;
      lista += " " + std::to_string(i + 1);
    }
  }
  return std::to_string(db) + lista;
}

int idoszakDb(const EszlelesT* eszlelesek, int n, long long kezdet, long long H) {
  int db = 0;
  for (int i = 0; i < n; ++i) {
    if (eszlelesek[i].nap >= kezdet && eszlelesek[i].nap <= kezdet + H - 1) {
      ++db;
    }
  }
  return db;
}

bool vanNapon(const EszlelesT* eszlelesek, int n, long long nap) {
  for (int i = 0; i < n; ++i) {
    if (eszlelesek[i].nap == nap) {
      return true;
    }
  }
  return false;
}

std::string legforgalmasabb(const EszlelesT* eszlelesek, int n, long long H) {
  long long valasz = 1;
  for (long long s = 2; s <= ModellUtolsoNap; ++s) {
    if (vanNapon(eszlelesek, n, s) && idoszakDb(eszlelesek, n, s, H) > idoszakDb(eszlelesek, n, valasz, H)) {
      valasz = s;
    }
  }
  return std::to_string(valasz);
}

std::string legtavolabbiPar(const EszlelesT* eszlelesek, int n) {
  if (n < 2) {
    return "-1 -1 -1 -1";
  }
  long long legnagyobb = -1;
  int egyik = 0;
  int masik = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const long long d = tavolsag(eszlelesek[i].hely, eszlelesek[j].hely);
      if (d > legnagyobb) {
        legnagyobb = d;
        egyik = i;
        masik = j;
      }
    }
  }
  return helySzoveg(eszlelesek[egyik].hely) + " " + helySzoveg(eszlelesek[masik].hely);
}

std::string madarak(const EszlelesT* eszlelesek, int n) {
  int db = 0;
  std::string lista;
  for (long long b = 1; b <= ModellMaxMadar; ++b) {
    bool latott = false;
    for (int i = 0; i < n; ++i) {
      latott = latott || eszlelesek[i].madar == b;
    }
    if (latott) {
      ++db;
      lista += " " + std::to_string(b);
    }
  }
  return std::to_string(db) + lista;
}

} // namespace

ElvarasT modellFuttatas(const std::string& bemenet) {
  ElvarasT elvaras{false, false, 0, 0, 0, ""};
  // A byte-order mark at the very start is not part of the data, and the columns count from after it.
  const std::string jelzo = "\xef\xbb\xbf";
  const std::string adat = bemenet.compare(0, jelzo.size(), jelzo) == 0 ? bemenet.substr(jelzo.size()) : bemenet;
  BetuzoT betuzo{&adat, 0};
  long long N = 0;
  long long T = 0;
  long long H = 0;
  HelyT kozpont{0, 0};
  if (!kovetkezoErtek(betuzo, 0, ModellMaxDb, N, elvaras) || !kovetkezoErtek(betuzo, INT_MIN, INT_MAX, T, elvaras) ||
      !kovetkezoErtek(betuzo, INT_MIN, INT_MAX, H, elvaras) ||
      !kovetkezoErtek(betuzo, INT_MIN, INT_MAX, kozpont.no, elvaras) ||
      !kovetkezoErtek(betuzo, INT_MIN, INT_MAX, kozpont.ea, elvaras)) {
    return elvaras;
  }
  const int n = static_cast<int>(N);
  EszlelesT eszlelesek[ModellMaxDb] = {};
  for (int i = 0; i < n; ++i) {
    EszlelesT& e = eszlelesek[i];
    if (!kovetkezoErtek(betuzo, 0, ModellUtolsoNap, e.nap, elvaras) ||
        !kovetkezoErtek(betuzo, INT_MIN, INT_MAX, e.hely.no, elvaras) ||
        !kovetkezoErtek(betuzo, INT_MIN, INT_MAX, e.hely.ea, elvaras) ||
        !kovetkezoErtek(betuzo, 0, ModellMaxMadar, e.madar, elvaras)) {
      return elvaras;
    }
  }
  std::size_t maradek = betuzo.kovetkezo;
  while (maradek < adat.size() && elvalaszto(adat[maradek])) {
    ++maradek;
  }
  elvaras.N = N;
  if (maradek < adat.size()) {
    elvaras.figyelmeztet = true;
    helyKeresese(adat, maradek, elvaras);
  }
  elvaras.jelentes = "#\n" + elsoIsmetlodo(eszlelesek, n) + "\n#\n" + nyariKozeliek(eszlelesek, n, kozpont, T) +
                     "\n#\n" + legforgalmasabb(eszlelesek, n, H) + "\n#\n" + legtavolabbiPar(eszlelesek, n) + "\n#\n" +
                     madarak(eszlelesek, n) + "\n";
  return elvaras;
}
