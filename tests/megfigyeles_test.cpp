// Tests of the distance measure and of the table sizes.
#include "megfigyeles.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <type_traits>

namespace {

struct TavEsetT {
  KoordinataT h1;
  KoordinataT h2;
  long long vart;
};

TEST(Tav, TableOfCasesBothWaysRound) {
  const TavEsetT esetek[] = {
      {{3, 7}, {3, 7}, 0},
      {{10, 5}, {13, 355}, 13},
      {{0, 10}, {0, 190}, 180},
      {{0, 0}, {0, 360}, 0},
      {{0, 10}, {0, 350}, 20},
      {{-5, 0}, {5, 0}, 10},
      // More than a turn apart: the east difference is reduced before the short way round is taken.
      {{0, 0}, {0, 400}, 40},
      {{0, -1000}, {0, 1000}, 160},
      // 2147483647 - (-2147483648) = 4294967295, which is 255 past a whole number of turns.
      {{INT_MIN, 0}, {INT_MAX, 0}, 4294967295LL},
      {{0, INT_MIN}, {0, INT_MAX}, 105},
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 4294967295LL + 105},
  };
  for (const TavEsetT& eset : esetek) {
    SCOPED_TRACE(testing::Message() << "(" << eset.h1.No << ", " << eset.h1.Ea << ") to (" << eset.h2.No << ", "
                                    << eset.h2.Ea << ")");
    EXPECT_EQ(tav(eset.h1, eset.h2), eset.vart);
    EXPECT_EQ(tav(eset.h2, eset.h1), eset.vart);
  }
}

struct TablaEsetT {
  const char* nev;
  std::size_t meret;
  std::size_t kell;
};

// A table one element short overflows only when it is full, and silently outside the sanitizer build.
TEST(Tablak, RoomForEveryElementInUse) {
  const TablaEsetT esetek[] = {
      {"SightingsIndexedFromOne", std::extent<MegfigyelesekTomb>::value, MaxN + 1},
      {"NearListFromZero", std::extent<KozeliTomb>::value, MaxN},
      {"BirdsIndexedFromZero", std::extent<MadarakTomb>::value, MaxM + 1},
      {"DaysIndexedFromZero", std::extent<NapTomb>::value, MaxNap + 1},
  };
  for (const TablaEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    EXPECT_GE(eset.meret, eset.kell);
  }
}

} // namespace
