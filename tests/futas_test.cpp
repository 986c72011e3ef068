// Tests of a whole run in one process: what it leaves unread and how it answers a failing input or report stream.
#include "futas.h"

#include "tesztpufferek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const Pelda = "7 10 3 47 19 152 47 20 5 152 47 20 7 200 50 350 5 201 40 10 9 10 47 19 5 242 47 15 3 "
                          "150 47 19 3";
const char* const PeldaJelentes = "#\n47 20\n#\n3 1 2 6\n#\n150\n#\n47 20 50 350\n#\n4 3 5 7 9\n";

struct IrasiHibaEsetT {
  const char* nev;
  std::streamsize elfogad;
  int hibaKod;
  int elotte; // errno when the run starts
  int jelentettKod;
};

TEST(Futtat, FailedReportIsNotSuccess) {
  const IrasiHibaEsetT esetek[] = {
      {"FirstLineFails", 0, ENOSPC, 0, ENOSPC},
      {"FailsMidReport", 10, EPIPE, 0, EPIPE},
      {"FailsWithoutSystemError", 4, 0, 0, EIO},
      // A stale errno is no reason for a failure that sets none.
      {"StaleErrnoFromBeforeTheRun", 0, 0, ENOENT, EIO},
  };
  for (const IrasiHibaEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    std::istringstream be(Pelda);
    HibasKimenetT puffer(eset.elfogad, eset.hibaKod);
    std::ostream ki(&puffer);
    std::ostringstream hiba;
    FutasT futas;
    errno = eset.elotte;
    EXPECT_EQ(futtat(*be.rdbuf(), "-", ki, hiba, futas), 2);
    EXPECT_EQ(hiba.str(), std::string("feladat: write error: ") + std::strerror(eset.jelentettKod) + "\n");
  }
}

struct OlvasasiHibaEsetT {
  const char* nev;
  std::string eleje; // what is read before the failure
  int hibaKod;
  std::string jelentes; // what is written before it
};

TEST(Futtat, ReadErrorIsNotBadData) {
  const OlvasasiHibaEsetT esetek[] = {
      {"AtTheStart", "", EISDIR, ""},
      {"InsideAToken", "7 10 3 4", EIO, ""},
      {"AfterTheHeader", "7 10 3 47 19 ", EBADF, ""},
      // Looking past the last sighting for more data comes after the report.
      {"AfterTheLastSighting", std::string(Pelda) + " ", EIO, PeldaJelentes},
  };
  for (const OlvasasiHibaEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    HibasBemenetT puffer(eset.eleje, eset.hibaKod);
    std::ostringstream ki;
    std::ostringstream hiba;
    FutasT futas;
    EXPECT_EQ(futtat(puffer, "odd\nname", ki, hiba, futas), 2);
    EXPECT_EQ(ki.str(), eset.jelentes);
    EXPECT_EQ(hiba.str(), std::string("feladat: 'odd\\x0aname': read error: ") + std::strerror(eset.hibaKod) + "\n");
  }
}

TEST(Futtat, DataAfterTheLastSightingIsWarnedOfAndNotRead) {
  std::istringstream be(std::string(Pelda) + "\n  8 not read");
  std::ostringstream ki;
  std::ostringstream hiba;
  FutasT futas;
  EXPECT_EQ(futtat(*be.rdbuf(), "-", ki, hiba, futas), 0);
  EXPECT_EQ(ki.str(), PeldaJelentes);
  EXPECT_EQ(hiba.str(), "feladat: -:2:3: warning: data after the last sighting is ignored (the header says N = 7)\n");
  std::string maradek;
  std::getline(be, maradek);
  EXPECT_EQ(maradek, "8 not read");
}

// The warning comes after the report: a failed report is told instead, and its reader looks no further.
TEST(Futtat, FailedReportIsToldBeforeData) {
  std::istringstream be(std::string(Pelda) + " 8");
  HibasKimenetT puffer(0, ENOSPC);
  std::ostream ki(&puffer);
  std::ostringstream hiba;
  FutasT futas;
  EXPECT_EQ(futtat(*be.rdbuf(), "-", ki, hiba, futas), 2);
  EXPECT_EQ(hiba.str(), std::string("feladat: write error: ") + std::strerror(ENOSPC) + "\n");
}

