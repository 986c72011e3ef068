// Tests of the pairwise scan: the first repeated sighting and the farthest pair with their tie-breaks.
#include "paronkent.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A row is filled by position, so the order of the fields matters: {7, 4, 5, 1} is day 7 at No 4
// and Ea 5, bird 1.
struct HelyT {
  int nap;
  int No;
  int Ea;
  int madar;
};

// Fills sightings 1..N as the run does, with partners left over from an earlier scan that this one must not keep.
int feltolt(MegfigyelesekTomb& megfigyelesek, std::initializer_list<HelyT> helyek) {
  // Sightings are numbered from 1, so N grows before each store and element 0 stays unfilled. The
  // left-over distance 1LL << 40 exceeds every distance in these tests, so a scan that failed to
  // replace it would show it as the farthest.
  int N = 0;
  for (const HelyT& hely : helyek) {
    ++N;
    megfigyelesek[N] = MegfigyelesT{hely.nap, {hely.No, hely.Ea}, hely.madar, {1LL << 40, 1}, 0};
  }
  return N;
}

struct ParEsetT {
  const char* nev;
  std::initializer_list<HelyT> helyek;
  // Number of the earlier sighting of the repeat, or 0 when there is none.
  int ismeteltSorszam;
  int legtavolabbi;
  // Number of the later sighting of the pair, read from the entry that legtavolabbi selects.
  int melyik;
};

// The expected distance adds the two coordinate differences: in NoRepeat, (0, 5) and (1, 0) are 6
// apart, which beats 5 and 1. In TieKeepsEarlierPartner, sightings 4 and 6 are both 9 from
// sighting 1, and 4 stays. AllAtOnePosition expects a pair even at distance 0.
TEST(ParosVizsgalat, TableOfCases) {
  // clang-format off
  const ParEsetT esetek[] = {
      {"NoRepeat", {{1, 0, 0, 1}, {2, 0, 5, 1}, {3, 1, 0, 1}}, 0, 2, 3},
      {"SamePositionOtherDay", {{1, 4, 4, 1}, {2, 4, 4, 1}}, 0, 1, 2},
      {"RepeatIgnoresBird", {{7, 4, 4, 1}, {7, 4, 4, 2}}, 1, 1, 2},
      {"RepeatNeedsBothCoordinates", {{7, 4, 4, 1}, {7, 4, 5, 1}, {7, 5, 4, 1}}, 0, 2, 3},
      {"RepeatNeedsTheSameEastNotOnlyTheSameMeridian", {{7, 4, 0, 1}, {7, 4, 360, 1}}, 0, 1, 2},
      {"FirstRepeatedSightingWins",
       {{1, 9, 9, 1}, {2, 8, 8, 1}, {3, 0, 0, 1}, {2, 8, 8, 1}, {1, 9, 9, 1}}, 1, 1, 3},
      {"LaterRepeatStillFound", {{1, 0, 0, 1}, {2, 5, 5, 1}, {3, 1, 1, 1}, {2, 5, 5, 2}}, 2, 1, 2},
      {"AllAtOnePosition", {{1, 3, 3, 1}, {2, 3, 3, 1}, {3, 3, 3, 1}}, 0, 1, 2},
      {"TieKeepsEarlierFirstSighting", {{1, 0, 0, 1}, {2, 0, 0, 1}, {3, 10, 0, 1}}, 0, 1, 3},
      {"TieKeepsEarlierPartner",
       {{1, 0, 0, 1}, {2, 1, 0, 1}, {3, 2, 0, 1}, {4, 9, 0, 1}, {5, 3, 0, 1}, {6, 9, 0, 1}}, 0, 1, 4},
      {"LaterSightingFarther", {{1, 0, 0, 1}, {2, 5, 0, 1}, {3, -10, 0, 1}}, 0, 2, 3},
      {"ShortWayRound", {{1, 0, 10, 1}, {2, 0, 350, 1}, {3, 30, 10, 1}}, 0, 2, 3},
  };
  // clang-format on
  for (const ParEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    MegfigyelesekTomb megfigyelesek{};
    const int N = feltolt(megfigyelesek, eset.helyek);
    const ParvizsgalatT parok = parosVizsgalat(megfigyelesek, N);
    EXPECT_EQ(parok.ismeteltSorszam, eset.ismeteltSorszam);
    EXPECT_EQ(parok.legtavolabbi, eset.legtavolabbi);
    // The scan leaves partners in the array itself, so this must be read after it.
    EXPECT_EQ(megfigyelesek[parok.legtavolabbi].legtavolabb.melyik, eset.melyik);
  }
}

// Only later sightings count as partners. Sighting 2 is 4 away from sighting 1, yet its expected
// distance is 3, to sighting 3.
TEST(ParosVizsgalat, EverySightingGetsItsFarthestLaterPartner) {
  MegfigyelesekTomb megfigyelesek{};
  const int N = feltolt(megfigyelesek, {{1, 0, 0, 1}, {1, 4, 0, 1}, {1, 1, 0, 1}, {1, 2, 0, 1}});
  parosVizsgalat(megfigyelesek, N);
  EXPECT_EQ(megfigyelesek[1].legtavolabb.tav, 4);
  EXPECT_EQ(megfigyelesek[1].legtavolabb.melyik, 2);
  EXPECT_EQ(megfigyelesek[2].legtavolabb.tav, 3);
  EXPECT_EQ(megfigyelesek[2].legtavolabb.melyik, 3);
  EXPECT_EQ(megfigyelesek[3].legtavolabb.tav, 1);
  EXPECT_EQ(megfigyelesek[3].legtavolabb.melyik, 4);
  // The last sighting has no later partner, and -1 must still replace the left-over distance.
  EXPECT_EQ(megfigyelesek[4].legtavolabb.tav, -1);
}

TEST(ParosVizsgalat, SingleSightingHasNoPair) {
  MegfigyelesekTomb megfigyelesek{};
  const int N = feltolt(megfigyelesek, {{5, 1, 1, 1}});
  const ParvizsgalatT parok = parosVizsgalat(megfigyelesek, N);
  EXPECT_EQ(parok.ismeteltSorszam, 0);
  EXPECT_EQ(parok.legtavolabbi, 0);
  EXPECT_EQ(megfigyelesek[1].legtavolabb.tav, -1);
}

// The No difference from the lowest to the highest int is 4294967295, which no int holds, so
// distances need long long. The pair 2 and 3 reaches only 2147483827.
TEST(ParosVizsgalat, FarApartIntPositions) {
  MegfigyelesekTomb megfigyelesek{};
  const int N = feltolt(megfigyelesek, {{1, -2147483647 - 1, 0, 1}, {1, 0, 0, 1}, {1, 2147483647, 180, 1}});
  const ParvizsgalatT parok = parosVizsgalat(megfigyelesek, N);
  EXPECT_EQ(parok.legtavolabbi, 1);
  EXPECT_EQ(megfigyelesek[1].legtavolabb.melyik, 3);
  EXPECT_EQ(megfigyelesek[1].legtavolabb.tav, 4294967295LL + 180);
}

} // namespace
