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
    for (int j = i + 1; j <= N; ++j) {
      if (eredmeny.van == 0 && ismetles(megfigyelesek[i], megfigyelesek[j])) {
        eredmeny.van = i;
      }
      const long long tavIJ = tav(megfigyelesek[i].koordinata, megfigyelesek[j].koordinata);
      LegtavolabbT& legtavolabb = megfigyelesek[i].legtavolabb;
      if (legtavolabb.tav < tavIJ) {
        legtavolabb.tav = tavIJ;
        legtavolabb.melyik = j;
        if (legtavolabb.tav > megfigyelesek[eredmeny.legtavolabbi].legtavolabb.tav) {
          eredmeny.legtavolabbi = i;
        }
      }
    }
  }
  return eredmeny;
}
