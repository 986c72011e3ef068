// The scan over all pairs of sightings: the first repeated sighting and the farthest pair.
#ifndef FELADAT_PARONKENT_H
#define FELADAT_PARONKENT_H

#include "megfigyeles.h"

struct ParvizsgalatT {
  int van;          // first sighting repeated later in day and position; 0 when none is
  int legtavolabbi; // sighting whose farthest later partner is farthest of all
};

// Marks sighting m as having no later partner yet (legtavolabb.tav = -1); legtavolabb.melyik is left alone.
void legtavolabbTorlese(MegfigyelesT& m);

// Scans every pair i < j of sightings 1..N once, each reset before. Sets each i < N's legtavolabb to its farthest
// later partner (the smallest j on a tie); sighting N keeps tav = -1. Returns the smallest i that a later sighting
// repeats in nap, No and Ea (birds are ignored), or 0, and the smallest i whose partner distance is greatest, or 1
// when N < 2 and there is no pair.
ParvizsgalatT parosVizsgalat(MegfigyelesekTomb& megfigyelesek, int N);

#endif
