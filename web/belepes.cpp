// The page's way into the program: one whole run over an input that the page hands over a block at a time as the
// program asks for it, the run's status, what it wrote, and its record as JSON, which the page draws from.
#include "futas.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>

// Copies up to meret of the input's next bytes to hova and returns how many, 0 at its end, or -1 when the read failed;
// konyvtar.js hands the call to munkas.js, which reads them from a file or from memory.
extern "C" int bemenetOlvasasa(char* hova, int meret);

namespace {

// The input as the page hands it over. Its blocks are large, since each costs the page a read of the file. Its buffer
// is filled before any byte of it is read, so it is not cleared.
// cppcheck-suppress noConstructor
class OldalBemenetT : public std::streambuf {
public:
  // Forgets what is left of the last input's block.
  void kezdet() { setg(puffer_, puffer_, puffer_); }

protected:
  int_type underflow() override {
    const int db = bemenetOlvasasa(puffer_, static_cast<int>(sizeof puffer_));
    if (db <= 0) {
      return traits_type::eof();
    }
    setg(puffer_, puffer_, puffer_ + db);
    return traits_type::to_int_type(puffer_[0]);
  }

private:
  char puffer_[1 << 20];
};

// What the page reads back after a run: seven 32-bit words of WebAssembly's memory, read in this order by futtatas
// in munkas.js. The assertions below keep the two in step.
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
              "EredmenyT is laid out as munkas.js reads it");

// The last run, kept until the next, since the page reads it from memory after the call returns.
OldalBemenetT bemenet;
FutasT futas;
std::string kimenet;
std::string hibaKimenet;
std::string futasSzovege;
EredmenyT eredmeny;

// The record's JSON is written with std::to_chars: 100 sightings give it about a thousand numbers, and through a
// stream they took the whole run of teljes-100 (1,045 numbers) from 0.21 ms to 0.51 ms in V8 (node, median of 2,800
// runs), from 0.2 ms to 0.4 ms in Chromium's worker, whose clock counts tenths of a millisecond.
void szam(std::string& ki, long long ertek) {
  char puffer[24];
  ki.append(puffer, std::to_chars(puffer, puffer + sizeof puffer, ertek).ptr);
}

void mezo(std::string& ki, const char* nev, long long ertek) {
  ki.append(",\"").append(nev).append("\":");
  szam(ki, ertek);
}

void lista(std::string& ki, const char* nev, const int* elemek, int db) {
  ki.append(",\"").append(nev).append("\":[");
  for (int k = 0; k < db; ++k) {
    if (k > 0) {
      ki += ',';
    }
    szam(ki, elemek[k]);
  }
  ki += ']';
}

void hely(std::string& ki, const char* nev, KoordinataT koordinata) {
  ki.append(",\"").append(nev).append("\":{\"No\":");
  szam(ki, koordinata.No);
  mezo(ki, "Ea", koordinata.Ea);
  ki += '}';
}

// What the page's script and its tests read of the record, as JSON under the names it has here: the period and bird
// tallies and the distances from the centre, that answers 2, 3 and 5 are selected from, stay out. A table indexed
// from 1 is written whole, its element 0 too, so that an index means the same on both sides. The sightings and the
// answers are written once all were read; a message's place always.
void futasJsonkent(std::string& ki, const FutasT& f, bool elfogadva) {
  ki = "{\"hely\":";
  if (f.hely.sor == 0) {
    ki += "null";
  } else {
    ki += "{\"sor\":";
    szam(ki, f.hely.sor);
    mezo(ki, "oszlop", f.hely.oszlop);
    mezo(ki, "eltolas", f.hely.eltolas);
    mezo(ki, "hossz", f.helyHossz);
    ki += '}';
  }
  // The encoding's label, when the run refused UTF-16 text, for the page to offer its conversion.
  ki += ",\"kodolas\":";
  if (f.kodolas == nullptr) {
    ki += "null";
  } else {
    ki.append("\"").append(f.kodolas).append("\"");
  }
  if (elfogadva) {
    const SzamlalokT& sz = f.szamlalok;
    mezo(ki, "N", f.N);
    mezo(ki, "T", f.T);
    mezo(ki, "H", f.H);
    hely(ki, "kozpont", f.kozpont);
    ki += ",\"megfigyelesek\":[null";
    for (int i = 1; i <= f.N; ++i) {
      const MegfigyelesT& m = f.megfigyelesek[i];
      ki += ",{\"nap\":";
      szam(ki, m.nap);
      hely(ki, "koordinata", m.koordinata);
      mezo(ki, "madar", m.madar);
      ki += ",\"legtavolabb\":{\"tav\":";
      szam(ki, m.legtavolabb.tav);
      mezo(ki, "melyik", m.legtavolabb.melyik);
      ki += "}}";
    }
    ki += ']';
    lista(ki, "napok", sz.napok, MaxNap + 1);
    lista(ki, "nyariKozeli", sz.nyariKozeli, sz.nyariKozeliDb);
    mezo(ki, "maxIdoszamKezdete", sz.maxIdoszamKezdete);
    lista(ki, "madarakSzurt", sz.madarakSzurt, sz.feleDb);
    mezo(ki, "ismeteltSorszam", f.parok.ismeteltSorszam);
    mezo(ki, "legtavolabbi", f.parok.legtavolabbi);
    mezo(ki, "idoszakVege", sz.idoszakVege);
    mezo(ki, "MaxNap", MaxNap);
    mezo(ki, "KeletKor", KeletKor);
    mezo(ki, "NyarEleje", NyarEleje);
    mezo(ki, "NyarVege", NyarVege);
    mezo(ki, "SzakaszSorai", SzakaszSorai);
  }
  ki += '}';
}

} // namespace

// Runs the program on the input the page hands over, which its messages call nev, writing to string streams, and
// returns where its status, output and record are. A read that fails ends the input, and the page tells it itself;
// in memory nothing fails to be written. So the status is 0 or 1.
extern "C" const EredmenyT* futtatas(const char* nev) {
  bemenet.kezdet();
  std::ostringstream ki;
  std::ostringstream hiba;
  eredmeny.allapot = futtat(bemenet, nev, ki, hiba, futas);
  futasJsonkent(futasSzovege, futas, eredmeny.allapot == 0);
  kimenet = ki.str();
  hibaKimenet = hiba.str();
  eredmeny.ki = kimenet.data();
  eredmeny.kiMeret = kimenet.size();
  eredmeny.hiba = hibaKimenet.data();
  eredmeny.hibaMeret = hibaKimenet.size();
  eredmeny.futas = futasSzovege.data();
  eredmeny.futasMeret = futasSzovege.size();
  return &eredmeny;
}
