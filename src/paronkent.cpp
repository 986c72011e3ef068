// The pairwise scan: one pass over all pairs, with strict comparisons so the earliest pair wins every tie.
#include "paronkent.h"

ParvizsgalatT parosVizsgalat(MegfigyelesekTomb& megfigyelesek, int N) {
  ParvizsgalatT eredmeny{0, 0};
  long long legnagyobbTav = -1; // of sighting legtavolabbi's partner; every pair's distance exceeds it
  for (int i = 1; i <= N; ++i) {
    const MegfigyelesT& egyik = megfigyelesek[i];
    // Built in a local and stored once i's partners have all been seen.
    LegtavolabbT legtavolabb{-1, 0};
    for (int j = i + 1; j <= N; ++j) {
      const MegfigyelesT& masik = megfigyelesek[j];
      const long long tavIJ = tav(egyik.koordinata, masik.koordinata);
      // A repeat shares its position, so its distance is 0: that cheap test spares the rest for almost every pair.
      // Distance 0 already means the same north, and east values a whole number of turns apart; a repeat needs the
      // same day and the very same east value too. The bird is not compared.
      if (tavIJ == 0 && eredmeny.ismeteltSorszam == 0 && egyik.nap == masik.nap &&
          egyik.koordinata.Ea == masik.koordinata.Ea) {
        eredmeny.ismeteltSorszam = i;
      }
      if (legtavolabb.tav < tavIJ) {
        legtavolabb.tav = tavIJ;
        legtavolabb.melyik = j;
      }
    }
    megfigyelesek[i].legtavolabb = legtavolabb;
    // No other sighting's partner changes while i's does, and i's only grows, so comparing its final one with the
    // current holder's moves the holder exactly when comparing at each of its improvements would.
    if (legtavolabb.tav > legnagyobbTav) {
      legnagyobbTav = legtavolabb.tav;
      eredmeny.legtavolabbi = i;
    }
  }
  return eredmeny;
}
