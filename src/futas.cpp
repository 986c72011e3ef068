// The run driver: the input pass, the analysis and the report, in that order.
#include "futas.h"

#include "beolvasas.h"
#include "megfigyeles.h"
#include "paronkent.h"
#include "szamlalas.h"
#include "uzenet.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <ios>

namespace {

// Ends a line and sends it on, so that each line of the report is out as soon as it is known.
void sorVege(std::ostream& ki) { ki.put('\n').flush(); }

// A line of the count, then the db items of the list.
void listaSor(std::ostream& ki, const int* lista, int db) {
  ki << db;
  for (int k = 0; k < db; ++k) {
    ki << ' ' << lista[k];
  }
  sorVege(ki);
}

// North and east of a position, with one space between them.
void helyKiirasa(std::ostream& ki, KoordinataT hely) { ki << hely.No << ' ' << hely.Ea; }

void elvalasztoSor(std::ostream& ki) {
  ki.put('#');
  sorVege(ki);
}

bool fejlecOlvasasa(OlvasoT& olvaso, FutasT& futas) {
  return ertekOlvasasa(olvaso, "number of sightings", 0, 0, MaxN, futas.N) &&
         ertekOlvasasa(olvaso, "distance threshold", 0, INT_MIN, INT_MAX, futas.T) &&
         ertekOlvasasa(olvaso, "period length", 0, INT_MIN, INT_MAX, futas.H) &&
         ertekOlvasasa(olvaso, "north coordinate of the centre", 0, INT_MIN, INT_MAX, futas.kozpont.No) &&
         ertekOlvasasa(olvaso, "east coordinate of the centre", 0, INT_MIN, INT_MAX, futas.kozpont.Ea);
}

bool megfigyelesOlvasasa(OlvasoT& olvaso, int i, MegfigyelesT& m) {
  return ertekOlvasasa(olvaso, "day", i, 0, MaxNap, m.nap) &&
         ertekOlvasasa(olvaso, "north coordinate", i, INT_MIN, INT_MAX, m.koordinata.No) &&
         ertekOlvasasa(olvaso, "east coordinate", i, INT_MIN, INT_MAX, m.koordinata.Ea) &&
         ertekOlvasasa(olvaso, "bird", i, 0, MaxM, m.madar);
}

// The input pass: the header, then each sighting read and counted before the next. False once one is refused.
bool adatsorOlvasasa(OlvasoT& olvaso, std::streambuf& be, const char* nev, std::ostream& hiba, FutasT& futas) {
  if (!olvasoKezdete(olvaso, be, nev, hiba) || !fejlecOlvasasa(olvaso, futas)) {
    return false;
  }
  for (int i = 1; i <= futas.N; ++i) {
    MegfigyelesT& m = futas.megfigyelesek[i];
    if (!megfigyelesOlvasasa(olvaso, i, m)) {
      return false;
    }
    megfigyelesSzamlalasa(futas.szamlalok, m, i, futas.kozpont, futas.T, futas.H);
  }
  return true;
}

// The answers worked out into the record: the pairwise scan, the busiest period and the birds, so that the report
// and the page's pictures are written from one finished record.
void elemzes(FutasT& futas) {
  futas.parok = parosVizsgalat(futas.megfigyelesek, futas.N);
  legforgalmasabbIdoszak(futas.szamlalok, futas.H);
  kulonbozoMadarak(futas.szamlalok);
}

// The ten lines of the report, "#" before each answer, written from the record alone.
void jelentesIrasa(std::ostream& ki, const FutasT& futas) {
  const MegfigyelesekTomb& megfigyelesek = futas.megfigyelesek;
  const SzamlalokT& szamlalok = futas.szamlalok;
  elvalasztoSor(ki);
  if (futas.parok.ismeteltSorszam == 0) {
    ki << "-1 -1";
  } else {
    helyKiirasa(ki, megfigyelesek[futas.parok.ismeteltSorszam].koordinata);
  }
  sorVege(ki);

  elvalasztoSor(ki);
  listaSor(ki, szamlalok.nyariKozeli, szamlalok.nyariKozeliDb);

  elvalasztoSor(ki);
  ki << szamlalok.maxIdoszamKezdete;
  sorVege(ki);

  elvalasztoSor(ki);
  if (futas.parok.legtavolabbi == 0) {
    ki << "-1 -1 -1 -1";
  } else {
    const MegfigyelesT& egyik = megfigyelesek[futas.parok.legtavolabbi];
    helyKiirasa(ki, egyik.koordinata);
    ki << ' ';
    helyKiirasa(ki, megfigyelesek[egyik.legtavolabb.melyik].koordinata);
  }
  sorVege(ki);

  elvalasztoSor(ki);
  listaSor(ki, szamlalok.madarakSzurt, szamlalok.feleDb);
}

} // namespace

int futtat(std::streambuf& be, const char* nev, std::ostream& ki, std::ostream& hiba, FutasT& futas) {
  futas = FutasT{};
  OlvasoT olvaso{};
  int allapot = 1;
  try {
    if (adatsorOlvasasa(olvaso, be, nev, hiba, futas)) {
      elemzes(futas);
      // A failed write is told by errno once the report is out, so none may be left from before.
      errno = 0;
      jelentesIrasa(ki, futas);
      allapot = kiirasVizsgalata(ki, hiba);
      if (allapot == 0) {
        maradekVizsgalata(olvaso, futas.N);
      }
    }
  } catch (const std::ios_base::failure& kivetel) {
    allapot = olvasasiHiba(hiba, nev, kivetel.code());
  }
  futas.hely = olvaso.jelzettHely;
  futas.helyHossz = olvaso.jelzettHossz;
  futas.kodolas = olvaso.elutasitottKodolas;
  return allapot;
}

int olvasasiHiba(std::ostream& hiba, const char* nev, std::error_code ok) {
  nevKiirasa(uzenet(hiba), nev) << ": read error: " << ok.message() << std::endl;
  return 2;
}

int kiirasVizsgalata(std::ostream& ki, std::ostream& hiba) {
  if (ki.flush()) {
    return 0;
  }
  uzenet(hiba) << "write error: " << std::strerror(hibaOka()) << std::endl;
  return 2;
}
