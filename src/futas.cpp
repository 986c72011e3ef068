// The run driver: the input pass, the pairwise scan and the report frame, in that order.
#include "futas.h"

#include "beolvasas.h"
#include "megfigyeles.h"
#include "paronkent.h"
#include "szamlalas.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <ios>

namespace {

// Longest report line: a count and MaxN items, each at most a sign and ten digits after its space.
const int MaxSorHossz = (MaxN + 1) * 12;

// The report's stream, the line being put together and the reason of the first failure, kept because later
// writes would only repeat it.
struct JelentesT {
  std::ostream* ki;
  char sor[MaxSorHossz];
  int sorHossz;
  int hibaKod; // errno of the first failed line, 0 while every line got out
};

// Appends the integer in plain decimal, with one space before it unless it opens the line.
void szam(JelentesT& jelentes, int ertek) {
  if (jelentes.sorHossz > 0) {
    jelentes.sor[jelentes.sorHossz++] = ' ';
  }
  if (ertek < 0) {
    jelentes.sor[jelentes.sorHossz++] = '-';
  }
  // The magnitude is unsigned so that the smallest int has one; its digits come out last first.
  unsigned nagysag = ertek < 0 ? 0U - static_cast<unsigned>(ertek) : static_cast<unsigned>(ertek);
  char jegyek[10];
  int db = 0;
  do {
    jegyek[db++] = static_cast<char>('0' + nagysag % 10);
    nagysag /= 10;
  } while (nagysag > 0);
  while (db > 0) {
    jelentes.sor[jelentes.sorHossz++] = jegyek[--db];
  }
}

// Writes the line with its newline in one go; the first failure's reason is kept, a stream that has failed stays so.
void sorVege(JelentesT& jelentes) {
  jelentes.sor[jelentes.sorHossz++] = '\n';
  const int hibaKod = kiiras(*jelentes.ki, jelentes.sor, jelentes.sorHossz);
  jelentes.sorHossz = 0;
  if (jelentes.hibaKod == 0) {
    jelentes.hibaKod = hibaKod;
  }
}

void elvalasztoSor(JelentesT& jelentes) {
  jelentes.sor[jelentes.sorHossz++] = '#';
  sorVege(jelentes);
}

void hely(JelentesT& jelentes, KoordinataT h) {
  szam(jelentes, h.No);
  szam(jelentes, h.Ea);
}

void listaSor(JelentesT& jelentes, const int* lista, int db) {
  szam(jelentes, db);
  for (int k = 0; k < db; ++k) {
    szam(jelentes, lista[k]);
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

// Stands for a pair of coordinates, or both of a pair of sightings, when there is nothing to show.
void hianyzo(JelentesT& jelentes, int db) {
  for (int k = 0; k < db; ++k) {
    szam(jelentes, -1);
  }
}

} // namespace

int futtat(std::istream& be, const char* nev, std::ostream& ki, std::ostream& hiba) {
  SzamlalokT szamlalok;
  szamlalokTorlese(szamlalok);

  int N = 0;
  MegfigyelesekTomb megfigyelesek{};
  OlvasoT olvaso;
  try {
    int T = 0;
    int H = 0;
    KoordinataT kozpont{};
    olvasoKezdete(olvaso, *be.rdbuf(), nev, hiba);
    if (!fejlecOlvasasa(olvaso, N, T, H, kozpont)) {
      return 1;
    }
    for (int i = 1; i <= N; ++i) {
      if (!megfigyelesOlvasasa(olvaso, i, megfigyelesek[i])) {
        return 1;
      }
      megfigyelesSzamlalasa(szamlalok, megfigyelesek[i], i, kozpont, T, H);
      legtavolabbTorlese(megfigyelesek[i]);
    }
    olvasasVege(olvaso);
  } catch (const std::ios_base::failure& kivetel) {
    hiba << "feladat: " << nev << ": read error: " << kivetel.code().message() << std::endl;
    return 2;
  }

  JelentesT jelentes{};
  jelentes.ki = &ki;
  elvalasztoSor(jelentes);
  const ParvizsgalatT parok = parosVizsgalat(megfigyelesek, N);

  if (parok.van == 0) {
    hianyzo(jelentes, 2);
  } else {
    hely(jelentes, megfigyelesek[parok.van].koordinata);
  }
  sorVege(jelentes);

  elvalasztoSor(jelentes);
  listaSor(jelentes, szamlalok.nyariKozeli, szamlalok.nyariKozeliDb);

  elvalasztoSor(jelentes);
  szam(jelentes, legforgalmasabbIdoszak(szamlalok));
  sorVege(jelentes);

  elvalasztoSor(jelentes);
  if (N < 2) {
    // Fewer than two sightings make no pair; every two sightings have a distance of 0 or more.
    hianyzo(jelentes, 4);
  } else {
    const MegfigyelesT& egyik = megfigyelesek[parok.legtavolabbi];
    hely(jelentes, egyik.koordinata);
    hely(jelentes, megfigyelesek[egyik.legtavolabb.melyik].koordinata);
  }
  sorVege(jelentes);

  elvalasztoSor(jelentes);
  kulonbozoMadarak(szamlalok);
  listaSor(jelentes, szamlalok.madarakSzurt, szamlalok.feleDb);

  return jelentes.hibaKod == 0 ? 0 : irasiHiba(hiba, jelentes.hibaKod);
}

int kiiras(std::ostream& ki, const char* szoveg, std::streamsize db) {
  errno = 0;
  ki.write(szoveg, db).flush();
  if (ki) {
    return 0;
  }
  // A stream that fails without a system error still must not pass for success.
  return errno != 0 ? errno : EIO;
}

int irasiHiba(std::ostream& hiba, int hibaKod) {
  hiba << "feladat: write error: " << std::strerror(hibaKod) << std::endl;
  return 2;
}