TEST(Futtat, RefusalNamesTheValueAndWritesNoReport) {
  const char* const nevek[] = {"number of sightings",
                               "distance threshold",
                               "period length",
                               "north coordinate of the centre",
                               "east coordinate of the centre",
                               "day of sighting 1",
                               "north coordinate of sighting 1",
                               "east coordinate of sighting 1",
                               "bird of sighting 1",
                               "day of sighting 2",
                               "north coordinate of sighting 2",
                               "east coordinate of sighting 2",
                               "bird of sighting 2"};
  const int db = static_cast<int>(sizeof nevek / sizeof nevek[0]);
  for (int rossz = 0; rossz < db; ++rossz) {
    SCOPED_TRACE(nevek[rossz]);
    // Two sightings of one-character values, "2 1 1 ...", with value number rossz made "x".
    std::string bemenet;
    for (int k = 0; k < db; ++k) {
      bemenet += k == rossz ? "x" : k == 0 ? "2" : "1";
      bemenet += ' ';
    }
    std::istringstream be(bemenet);
    std::ostringstream ki;
    std::ostringstream hiba;
    FutasT futas;
    EXPECT_EQ(futtat(*be.rdbuf(), "-", ki, hiba, futas), 1);
    EXPECT_EQ(ki.str(), "");
    EXPECT_EQ(hiba.str(), "feladat: -:1:" + std::to_string(2 * rossz + 1) + ": " + nevek[rossz] +
                              " is \"x\", expected a decimal integer\n");
  }
}

