// The pairwise scan: one pass over all pairs, with strict comparisons so the earliest pair wins every tie.
#include "paronkent.h"

void legtavolabbTorlese(MegfigyelesT& m) { m.legtavolabb.tav = -1; }

namespace {

bool ismetles(const MegfigyelesT& a, const MegfigyelesT& b) {
  return a.nap == b.nap && a.koordinata.No == b.koordinata.No && a.koordinata.Ea == b.koordinata.Ea;
}

} // namespace

ParvizsgalatT parosVizsgalat(MegfigyelesekTomb& megfigyelesek, int N) {
  ParvizsgalatT eredmeny{0, 1};
  for (int i = 1; i <= N - 1; ++i) {
    // Sighting i's own fields and its farthest partner so far are kept in locals through the inner loop.
    const MegfigyelesT& egyik = megfigyelesek[i];
    LegtavolabbT legtavolabb = egyik.legtavolabb;
    for (int j = i + 1; j <= N; ++j) {
      const MegfigyelesT& masik = megfigyelesek[j];
      const long long tavIJ = tav(egyik.koordinata, masik.koordinata);
      // A repeat shares its position, so its distance is 0: that cheap test spares the rest for almost every pair.
      if (tavIJ == 0 && eredmeny.van == 0 && ismetles(egyik, masik)) {
        eredmeny.van = i;
      }
      if (legtavolabb.tav < tavIJ) {
        legtavolabb.tav = tavIJ;
        legtavolabb.melyik = j;
      }
    }
    megfigyelesek[i].legtavolabb = legtavolabb;
    // No other sighting's partner changes while i's does, and i's only grows, so comparing its final one with the
    // current holder's moves the holder exactly when comparing at each of its improvements would.
    if (legtavolabb.tav > megfigyelesek[eredmeny.legtavolabbi].legtavolabb.tav) {
      eredmeny.legtavolabbi = i;
    }
  }
  return eredmeny;
}
