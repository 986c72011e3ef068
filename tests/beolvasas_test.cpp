// Tests of token reading: what counts as an integer, the allowed ranges, and where a refusal points.
#include "beolvasas.h"

#include "tesztpufferek.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// A reader over a fixed input given a byte at a time, with the refusals it writes. The buffer shows nothing ahead,
// so what it has given is exactly what the reader took.
struct OlvasasT {
  // The reader starts from garbage, as on the stack, so that whatever it leaves unset shows.
  explicit OlvasasT(const std::string& bemenet, const char* nev = "-") : be(bemenet) {
    std::memset(&olvaso, 0xaa, sizeof olvaso);
    olvasoKezdete(olvaso, be, nev, hiba);
  }
  CseppenkentT be;
  std::ostringstream hiba;
  OlvasoT olvaso;
};

struct OlvasasEsetT {
  const char* nev;
  std::string bemenet;
  int also;
  int felso;
  int vart;            // the value read, when hibaSor is empty
  std::string hibaSor; // the refusal, without its newline
};

TEST(ErtekOlvasasa, TableOfCases) {
  const std::string h = "feladat: -:";
  const OlvasasEsetT esetek[] = {
      {"Plain", "42", 0, 365, 42, ""},
      {"PlusSign", "+5", 0, 365, 5, ""},
      {"NegativeZero", "-0", 0, 365, 0, ""},
      {"LeadingZeros", "007", 0, 365, 7, ""},
      {"ManyLeadingZeros", "00000000000000000000000000000000000000001", 0, 365, 1, ""},
      {"EveryWhitespace", " \t\r\n\v\f12", 0, 365, 12, ""},
      {"IntMin", "-2147483648", INT_MIN, INT_MAX, INT_MIN, ""},
      {"IntMax", "2147483647", INT_MIN, INT_MAX, INT_MAX, ""},
      {"RangeEnds", "365", 0, 365, 365, ""},
      {"PastIntMax", "2147483648", INT_MIN, INT_MAX, 0,
       h + "1:1: day of sighting 3 is 2147483648, expected -2147483648 to 2147483647"},
      {"PastIntMin", "-2147483649", INT_MIN, INT_MAX, 0,
       h + "1:1: day of sighting 3 is -2147483649, expected -2147483648 to 2147483647"},
      // The magnitude is capped just past the int range: the digit after it must not be dropped.
      {"IntMinThenAnotherDigit", "-21474836480", INT_MIN, INT_MAX, 0,
       h + "1:1: day of sighting 3 is -21474836480, expected -2147483648 to 2147483647"},
      {"HugeNumberQuotedInPart", "1234567890123456789012345678901234567890", INT_MIN, INT_MAX, 0,
       h + "1:1: day of sighting 3 is 12345678901234567890123456789012..., expected -2147483648 to 2147483647"},
      {"BelowRange", "-1", 0, 365, 0, h + "1:1: day of sighting 3 is -1, expected 0 to 365"},
      {"AboveRange", "366", 0, 365, 0, h + "1:1: day of sighting 3 is 366, expected 0 to 365"},
      {"Suffix", "5abc", 0, 365, 0, h + "1:1: day of sighting 3 is \"5abc\", expected a decimal integer"},
      {"Decimal", "1.5", 0, 365, 0, h + "1:1: day of sighting 3 is \"1.5\", expected a decimal integer"},
      {"Hex", "0x10", 0, 365, 0, h + "1:1: day of sighting 3 is \"0x10\", expected a decimal integer"},
      {"TwoSigns", "+-5", 0, 365, 0, h + "1:1: day of sighting 3 is \"+-5\", expected a decimal integer"},
      {"LoneSign", "-", 0, 365, 0, h + "1:1: day of sighting 3 is \"-\", expected a decimal integer"},
      {"SignAfterDigits", "5-", 0, 365, 0, h + "1:1: day of sighting 3 is \"5-\", expected a decimal integer"},
      // The bytes just outside '0' to '9', and a first byte that is not a sign.
      {"SlashIsNoDigit", "1/", 0, 365, 0, h + "1:1: day of sighting 3 is \"1/\", expected a decimal integer"},
      {"ColonIsNoDigit", "1:", 0, 365, 0, h + "1:1: day of sighting 3 is \"1:\", expected a decimal integer"},
      {"LetterBeforeDigits", "a5", 0, 365, 0, h + "1:1: day of sighting 3 is \"a5\", expected a decimal integer"},
      {"UnprintableBytes", std::string("\x01\"\\\xff\0x", 6), 0, 365, 0,
       h + "1:1: day of sighting 3 is \"\\x01\\x22\\x5c\\xff\\x00x\", expected a decimal integer"},
      // '!' and '~' end the printable range that is quoted as it is; DEL, 0x7f, lies past it.
      {"PrintableEdges", "!~\x7f", 0, 365, 0, h + "1:1: day of sighting 3 is \"!~\\x7f\", expected a decimal integer"},
      {"Empty", "", 0, 365, 0, h + "1:1: day of sighting 3 is missing: the input ends"},
      {"WhitespaceOnly", "  \n  ", 0, 365, 0, h + "2:3: day of sighting 3 is missing: the input ends"},
      {"PositionAfterLines", "\n\n  \t7x", 0, 365, 0,
       h + "3:4: day of sighting 3 is \"7x\", expected a decimal integer"},
      {"CrlfLines", "\r\n\r\nx", 0, 365, 0, h + "3:1: day of sighting 3 is \"x\", expected a decimal integer"},
      {"LoneCrStaysOnLine", "\r\rx", 0, 365, 0, h + "1:3: day of sighting 3 is \"x\", expected a decimal integer"},
      {"PaddedValueShownPlain", "-000000000000000000000000000000000000000366", 0, 365, 0,
       h + "1:1: day of sighting 3 is -366, expected 0 to 365"},
      {"PaddedHugeValueShownInPart",
       "0000000000"
       "1234567890123456789012345678901234567890",
       INT_MIN, INT_MAX, 0,
       h + "1:1: day of sighting 3 is 12345678901234567890123456789012..., expected -2147483648 to 2147483647"},
      {"NegativeZeroShownAsZero", "-00", 1, 365, 0, h + "1:1: day of sighting 3 is 0, expected 1 to 365"},
      {"LongTokenQuotedInPart", std::string(33, 'x'), 0, 365, 0,
       h + "1:1: day of sighting 3 is \"" + std::string(32, 'x') + "...\", expected a decimal integer"},
      // Past the quoted part the token is no longer kept, but what follows still decides what is wrong with it.
      {"LongNumberThenLetter", std::string(40, '1') + "x", 0, 365, 0,
       h + "1:1: day of sighting 3 is \"" + std::string(32, '1') + "...\", expected a decimal integer"},
      {"TokenOfQuotedLength", std::string(32, 'x'), 0, 365, 0,
       h + "1:1: day of sighting 3 is \"" + std::string(32, 'x') + "\", expected a decimal integer"},
      {"BackspaceIsNoWhiteSpace",
       "\x08"
       "5",
       0, 365, 0, h + "1:1: day of sighting 3 is \"\\x085\", expected a decimal integer"},
      {"ShiftOutIsNoWhiteSpace", "5\x0e", 0, 365, 0,
       h + "1:1: day of sighting 3 is \"5\\x0e\", expected a decimal integer"},
      {"LaterTokenQuotedWithItsZeros", " 00x", 0, 365, 0,
       h + "1:2: day of sighting 3 is \"00x\", expected a decimal integer"},
      // A value shows 32 significant digits at the most, and "..." only when it has more.
      {"ThirtyOneDigitsShownWhole", "1234567890123456789012345678901", 0, 365, 0,
       h + "1:1: day of sighting 3 is 1234567890123456789012345678901, expected 0 to 365"},
      {"ThirtyTwoDigitsShownWhole", "12345678901234567890123456789012", 0, 365, 0,
       h + "1:1: day of sighting 3 is 12345678901234567890123456789012, expected 0 to 365"},
      {"ThirtyThreeDigitsShownInPart", "-123456789012345678901234567890123", 0, 365, 0,
       h + "1:1: day of sighting 3 is -12345678901234567890123456789012..., expected 0 to 365"},
      {"BrokenByteOrderMarkAtTheEnd", "\xef", 0, 365, 0,
       h + "1:1: day of sighting 3 is \"\\xef\", expected a decimal integer"},
      {"ByteOrderMarkSkipped",
       "\xef\xbb\xbf"
       "12",
       0, 365, 12, ""},
      {"ByteOrderMarkCountsNoColumn", "\xef\xbb\xbf x", 0, 365, 0,
       h + "1:2: day of sighting 3 is \"x\", expected a decimal integer"},
      {"BrokenByteOrderMarkOpensToken",
       "\xef\xbb"
       "5 6",
       0, 365, 0, h + "1:1: day of sighting 3 is \"\\xef\\xbb5\", expected a decimal integer"},
      {"BrokenByteOrderMarkAlone", "\xef 5", 0, 365, 0,
       h + "1:1: day of sighting 3 is \"\\xef\", expected a decimal integer"},
      {"ByteOrderMarkOnlyAtTheStart",
       " \xef\xbb\xbf"
       "5",
       0, 365, 0, h + "1:2: day of sighting 3 is \"\\xef\\xbb\\xbf5\", expected a decimal integer"},
      // The mark ends where its bytes do, even at a byte that ends a C string.
      {"ByteOrderMarkThenNul",
       std::string("\xef\xbb\xbf\0"
                   "5",
                   5),
       0, 365, 0, h + "1:1: day of sighting 3 is \"\\x005\", expected a decimal integer"},
      {"ByteOrderMarkThenNothing", "\xef\xbb\xbf", 0, 365, 0, h + "1:1: day of sighting 3 is missing: the input ends"},
  };
  for (const OlvasasEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    OlvasasT olvasas(eset.bemenet);
    int ertek = -7;
    const bool sikerult = ertekOlvasasa(olvasas.olvaso, "day", 3, eset.also, eset.felso, ertek);
    if (eset.hibaSor.empty()) {
      EXPECT_TRUE(sikerult);
      EXPECT_EQ(ertek, eset.vart);
      EXPECT_EQ(olvasas.hiba.str(), "");
    } else {
      EXPECT_FALSE(sikerult);
      EXPECT_EQ(ertek, -7);
      EXPECT_EQ(olvasas.hiba.str(), eset.hibaSor + "\n");
    }
  }
}

