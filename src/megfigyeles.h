// Capacity constants, the position and sighting records, the fixed-size tables and the distance measure.
#ifndef FELADAT_MEGFIGYELES_H
#define FELADAT_MEGFIGYELES_H

const int MaxN = 100;   // sightings in one data set, indexed from 1
const int MaxT = 10;    // the distance threshold data sets are meant to stay within; any int is read and used
const int MaxH = 100;   // the period length data sets are meant to stay within; any int is read and used
const int MaxNap = 365; // last day of the year
const int MaxM = 100;   // greatest bird identifier

// Degrees round the east circle.
const unsigned KeletKor = 360;

struct KoordinataT {
  int No; // north, a plain linear axis
  int Ea; // east, circular with a period of KeletKor
};

// Distances are 64-bit because two int positions can lie farther apart than an int can hold.
struct LegtavolabbT {
  long long tav; // -1 until the pairwise scan finds a partner
  int melyik;    // index of the partner, meaningful once tav >= 0
};

struct MegfigyelesT {
  int nap;
  KoordinataT koordinata;
  int madar;
  LegtavolabbT legtavolabb;
  long long kozponttolTavolsag;
};

// Tables indexed by sighting, day or bird have an element 0: no sighting is numbered 0, while day 0 and bird 0 are
// counted there and never reported. List tables fill from element 0 with a count beside them.
using MegfigyelesekTomb = MegfigyelesT[MaxN + 1];
using KozeliTomb = int[MaxN + 1];
using MadarakTomb = int[MaxM + 1];
using NapTomb = int[MaxNap + 1];

// North difference plus the shorter way round the east circle: symmetric, 0 for equal positions, never negative
// for any two int positions (east values are compared modulo KeletKor). Inline, since the pairwise scan calls it
// for every pair.
inline long long tav(KoordinataT h1, KoordinataT h2) {
  // Unsigned, where the difference of any two ints is exact.
  const unsigned dNo = h1.No > h2.No ? static_cast<unsigned>(h1.No) - static_cast<unsigned>(h2.No)
                                     : static_cast<unsigned>(h2.No) - static_cast<unsigned>(h1.No);
  unsigned dEa = h1.Ea > h2.Ea ? static_cast<unsigned>(h1.Ea) - static_cast<unsigned>(h2.Ea)
                               : static_cast<unsigned>(h2.Ea) - static_cast<unsigned>(h1.Ea);
  // Reducing keeps KeletKor - dEa from wrapping round below zero when east values lie a turn or more apart; they
  // seldom do, so the remainder is taken only then.
  if (dEa >= KeletKor) {
    dEa %= KeletKor;
  }
  const unsigned korbe = KeletKor - dEa;
  return static_cast<long long>(dNo) + (dEa < korbe ? dEa : korbe);
}

#endif
