// Tests of how names are shown in messages: as they are when they are safe, quoted and escaped when they are not.
#include "uzenet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(NevKiirasa, TableOfCases) {
  const struct {
    const char* nev;
    const char* bemenet;
    const char* vart;
  } esetek[] = {
      {"Plain", "data.txt", "data.txt"},
      {"Utf8StaysReadable", "madarak-\xc5\x91sz.txt", "madarak-\xc5\x91sz.txt"},
      {"QuoteAndBackslashAloneNeedNoQuotes", "it's\\here", "it's\\here"},
      {"Empty", "", "''"},
      {"Newline", "odd\nname", "'odd\\x0aname'"},
      {"Escape", "\x1b[31mred", "'\\x1b[31mred'"},
      // The control bytes' edges: 0x1f and 0x7f are escaped, space and '~' are not.
      {"ControlEdges", "\x1f ~\x7f", "'\\x1f ~\\x7f'"},
      {"QuoteAndBackslashInQuotes", "a'b\\c\t", "'a\\x27b\\x5cc\\x09'"},
      {"HighBytesAsTheyAre", "\xff\x80\x01", "'\xff\x80\\x01'"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    std::ostringstream ki;
    nevKiirasa(ki, eset.bemenet);
    EXPECT_EQ(ki.str(), eset.vart);
  }
}

TEST(NevIdezese, AlwaysQuotes) {
  std::ostringstream ki;
  nevIdezese(ki, "--x") << '|';
  nevIdezese(ki, "it's") << '|';
  nevIdezese(ki, "");
  EXPECT_EQ(ki.str(), "'--x'|'it\\x27s'|''");
}

} // namespace