// The place a refusal names is kept too, as line, column, byte offset and the bytes looked at; until then none is.
TEST(ErtekOlvasasa, LaterTokenPosition) {
  OlvasasT olvasas("12  34\n 5x");
  int ertek = 0;
  ASSERT_TRUE(ertekOlvasasa(olvasas.olvaso, "day", 1, 0, 365, ertek));
  EXPECT_EQ(ertek, 12);
  ASSERT_TRUE(ertekOlvasasa(olvasas.olvaso, "day", 2, 0, 365, ertek));
  EXPECT_EQ(ertek, 34);
  EXPECT_EQ(olvasas.olvaso.jelzettHely.sor, 0);
  EXPECT_EQ(olvasas.olvaso.jelzettHossz, 0);
  EXPECT_EQ(olvasas.olvaso.elutasitottKodolas, nullptr);
  EXPECT_FALSE(ertekOlvasasa(olvasas.olvaso, "bird", 2, 0, 100, ertek));
  EXPECT_EQ(olvasas.hiba.str(), "feladat: -:2:2: bird of sighting 2 is \"5x\", expected a decimal integer\n");
  EXPECT_EQ(olvasas.olvaso.jelzettHely.sor, 2);
  EXPECT_EQ(olvasas.olvaso.jelzettHely.oszlop, 2);
  EXPECT_EQ(olvasas.olvaso.jelzettHely.eltolas, 8);
  EXPECT_EQ(olvasas.olvaso.jelzettHossz, 2);
  EXPECT_EQ(olvasas.olvaso.elutasitottKodolas, nullptr);
}

