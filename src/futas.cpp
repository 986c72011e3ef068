// The run driver: the input pass, the pairwise scan and the report frame, in that order.
#include "futas.h"

#include "beolvasas.h"
#include "megfigyeles.h"
#include "paronkent.h"
#include "szamlalas.h"
#include "uzenet.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <ios>

namespace {

// Writes the value in plain decimal, after one space unless it opens the line, in one write.
void szam(std::ostream& ki, int ertek, bool elso) {
  char szoveg[12]; // a space, a sign and ten digits hold any int
  szoveg[0] = ' ';
  const std::to_chars_result vege = std::to_chars(szoveg + 1, szoveg + sizeof szoveg, ertek);
  const char* const eleje = elso ? szoveg + 1 : szoveg;
  ki.write(eleje, static_cast<std::streamsize>(vege.ptr - eleje));
}

void sorVege(std::ostream& ki) { ki.put('\n').flush(); }

// A line of the first db values.
void szamSor(std::ostream& ki, const int* ertekek, int db) {
  for (int k = 0; k < db; ++k) {
    szam(ki, ertekek[k], k == 0);
  }
  sorVege(ki);
}

// A line of the count, then the db items of the list.
void listaSor(std::ostream& ki, const int* lista, int db) {
  szam(ki, db, true);
  for (int k = 0; k < db; ++k) {
    szam(ki, lista[k], false);
  }
  sorVege(ki);
}

void elvalasztoSor(std::ostream& ki) {
  ki.put('#');
  sorVege(ki);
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

int olvasasiHiba(std::ostream& hiba, const char* nev, const std::ios_base::failure& kivetel) {
  nevKiirasa(uzenet(hiba), nev) << ": read error: " << kivetel.code().message() << std::endl;
  return 2;
}

} // namespace

int futtat(std::streambuf& be, const char* nev, std::ostream& ki, std::ostream& hiba) {
  SzamlalokT szamlalok;
  szamlalokTorlese(szamlalok);

  int N = 0;
  MegfigyelesekTomb megfigyelesek{};
  OlvasoT olvaso;
  try {
    int T = 0;
    int H = 0;
    KoordinataT kozpont{};
    olvasoKezdete(olvaso, be, nev, hiba);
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
  } catch (const std::ios_base::failure& kivetel) {
    return olvasasiHiba(hiba, nev, kivetel);
  }

  // A failed write is told by errno once the report is out, so none may be left from before.
  errno = 0;
  elvalasztoSor(ki);
  const ParvizsgalatT parok = parosVizsgalat(megfigyelesek, N);

  if (parok.van == 0) {
    const int nincs[] = {-1, -1};
    szamSor(ki, nincs, 2);
  } else {
    const KoordinataT& h = megfigyelesek[parok.van].koordinata;
    const int hely[] = {h.No, h.Ea};
    szamSor(ki, hely, 2);
  }

  elvalasztoSor(ki);
  listaSor(ki, szamlalok.nyariKozeli, szamlalok.nyariKozeliDb);

  elvalasztoSor(ki);
  szam(ki, legforgalmasabbIdoszak(szamlalok), true);
  sorVege(ki);

  elvalasztoSor(ki);
  if (N < 2) {
    // Fewer than two sightings make no pair; every two sightings have a distance of 0 or more.
    const int nincs[] = {-1, -1, -1, -1};
    szamSor(ki, nincs, 4);
  } else {
    const MegfigyelesT& egyik = megfigyelesek[parok.legtavolabbi];
    const KoordinataT& a = egyik.koordinata;
    const KoordinataT& b = megfigyelesek[egyik.legtavolabb.melyik].koordinata;
    const int par[] = {a.No, a.Ea, b.No, b.Ea};
    szamSor(ki, par, 4);
  }

  elvalasztoSor(ki);
  kulonbozoMadarak(szamlalok);
  listaSor(ki, szamlalok.madarakSzurt, szamlalok.feleDb);

  if (kiirasVizsgalata(ki, hiba) != 0) {
    return 2;
  }
  try {
    maradekVizsgalata(olvaso);
  } catch (const std::ios_base::failure& kivetel) {
    return olvasasiHiba(hiba, nev, kivetel);
  }
  return 0;
}

int kiirasVizsgalata(std::ostream& ki, std::ostream& hiba) {
  if (ki.flush()) {
    return 0;
  }
  uzenet(hiba) << "write error: " << std::strerror(hibaOka()) << std::endl;
  return 2;
}
