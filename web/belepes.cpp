// The page's way into the program: one whole run over the bytes it is given, its status, what it wrote, and the
// run's record as JSON, which the page draws from.
#include "futas.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// What the page reads back after a run: seven 32-bit words of WebAssembly's memory, read in this order by
// programFuttatasa in oldal.js. The assertions below keep the two in step.
struct EredmenyT {
  std::int32_t allapot;
  const char* ki;
  std::size_t kiMeret;
  const char* hiba;
  std::size_t hibaMeret;
  const char* futas;
  std::size_t futasMeret;
};
static_assert(sizeof(void*) == 4 && sizeof(std::size_t) == 4, "the page reads 32-bit WebAssembly memory");
static_assert(offsetof(EredmenyT, ki) == 4 && offsetof(EredmenyT, kiMeret) == 8 && offsetof(EredmenyT, hiba) == 12 &&
                  offsetof(EredmenyT, hibaMeret) == 16 && offsetof(EredmenyT, futas) == 20 &&
                  offsetof(EredmenyT, futasMeret) == 24 && sizeof(EredmenyT) == 28,
              "EredmenyT is laid out as oldal.js reads it");

// The last run, kept until the next, since the page reads it from memory after the call returns.
FutasT futas;
std::string kimenet;
std::string hibaKimenet;
std::string futasSzovege;
EredmenyT eredmeny;

void lista(std::ostream& ki, const int* elemek, int db) {
  ki << '[';
  for (int k = 0; k < db; ++k) {
    ki << (k == 0 ? "" : ",") << elemek[k];
  }
  ki << ']';
}

void hely(std::ostream& ki, KoordinataT koordinata) {
  ki << "{\"No\":" << koordinata.No << ",\"Ea\":" << koordinata.Ea << '}';
}

// The record as JSON, under the names it has here. A table indexed from 1 is written whole, its element 0 too, so
// that an index means the same on both sides. The sightings and the answers are written once all were read; a
// message's place always.
void futasJsonkent(std::ostream& ki, const FutasT& f, bool elfogadva) {
  ki << "{\"hely\":";
  if (f.hely.sor == 0) {
    ki << "null";
  } else {
    ki << "{\"sor\":" << f.hely.sor << ",\"oszlop\":" << f.hely.oszlop << ",\"eltolas\":" << f.hely.eltolas
       << ",\"hossz\":" << f.helyHossz << '}';
  }
  if (elfogadva) {
    const SzamlalokT& sz = f.szamlalok;
    ki << ",\"N\":" << f.N << ",\"T\":" << f.T << ",\"H\":" << f.H << ",\"kozpont\":";
    hely(ki, f.kozpont);
    ki << ",\"megfigyelesek\":[null";
    for (int i = 1; i <= f.N; ++i) {
      const MegfigyelesT& m = f.megfigyelesek[i];
      ki << ",{\"nap\":" << m.nap << ",\"koordinata\":";
      hely(ki, m.koordinata);
      ki << ",\"madar\":" << m.madar << ",\"legtavolabb\":{\"tav\":" << m.legtavolabb.tav
         << ",\"melyik\":" << m.legtavolabb.melyik << "},\"kozponttolTavolsag\":" << m.kozponttolTavolsag << '}';
    }
    ki << "],\"napok\":";
    lista(ki, sz.napok, MaxNap + 1);
    ki << ",\"napokDb\":";
    lista(ki, sz.napokDb, MaxNap + 1);
    ki << ",\"madarak\":";
    lista(ki, sz.madarak, MaxM + 1);
    ki << ",\"nyariKozeli\":";
    lista(ki, sz.nyariKozeli, sz.nyariKozeliDb);
    ki << ",\"maxIdoszamKezdete\":" << sz.maxIdoszamKezdete << ",\"madarakSzurt\":";
    lista(ki, sz.madarakSzurt, sz.feleDb);
    ki << ",\"ismeteltSorszam\":" << f.parok.ismeteltSorszam << ",\"legtavolabbi\":" << f.parok.legtavolabbi;
    // The days the busiest period covers, as the period tally counts them: within the year, none when H <= 0.
    const long long vege = f.H > 0 ? static_cast<long long>(sz.maxIdoszamKezdete) + f.H - 1 : sz.maxIdoszamKezdete - 1;
    ki << ",\"idoszakVege\":" << (vege < MaxNap ? vege : MaxNap);
    ki << ",\"MaxNap\":" << MaxNap << ",\"NyarEleje\":" << NyarEleje << ",\"NyarVege\":" << NyarVege;
  }
  ki << '}';
}

} // namespace

// Runs the program on meret bytes at adat, which its messages call nev, over string streams, and returns where its
// status, output and record are. In memory nothing fails to be read or written, so the status is 0 or 1.
extern "C" const EredmenyT* futtatas(const char* adat, std::size_t meret, const char* nev) {
  std::istringstream be(std::string(adat, meret));
  std::ostringstream ki;
  std::ostringstream hiba;
  eredmeny.allapot = futtat(*be.rdbuf(), nev, ki, hiba, futas);
  std::ostringstream json;
  futasJsonkent(json, futas, eredmeny.allapot == 0);
  kimenet = ki.str();
  hibaKimenet = hiba.str();
  futasSzovege = json.str();
  eredmeny.ki = kimenet.data();
  eredmeny.kiMeret = kimenet.size();
  eredmeny.hiba = hibaKimenet.data();
  eredmeny.hibaMeret = hibaKimenet.size();
  eredmeny.futas = futasSzovege.data();
  eredmeny.futasMeret = futasSzovege.size();
  return &eredmeny;
}
