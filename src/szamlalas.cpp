// The tallies: counted per sighting during the input pass, selected from when the report is written.
#include "szamlalas.h"

void megfigyelesSzamlalasa(SzamlalokT& szamlalok, MegfigyelesT& m, int i, KoordinataT kozpont, int T, int H) {
  const int d = m.nap;
  ++szamlalok.napok[d];
  if (H > 0) {
    // The first start day is worked out only for H < d, where d - H + 1 cannot overflow.
    const int elsoKezdet = H < d ? d - H + 1 : 1;
    for (int s = d; s >= elsoKezdet; --s) {
      ++szamlalok.napokDb[s];
    }
  }
  ++szamlalok.madarak[m.madar];
  m.kozponttolTavolsag = tav(kozpont, m.koordinata);
  if (d >= NyarEleje && d <= NyarVege && m.kozponttolTavolsag < T) {
    szamlalok.nyariKozeli[szamlalok.nyariKozeliDb] = i;
    ++szamlalok.nyariKozeliDb;
  }
}

int legforgalmasabbIdoszak(SzamlalokT& szamlalok, int H) {
  szamlalok.maxIdoszamKezdete = 1;
  for (int s = 2; s <= MaxNap; ++s) {
    if (szamlalok.napok[s] > 0 && szamlalok.napokDb[s] > szamlalok.napokDb[szamlalok.maxIdoszamKezdete]) {
      szamlalok.maxIdoszamKezdete = s;
    }
  }
  const int kezdet = szamlalok.maxIdoszamKezdete;
  // Compared with the days left so that kezdet + H - 1 is worked out only where it cannot overflow.
  const int hossz = H > 0 ? H : 0;
  szamlalok.idoszakVege = hossz > MaxNap - kezdet ? MaxNap : kezdet + hossz - 1;
  return kezdet;
}

void kulonbozoMadarak(SzamlalokT& szamlalok) {
  szamlalok.feleDb = 0;
  for (int b = 1; b <= MaxM; ++b) {
    if (szamlalok.madarak[b] > 0) {
      szamlalok.madarakSzurt[szamlalok.feleDb] = b;
      ++szamlalok.feleDb;
    }
  }
}