TEST(ErtekOlvasasa, HeaderValueHasNoSightingNumber) {
  OlvasasT olvasas("-3");
  int ertek = 0;
  EXPECT_FALSE(ertekOlvasasa(olvasas.olvaso, "number of sightings", 0, 0, 100, ertek));
  EXPECT_EQ(olvasas.hiba.str(), "feladat: -:1:1: number of sightings is -3, expected 0 to 100\n");
}

TEST(ErtekOlvasasa, RefusalNamesTheInputSafely) {
  OlvasasT olvasas("x", "a\tb");
  int ertek = 0;
  EXPECT_FALSE(ertekOlvasasa(olvasas.olvaso, "bird", 2, 0, 100, ertek));
  EXPECT_EQ(olvasas.hiba.str(), "feladat: 'a\\x09b':1:1: bird of sighting 2 is \"x\", expected a decimal integer\n");
}

// A token that is no integer is taken as far as its quoted part, and the byte after that only looked at, where
// reading goes on.
TEST(ErtekOlvasasa, LongBadTokenIsReadNoFurther) {
  OlvasasT olvasas(std::string(40, 'x') + " 7");
  int ertek = 0;
  EXPECT_FALSE(ertekOlvasasa(olvasas.olvaso, "day", 1, 0, 365, ertek));
  EXPECT_EQ(olvasas.be.maradek(), std::string(8, 'x') + " 7");
  EXPECT_FALSE(ertekOlvasasa(olvasas.olvaso, "day", 2, 0, 365, ertek));
  EXPECT_EQ(olvasas.hiba.str().substr(olvasas.hiba.str().find('\n') + 1),
            "feladat: -:1:33: day of sighting 2 is \"xxxxxxxx\", expected a decimal integer\n");
}

