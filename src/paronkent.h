// The scan over all pairs of sightings: the first repeated sighting and the farthest pair.
#ifndef FELADAT_PARONKENT_H
#define FELADAT_PARONKENT_H

#include "megfigyeles.h"

// Sighting indices, each 0 when there is none.
struct ParvizsgalatT {
  int ismeteltSorszam; // first sighting that a later one repeats in day and position
  int legtavolabbi;    // sighting whose farthest later partner is farthest of all
};

// Scans every pair i < j of sightings 1..N once. Sets each sighting's legtavolabb: for i < N its farthest later
// partner (the smallest j on a tie), for N tav = -1. Returns the smallest i that a later sighting repeats in nap, No
// and Ea (birds are ignored), and the smallest i whose partner distance is greatest; 0 for either when there is none,
// as with N < 2 for the pair.
ParvizsgalatT parosVizsgalat(MegfigyelesekTomb& megfigyelesek, int N);

#endif
