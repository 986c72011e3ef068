// Tests of the day, period and bird tallies and of the two selections made from them.
#include "szamlalas.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

namespace {

// With the centre at the origin and Ea fixed at 0 by megfigyeles, a sighting's distance is simply
// the absolute value of its No.
const KoordinataT Kozpont{0, 0};

MegfigyelesT megfigyeles(int nap, int No, int madar) { return MegfigyelesT{nap, {No, 0}, madar, {-1, 0}, 0}; }

// Counts one sighting of bird madar on day nap at the centre.
void szamlal(SzamlalokT& szamlalok, int nap, int madar, int H) {
  // A named copy is needed because the count writes the distance into the sighting it is given.
  MegfigyelesT m = megfigyeles(nap, 0, madar);
  megfigyelesSzamlalasa(szamlalok, m, 1, Kozpont, 10, H);
}

struct NyariEsetT {
  const char* nev;
  int nap;
  int No;
  int T;
  bool listazva;
};

// A sighting is listed when its day is within 151 to 242 and its distance is strictly below T: 9
// passes a threshold of 10, while 10 does not. For the same reason a threshold of 0 lists nothing,
// not even the centre.
TEST(MegfigyelesSzamlalasa, SummerNearCentre) {
  const NyariEsetT esetek[] = {
      {"DayBeforeSummer", 150, 0, 10, false},
      {"FirstSummerDay", 151, 0, 10, true},
      {"LastSummerDay", 242, 0, 10, true},
      {"DayAfterSummer", 243, 0, 10, false},
      {"JustInsideThreshold", 200, 9, 10, true},
      {"DistanceEqualToThreshold", 200, 10, 10, false},
      {"ZeroThreshold", 200, 0, 0, false},
      {"LowestThreshold", 200, 0, INT_MIN, false},
      {"DistancePastIntRange", 200, INT_MIN, INT_MAX, false},
      {"DayZero", 0, 0, 10, false},
  };
  for (const NyariEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    SzamlalokT szamlalok{};
    MegfigyelesT m = megfigyeles(eset.nap, eset.No, 1);
    // Number 4 differs from the list position 0, so the check below shows that the list stores
    // sighting numbers.
    megfigyelesSzamlalasa(szamlalok, m, 4, Kozpont, eset.T, 1);
    // The cast comes before the minus because negating INT_MIN as an int overflows. The distance
    // is expected on days outside summer too.
    EXPECT_EQ(m.kozponttolTavolsag, eset.No < 0 ? -static_cast<long long>(eset.No) : eset.No);
    ASSERT_EQ(szamlalok.nyariKozeliDb, eset.listazva ? 1 : 0);
    if (eset.listazva) {
      EXPECT_EQ(szamlalok.nyariKozeli[0], 4);
    }
  }
}

// Sighting 2 falls outside summer and sighting 3 is too far away, which leaves 1 and 4 without a
// gap between them.
TEST(MegfigyelesSzamlalasa, SummerListKeepsInputOrder) {
  SzamlalokT szamlalok{};
  const MegfigyelesT sorrend[] = {megfigyeles(160, 1, 1), megfigyeles(100, 0, 1), megfigyeles(240, 50, 1),
                                  megfigyeles(152, 2, 1)};
  for (int i = 1; i <= 4; ++i) {
    MegfigyelesT m = sorrend[i - 1];
    megfigyelesSzamlalasa(szamlalok, m, i, Kozpont, 10, 1);
  }
  ASSERT_EQ(szamlalok.nyariKozeliDb, 2);
  EXPECT_EQ(szamlalok.nyariKozeli[0], 1);
  EXPECT_EQ(szamlalok.nyariKozeli[1], 4);
}

struct IdoszakEsetT {
  const char* nev;
  int nap;
  int H;
  int elso; // first start day counted; none when elso > utolso
  int utolso;
};

// A period starting on day s covers s to s + H - 1, so a sighting counts for start days nap - H +
// 1 to nap, cut off at day 1. Day 365 with H = 3 gives 363 to 365; day 2 with H = 3 gives 1 to 2.
TEST(MegfigyelesSzamlalasa, PeriodTally) {
  // clang-format off
  const IdoszakEsetT esetek[] = {
      {"OneDayPeriod", 5, 1, 5, 5},
      {"YearEnd", 365, 3, 363, 365},
      {"StopsAtDayOne", 2, 3, 1, 2},
      {"WholeYear", 365, INT_MAX, 1, 365},
      {"ZeroLength", 100, 0, 1, 0},
      {"NegativeLength", 100, -5, 1, 0},
      {"LowestLength", 100, INT_MIN, 1, 0},
      {"DayZeroJoinsNoPeriod", 0, 10, 1, 0},
  };
  // clang-format on
  for (const IdoszakEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    SzamlalokT szamlalok{};
    szamlal(szamlalok, eset.nap, 1, eset.H);
    // The daily tally grows even when no period does, for day 0 and for lengths of 0 or less.
    EXPECT_EQ(szamlalok.napok[eset.nap], 1);
    // Starting at 0 also checks that slot 0, which is no start day, stays empty.
    for (int s = 0; s <= MaxNap; ++s) {
      EXPECT_EQ(szamlalok.napokDb[s], s >= eset.elso && s <= eset.utolso ? 1 : 0) << "start day " << s;
    }
  }
}

// Bird 0 is tallied like the others here; it is kulonbozoMadarak that leaves it out.
TEST(MegfigyelesSzamlalasa, BirdTallyIncludesBirdZero) {
  SzamlalokT szamlalok{};
  for (const int madar : {0, 100, 0, 5}) {
    szamlal(szamlalok, 1, madar, 1);
  }
  EXPECT_EQ(szamlalok.madarak[0], 2);
  EXPECT_EQ(szamlalok.madarak[5], 1);
  EXPECT_EQ(szamlalok.madarak[100], 1);
}

struct LegforgalmasabbEsetT {
  const char* nev;
  std::initializer_list<int> napok;
  int H;
  // Expected first day of the busiest period; 1 also when nothing was counted.
  int vart;
  int vege; // the period's last day; vart - 1 when it holds none
};

// Day 1 is the starting candidate, and a later day replaces it only with a sighting of its own and
// a strictly higher count. With days 10 and 20 and H = 30, days 1 and 10 both count 2, so day 1
// stays. In WorkedExample, day 150 counts 3 sightings over 150 to 152. The end is cut off at day
// 365: start 364 with H = 3 ends there, not at 366.
TEST(LegforgalmasabbIdoszak, TableOfCases) {
  // clang-format off
  const LegforgalmasabbEsetT esetek[] = {
      {"NoSightings", {}, 3, 1, 3},
      {"WorkedExample", {152, 152, 200, 201, 10, 242, 150}, 3, 150, 152},
      {"LaterDayOnlyTiesDayOne", {10, 20}, 30, 1, 30},
      {"LaterDayBeatsDayOne", {40, 45}, 10, 40, 49},
      {"DayTwoBeatsDayOne", {2}, 1, 2, 2},
      {"DayOneWinsWithoutSightingOfItsOwn", {2, 3}, 3, 1, 3},
      {"TieKeepsEarlierDay", {9, 5}, 1, 5, 5},
      {"StartDayNeedsSightingOfItsOwn", {365, 365, 100}, 3, 365, 365},
      {"PeriodEndsOnLastDay", {363, 363}, 3, 363, 365},
      {"PeriodStopsAtLastDay", {364, 364}, 3, 364, 365},
      {"PeriodStopsShortOfLastDay", {362, 362}, 3, 362, 364},
      {"LongestPeriodMeantFromDayOne", {1}, MaxH, 1, 100},
      {"LongestPeriodMeantNearYearEnd", {300, 300}, MaxH, 300, 365},
      {"WholeYearFromDayOne", {1}, MaxNap, 1, 365},
      {"LongestLength", {365, 365}, INT_MAX, 1, 365},
      {"NoPeriodsWhenLengthNotPositive", {40, 40, 45}, 0, 1, 0},
      {"LowestLength", {40}, INT_MIN, 1, 0},
      {"DayZeroIgnored", {0, 0, 0, 7}, 1, 7, 7},
  };
  // clang-format on
  for (const LegforgalmasabbEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    SzamlalokT szamlalok{};
    for (const int nap : eset.napok) {
      // The period tally depends on H, so the counting and the selection below must use the same
      // value.
      szamlal(szamlalok, nap, 1, eset.H);
    }
    EXPECT_EQ(legforgalmasabbIdoszak(szamlalok, eset.H), eset.vart);
    EXPECT_EQ(szamlalok.maxIdoszamKezdete, eset.vart);
    EXPECT_EQ(szamlalok.idoszakVege, eset.vege);
  }
}

// Results follow bird number, not order of sighting, and bird 7, seen twice, appears once.
TEST(KulonbozoMadarak, AscendingWithoutBirdZero) {
  SzamlalokT szamlalok{};
  for (const int madar : {7, 0, 3, 7, 100, 1}) {
    szamlal(szamlalok, 1, madar, 1);
  }
  kulonbozoMadarak(szamlalok);
  // A wrong count ends the test here, before list entries that were not filled are compared.
  ASSERT_EQ(szamlalok.feleDb, 4);
  EXPECT_EQ(szamlalok.madarakSzurt[0], 1);
  EXPECT_EQ(szamlalok.madarakSzurt[1], 3);
  EXPECT_EQ(szamlalok.madarakSzurt[2], 7);
  EXPECT_EQ(szamlalok.madarakSzurt[3], 100);
}

// The tallies carry over but the selected list does not: the second call finds 7 again from its
// earlier count and puts 3 before it. Appending to the old list would give three entries instead
// of two.
TEST(KulonbozoMadarak, SecondSelectionStartsOver) {
  SzamlalokT szamlalok{};
  szamlal(szamlalok, 1, 7, 1);
  kulonbozoMadarak(szamlalok);
  szamlal(szamlalok, 1, 3, 1);
  kulonbozoMadarak(szamlalok);
  ASSERT_EQ(szamlalok.feleDb, 2);
  EXPECT_EQ(szamlalok.madarakSzurt[0], 3);
  EXPECT_EQ(szamlalok.madarakSzurt[1], 7);
}

TEST(KulonbozoMadarak, NoneSeen) {
  SzamlalokT szamlalok{};
  kulonbozoMadarak(szamlalok);
  EXPECT_EQ(szamlalok.feleDb, 0);
}

} // namespace