TEST(ErtekOlvasasa, ReadingGoesOnAfterARefusal) {
  OlvasasT olvasas("\xef 5");
  int ertek = 0;
  EXPECT_FALSE(ertekOlvasasa(olvasas.olvaso, "day", 1, 0, 365, ertek));
  ASSERT_TRUE(ertekOlvasasa(olvasas.olvaso, "day", 2, 0, 365, ertek));
  EXPECT_EQ(ertek, 5);
}

// Gives eleje, then the byte c without end, as a device of zeros does.
class VegtelenT : public std::streambuf {
public:
  VegtelenT(const std::string& eleje, char c) : eleje_(eleje) {
    std::memset(tobbi_, c, sizeof tobbi_);
    setg(eleje_.data(), eleje_.data(), eleje_.data() + eleje_.size());
  }

protected:
  int_type underflow() override {
    setg(tobbi_, tobbi_, tobbi_ + sizeof tobbi_);
    return traits_type::to_int_type(tobbi_[0]);
  }

private:
  std::string eleje_;
  char tobbi_[4096];
};

TEST(ErtekOlvasasa, EndlessTokenIsRefused) {
  std::string nulok;
  for (int k = 0; k < 32; ++k) {
    nulok += "\\x00";
  }
  const struct {
    std::string eleje;
    char c;
    int oszlop;
    std::string idezet;
  } esetek[] = {
      {"", '\0', 1, nulok + "..."},
      {" -12", 'x', 2, "-12" + std::string(29, 'x') + "..."},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.idezet);
    VegtelenT be(eset.eleje, eset.c);
    std::ostringstream hiba;
    OlvasoT olvaso;
    olvasoKezdete(olvaso, be, "-", hiba);
    int ertek = 0;
    EXPECT_FALSE(ertekOlvasasa(olvaso, "day", 1, 0, 365, ertek));
    EXPECT_EQ(hiba.str(), "feladat: -:1:" + std::to_string(eset.oszlop) + ": day of sighting 1 is \"" + eset.idezet +
                              "\", expected a decimal integer\n");
  }
}

