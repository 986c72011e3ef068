// Day, period and bird tallies kept while the sightings are read, and the selections made from them.
#ifndef FELADAT_SZAMLALAS_H
#define FELADAT_SZAMLALAS_H

#include "megfigyeles.h"

// The summer, first and last day: the days whose sightings near the centre are listed.
const int NyarEleje = 151;
const int NyarVege = 242;

struct SzamlalokT {
  NapTomb napok;          // sightings per day
  NapTomb napokDb;        // sightings in the H-day period starting on each day
  MadarakTomb madarak;    // sightings per bird
  KozeliTomb nyariKozeli; // indices of summer sightings near the centre, in input order
  int nyariKozeliDb;
  int maxIdoszamKezdete;
  int idoszakVege;          // the busiest period's last day within the year; maxIdoszamKezdete - 1 when H <= 0
  MadarakTomb madarakSzurt; // distinct birds, ascending
  int feleDb;
};

// Counts sighting i, given as m with nap in 0..MaxNap and madar in 0..MaxM, in its day, in every period start from
// max(1, nap - H + 1) to nap (none when H <= 0 or nap is 0) and in its bird; sets m.kozponttolTavolsag, and lists i as
// a summer sighting near the centre when nap is NyarEleje..NyarVege and that distance is strictly below T.
void megfigyelesSzamlalasa(SzamlalokT& szamlalok, MegfigyelesT& m, int i, KoordinataT kozpont, int T, int H);

// Sets and returns maxIdoszamKezdete: day 1, unless a later day that has a sighting of its own holds a strictly
// greater period count; the earliest such day with the greatest count wins. Sets idoszakVege to the last day that
// the period tally counted for that start: min(maxIdoszamKezdete + H - 1, MaxNap), or none when H <= 0.
int legforgalmasabbIdoszak(SzamlalokT& szamlalok, int H);

// Lists the birds 1..MaxM seen at least once in madarakSzurt, ascending, with feleDb as the count; bird 0 never shows.
void kulonbozoMadarak(SzamlalokT& szamlalok);

#endif
