// The run driver: the input pass, the pairwise scan and the report frame, in that order.
#include "futas.h"

#include "beolvasas.h"
#include "megfigyeles.h"
#include "paronkent.h"
#include "szamlalas.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// The report's stream and the reason of its first failure, kept because later writes would only repeat it.
struct JelentesT {
  std::ostream* ki;
  int hibaKod; // errno of the first failed line, 0 while every line got out
};

// Ends and flushes a line. errno is cleared after every line, so a failure seen here has the reason of one of this
// line's own writes.
void sorVege(JelentesT& jelentes) {
  *jelentes.ki << '\n' << std::flush;
  if (jelentes.hibaKod == 0 && !*jelentes.ki) {
    // A stream that fails without a system error still must not pass for success.
    jelentes.hibaKod = errno != 0 ? errno : EIO;
  }
  errno = 0;
}

void elvalasztoSor(JelentesT& jelentes) {
  *jelentes.ki << '#';
  sorVege(jelentes);
}

void hely(std::ostream& ki, KoordinataT h) { ki << h.No << ' ' << h.Ea; }

void listaSor(JelentesT& jelentes, const int* lista, int db) {
  *jelentes.ki << db;
  for (int k = 0; k < db; ++k) {
    *jelentes.ki << ' ' << lista[k];
  }
  sorVege(jelentes);
}

bool fejlecOlvasasa(OlvasoT& olvaso, int& N, int& T, int& H, KoordinataT& kozpont) {
  return ertekOlvasasa(olvaso, "number of sightings", 0, 0, MaxN, N) &&
         ertekOlvasasa(olvaso, "distance threshold", 0, INT_MIN, INT_MAX, T) &&
         ertekOlvasasa(olvaso, "period length", 0, INT_MIN, INT_MAX, H) &&
         ertekOlvasasa(olvaso, "north coordinate of the centre", 0, INT_MIN, INT_MAX, kozpont.No) &&
         ertekOlvasasa(olvaso, "east coordinate of the centre", 0, INT_MIN, INT_MAX, kozpont.Ea);
}

bool megfigyelesOlvasasa(OlvasoT& olvaso, int i, MegfigyelesT& m) {
  return ertekOlvasasa(olvaso, "day", i, 0, MaxNap, m.nap) &&
         ertekOlvasasa(olvaso, "north coordinate", i, INT_MIN, INT_MAX, m.koordinata.No) &&
         ertekOlvasasa(olvaso, "east coordinate", i, INT_MIN, INT_MAX, m.koordinata.Ea) &&
         ertekOlvasasa(olvaso, "bird", i, 0, MaxM, m.madar);
}

} // namespace

int futtat(std::istream& be, std::ostream& ki, std::ostream& hiba) {
  SzamlalokT szamlalok;
  szamlalokTorlese(szamlalok);

  OlvasoT olvaso = olvasoKezdete(be, hiba);
  int N = 0;
  int T = 0;
  int H = 0;
  KoordinataT kozpont{};
  if (!fejlecOlvasasa(olvaso, N, T, H, kozpont)) {
    return 1;
  }
  MegfigyelesekTomb megfigyelesek{};
  for (int i = 1; i <= N; ++i) {
    if (!megfigyelesOlvasasa(olvaso, i, megfigyelesek[i])) {
      return 1;
    }
    megfigyelesSzamlalasa(szamlalok, megfigyelesek[i], i, kozpont, T, H);
    legtavolabbTorlese(megfigyelesek[i]);
  }

  errno = 0;
  JelentesT jelentes{&ki, 0};
  elvalasztoSor(jelentes);
  const ParvizsgalatT parok = parosVizsgalat(megfigyelesek, N);

  if (parok.van == 0) {
    ki << "-1 -1";
  } else {
    hely(ki, megfigyelesek[parok.van].koordinata);
  }
  sorVege(jelentes);

  elvalasztoSor(jelentes);
  listaSor(jelentes, szamlalok.nyariKozeli, szamlalok.nyariKozeliDb);

  elvalasztoSor(jelentes);
  ki << legforgalmasabbIdoszak(szamlalok);
  sorVege(jelentes);

  elvalasztoSor(jelentes);
  if (N < 2) {
    // Fewer than two sightings make no pair; every two sightings have a distance of 0 or more.
    ki << "-1 -1 -1 -1";
  } else {
    const MegfigyelesT& egyik = megfigyelesek[parok.legtavolabbi];
    hely(ki, egyik.koordinata);
    ki << ' ';
    hely(ki, megfigyelesek[egyik.legtavolabb.melyik].koordinata);
  }
  sorVege(jelentes);

  elvalasztoSor(jelentes);
  kulonbozoMadarak(szamlalok);
  listaSor(jelentes, szamlalok.madarakSzurt, szamlalok.feleDb);

  if (jelentes.hibaKod != 0) {
    hiba << "feladat: write error: " << std::strerror(jelentes.hibaKod) << std::endl;
    return 2;
  }
  return 0;
}