// The reader looks at the byte that ends a token without taking it, and takes a byte-order mark that arrives a byte
// at a time.
TEST(ErtekOlvasasa, TakesNothingPastTheToken) {
  const struct {
    const char* nev;
    std::string bemenet;
    int vart;
    std::string maradek;
  } esetek[] = {
      {"Integer", "1 -3  rest", 1, " -3  rest"},
      {"IntegerAtLineEnd", "  42\nrest", 42, "\nrest"},
      {"IntegerAtTheEnd", "7", 7, ""},
      {"ByteOrderMarkByteByByte",
       "\xef\xbb\xbf"
       "12 rest",
       12, " rest"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    OlvasasT olvasas(eset.bemenet);
    int ertek = 0;
    ASSERT_TRUE(ertekOlvasasa(olvasas.olvaso, "day", 1, INT_MIN, INT_MAX, ertek));
    EXPECT_EQ(ertek, eset.vart);
    EXPECT_EQ(olvasas.be.maradek(), eset.maradek);
  }
}

TEST(ErtekOlvasasa, BrokenByteOrderMarkByteByByte) {
  OlvasasT olvasas("\xef\xbb"
                   "5 6");
  int ertek = 0;
  EXPECT_FALSE(ertekOlvasasa(olvasas.olvaso, "day", 1, 0, 365, ertek));
  EXPECT_EQ(olvasas.hiba.str(), "feladat: -:1:1: day of sighting 1 is \"\\xef\\xbb5\", expected a decimal integer\n");
  ASSERT_TRUE(ertekOlvasasa(olvasas.olvaso, "day", 2, 0, 365, ertek));
  EXPECT_EQ(ertek, 6);
}

// Text saved as UTF-16 is refused at its byte-order mark, in either byte order, with what to do about it; a first
// byte that only begins such a mark opens the first token.
TEST(OlvasoKezdete, Utf16ByteOrderMark) {
  const std::string utf16 = "feladat: -:1:1: the input is UTF-16 text; write it as ASCII or UTF-8\n";
  const struct {
    const char* nev;
    std::string bemenet;
    bool olvashato;
    std::string hiba; // after reading one value, when olvashato
  } esetek[] = {
      {"LittleEndian",
       std::string("\xff\xfe"
                   "7\0 \0",
                   6),
       false, utf16},
      {"BigEndian",
       std::string("\xfe\xff\0"
                   "7",
                   4),
       false, utf16},
      {"MarkAlone", "\xff\xfe", false, utf16},
      {"BrokenMarkOpensToken",
       "\xff"
       "7 5",
       true, "feladat: -:1:1: day of sighting 1 is \"\\xff7\", expected a decimal integer\n"},
      {"OtherByteOrderBroken", "\xfe\xfe", true,
       "feladat: -:1:1: day of sighting 1 is \"\\xfe\\xfe\", expected a decimal integer\n"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    CseppenkentT be(eset.bemenet);
    std::ostringstream hiba;
    OlvasoT olvaso;
    EXPECT_EQ(olvasoKezdete(olvaso, be, "-", hiba), eset.olvashato);
    if (eset.olvashato) {
      int ertek = 0;
      EXPECT_FALSE(ertekOlvasasa(olvaso, "day", 1, 0, 365, ertek));
    }
    EXPECT_EQ(hiba.str(), eset.hiba);
  }
}

// After the last value: white space alone says nothing; anything else is warned of at its first byte, which is
// looked at but not taken.
TEST(MaradekVizsgalata, TableOfCases) {
  const std::string figyelmeztetes = ": warning: data after the last sighting is ignored (the header says N = 4)\n";
  const struct {
    const char* nev;
    std::string bemenet;
    std::string hibaSor;
    std::string maradek;
  } esetek[] = {
      {"NothingAfter", "5", "", ""},
      {"WhiteSpaceAfter", "5 \t\r\n\v\f \n", "", ""},
      {"DataAfter", "5 6 7", "feladat: -:1:3" + figyelmeztetes, "6 7"},
      {"DataOnALaterLine", "5\n\n  \tx", "feladat: -:3:4" + figyelmeztetes, "x"},
      {"RightAfterTheValue", "5\n#", "feladat: -:2:1" + figyelmeztetes, "#"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    OlvasasT olvasas(eset.bemenet);
    int ertek = 0;
    ASSERT_TRUE(ertekOlvasasa(olvasas.olvaso, "day", 1, 0, 365, ertek));
    maradekVizsgalata(olvasas.olvaso, 4);
    EXPECT_EQ(olvasas.hiba.str(), eset.hibaSor);
    EXPECT_EQ(olvasas.be.maradek(), eset.maradek);
  }
}

} // namespace