// The record holds the results the report was written from, the farthest pair by the numbers of its sightings.
TEST(Futtat, RecordHoldsWhatTheReportShows) {
  std::istringstream be(Pelda);
  std::ostringstream ki;
  std::ostringstream hiba;
  FutasT futas;
  ASSERT_EQ(futtat(*be.rdbuf(), "-", ki, hiba, futas), 0);
  EXPECT_EQ(ki.str(), PeldaJelentes);
  EXPECT_EQ(futas.N, 7);
  EXPECT_EQ(futas.T, 10);
  EXPECT_EQ(futas.H, 3);
  EXPECT_EQ(futas.kozpont.No, 47);
  EXPECT_EQ(futas.kozpont.Ea, 19);
  EXPECT_EQ(futas.megfigyelesek[7].nap, 150);
  EXPECT_EQ(futas.megfigyelesek[3].kozponttolTavolsag, 32);
  EXPECT_EQ(futas.parok.ismeteltSorszam, 1);
  EXPECT_EQ(futas.parok.legtavolabbi, 1);
  EXPECT_EQ(futas.megfigyelesek[1].legtavolabb.melyik, 3);
  EXPECT_EQ(futas.szamlalok.napok[152], 2);
  EXPECT_EQ(futas.szamlalok.napokDb[150], 3);
  EXPECT_EQ(futas.szamlalok.maxIdoszamKezdete, 150);
  EXPECT_EQ(std::vector<int>(futas.szamlalok.nyariKozeli, futas.szamlalok.nyariKozeli + futas.szamlalok.nyariKozeliDb),
            (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(std::vector<int>(futas.szamlalok.madarakSzurt, futas.szamlalok.madarakSzurt + futas.szamlalok.feleDb),
            (std::vector<int>{3, 5, 7, 9}));
  EXPECT_EQ(futas.hely.sor, 0);
  // Each of the five answers takes SzakaszSorai lines of the report.
  const std::string jelentes = ki.str();
  EXPECT_EQ(std::count(jelentes.begin(), jelentes.end(), '\n'), 5 * SzakaszSorai);
}

// The answers are in the record before the report's first line is written, so a report that cannot be written at
// all leaves the record whole.
TEST(Futtat, RecordIsWholeThoughNoLineOfTheReportGetsOut) {
  std::istringstream be(Pelda);
  HibasKimenetT puffer(0, ENOSPC);
  std::ostream ki(&puffer);
  std::ostringstream hiba;
  FutasT futas;
  ASSERT_EQ(futtat(*be.rdbuf(), "-", ki, hiba, futas), 2);
  EXPECT_EQ(futas.parok.ismeteltSorszam, 1);
  EXPECT_EQ(futas.parok.legtavolabbi, 1);
  EXPECT_EQ(futas.megfigyelesek[1].legtavolabb.melyik, 3);
  EXPECT_EQ(futas.szamlalok.maxIdoszamKezdete, 150);
  EXPECT_EQ(futas.szamlalok.idoszakVege, 152);
  EXPECT_EQ(std::vector<int>(futas.szamlalok.madarakSzurt, futas.szamlalok.madarakSzurt + futas.szamlalok.feleDb),
            (std::vector<int>{3, 5, 7, 9}));
}

// A record used before holds nothing of its earlier run.
TEST(Futtat, RecordStartsAfresh) {
  FutasT futas;
  std::ostringstream ki;
  std::ostringstream hiba;
  std::istringstream elso(Pelda);
  futtat(*elso.rdbuf(), "-", ki, hiba, futas);
  std::istringstream masodik("1 5 1 0 0 10 0 0 1 x");
  ASSERT_EQ(futtat(*masodik.rdbuf(), "-", ki, hiba, futas), 0);
  EXPECT_EQ(futas.szamlalok.napok[152], 0);
  EXPECT_EQ(futas.szamlalok.napokDb[150], 0);
  EXPECT_EQ(futas.szamlalok.madarak[5], 0);
  EXPECT_EQ(futas.szamlalok.nyariKozeliDb, 0);
  EXPECT_EQ(futas.szamlalok.feleDb, 1);
  EXPECT_EQ(futas.parok.ismeteltSorszam, 0);
  EXPECT_EQ(futas.parok.legtavolabbi, 0);
  EXPECT_EQ(futas.hely.sor, 1);
  std::istringstream harmadik("x");
  futtat(*harmadik.rdbuf(), "-", ki, hiba, futas);
  EXPECT_EQ(futas.N, 0);
  EXPECT_EQ(futas.szamlalok.napok[10], 0);
}

struct HelyEsetT {
  const char* nev;
  std::string bemenet;
  long long sor;
  long long oszlop;
  long long eltolas;
  long long hossz;
  const char* kodolas = nullptr;
};

// A message's place is also kept as a byte offset into the input, which a line and a column give only when every
// line ends in LF: a lone CR separates values but ends no line.
TEST(Futtat, RecordKeepsThePlaceItsMessageNames) {
  const std::string hosszu(40, 'y');
  const HelyEsetT esetek[] = {
      {"LoneCr", "1 10 3 47 19\r152 47 x 5\r", 1, 21, 20, 1},
      {"LaterLine", "1 10 3 47 19\n152 47 -x 5", 2, 8, 20, 2},
      {"Utf8MarkTakesNoColumn",
       "\xef\xbb\xbf"
       "1 x",
       1, 3, 5, 1},
      {"BrokenMarkOpensTheToken", "\xef\xbbx", 1, 1, 0, 3},
      {"Utf16",
       "\xff\xfe"
       "1",
       1, 1, 0, 2, "utf-16le"},
      {"Utf16BigEndian",
       "\xfe\xff"
       "\0001",
       1, 1, 0, 2, "utf-16be"},
      {"EndOfInput", "1 10 3 47 19\n", 2, 1, 13, 0},
      {"LongTokenAsFarAsLookedAt", "1 " + hosszu, 1, 3, 2, 33},
      {"Warning", "0 1 1 0 0\n  end", 2, 3, 12, 1},
      {"NoMessage", "0 1 1 0 0", 0, 0, 0, 0},
  };
  for (const HelyEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    std::istringstream be(eset.bemenet);
    std::ostringstream ki;
    std::ostringstream hiba;
    FutasT futas;
    futtat(*be.rdbuf(), "-", ki, hiba, futas);
    EXPECT_EQ(futas.hely.sor, eset.sor);
    EXPECT_EQ(futas.hely.oszlop, eset.oszlop);
    EXPECT_EQ(futas.hely.eltolas, eset.eltolas);
    EXPECT_EQ(futas.helyHossz, eset.hossz);
    EXPECT_STREQ(futas.kodolas, eset.kodolas);
    if (eset.sor > 0) {
      EXPECT_EQ(hiba.str().find("feladat: -:" + std::to_string(eset.sor) + ':' + std::to_string(eset.oszlop) + ": "),
                0U);
    }
  }
}

} // namespace
