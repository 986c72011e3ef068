// Tests of the command line: what each form of it asks for, and how help answers a failing output.
#include "parancssor.h"

#include "tesztpufferek.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// A command line of the program's name and the arguments given.
struct ArgvT {
  explicit ArgvT(std::initializer_list<const char*> argumentumok) {
    for (const char* const argumentum : argumentumok) {
      argv[argc++] = argumentum;
    }
  }
  const char* argv[8] = {"feladat"};
  int argc = 1;
};

struct ParancssorEsetT {
  const char* nev;
  std::initializer_list<const char*> argumentumok; // after the program's name
  TeendoT teendo;
  const char* fajl; // with Futtatas
  const char* hiba; // with HibasHasznalat
  const char* mi;
};

TEST(ParancssorElemzese, TableOfCases) {
  const TeendoT F = TeendoT::Futtatas;
  const TeendoT S = TeendoT::Sugo;
  const TeendoT V = TeendoT::Verzio;
  const TeendoT H = TeendoT::HibasHasznalat;
  const char* const U = "unrecognized option";
  const char* const E = "extra operand";
  // clang-format off
  const ParancssorEsetT esetek[] = {
      {"NoArguments", {}, F, "-", nullptr, nullptr},
      {"OneFile", {"data.txt"}, F, "data.txt", nullptr, nullptr},
      {"DashIsStandardInput", {"-"}, F, "-", nullptr, nullptr},
      {"EmptyNameIsAFile", {""}, F, "", nullptr, nullptr},
      {"Help", {"--help"}, S, nullptr, nullptr, nullptr},
      {"Version", {"--version"}, V, nullptr, nullptr, nullptr},
      {"HelpAfterOperand", {"data.txt", "--help"}, S, nullptr, nullptr, nullptr},
      {"FirstOptionDecides", {"--version", "--help"}, V, nullptr, nullptr, nullptr},
      {"HelpBeforeBadOption", {"--help", "--bad"}, S, nullptr, nullptr, nullptr},
      {"BadOptionBeforeHelp", {"--bad", "--help"}, H, nullptr, U, "--bad"},
      {"ShortOption", {"-h"}, H, nullptr, U, "-h"},
      {"OptionWithValue", {"--help=all"}, H, nullptr, U, "--help=all"},
      {"DoubleDashEndsOptions", {"--", "-x"}, F, "-x", nullptr, nullptr},
      {"HelpAfterDoubleDashIsAFile", {"--", "--help"}, F, "--help", nullptr, nullptr},
      {"SecondDoubleDashIsAFile", {"--", "--"}, F, "--", nullptr, nullptr},
      {"DashAfterDoubleDash", {"--", "-"}, F, "-", nullptr, nullptr},
      {"TwoOperands", {"a", "b"}, H, nullptr, E, "b"},
      {"ThirdOperandNotNamed", {"a", "b", "c"}, H, nullptr, E, "b"},
      {"HelpWinsOverExtraOperand", {"a", "b", "--help"}, S, nullptr, nullptr, nullptr},
      // Help on Windows alone, whose build has no unit tests.
      {"SlashQuestionIsAFile", {"/?"}, F, "/?", nullptr, nullptr},
  };
  // clang-format on
  for (const ParancssorEsetT& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const ArgvT parancs(eset.argumentumok);
    const ParancssorT parancssor = parancssorElemzese(parancs.argc, parancs.argv);
    ASSERT_EQ(parancssor.teendo, eset.teendo);
    if (eset.teendo == F) {
      EXPECT_STREQ(parancssor.fajl, eset.fajl);
    }
    if (eset.teendo == H) {
      EXPECT_STREQ(parancssor.hiba, eset.hiba);
      EXPECT_STREQ(parancssor.mi, eset.mi);
    }
  }
}

TEST(Inditas, VersionFirstLineNamesTheProgram) {
  const char* const argv[] = {"feladat", "--version"};
  std::ostringstream ki;
  std::ostringstream hiba;
  EXPECT_EQ(inditas(2, argv, ki, hiba), 0);
  EXPECT_EQ(ki.str().rfind("feladat ", 0), 0U);
  EXPECT_EQ(hiba.str(), "");
}

TEST(Inditas, ClosesTheFileItRead) {
  char nev[] = "/tmp/feladat-inditas-XXXXXX";
  const int fd = mkstemp(nev);
  ASSERT_GE(fd, 0);
  const std::string adat = "1 10 3 47 19 152 47 20 5\n";
  ASSERT_EQ(write(fd, adat.data(), adat.size()), static_cast<ssize_t>(adat.size()));
  close(fd);
  // The lowest free descriptor is taken by the file while it is read, and must be free again after.
  const int szabad = open("/dev/null", O_RDONLY | O_CLOEXEC);
  close(szabad);
  const char* const argv[] = {"feladat", nev};
  std::ostringstream ki;
  std::ostringstream hiba;
  EXPECT_EQ(inditas(2, argv, ki, hiba), 0);
  EXPECT_EQ(ki.str(), "#\n-1 -1\n#\n1 1\n#\n152\n#\n-1 -1 -1 -1\n#\n1 5\n");
  const int ujra = open("/dev/null", O_RDONLY | O_CLOEXEC);
  EXPECT_EQ(ujra, szabad);
  close(ujra);
  unlink(nev);
}

// Every message that names an argument shows it so that it cannot break the line: a file that cannot be opened as
// any name is shown, an option or operand always in quotes.
TEST(Inditas, NamesInMessagesAreSafe) {
  const std::string nincs = std::string(": ") + std::strerror(ENOENT) + "\n";
  const std::string proba = "Try 'feladat --help' for more information.\n";
  const struct {
    const char* nev;
    std::initializer_list<const char*> argumentumok;
    std::string hibaSor;
  } esetek[] = {
      {"FileWithNewline", {"no-such\nfile"}, "feladat: 'no-such\\x0afile'" + nincs},
      {"EmptyFile", {""}, "feladat: ''" + nincs},
      {"OptionWithEscape", {"--\x1b[2J"}, "feladat: unrecognized option '--\\x1b[2J'\n" + proba},
      {"OperandWithQuote", {"a", "b'\n"}, "feladat: extra operand 'b\\x27\\x0a'\n" + proba},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const ArgvT parancs(eset.argumentumok);
    std::ostringstream ki;
    std::ostringstream hiba;
    EXPECT_EQ(inditas(parancs.argc, parancs.argv, ki, hiba), 2);
    EXPECT_EQ(hiba.str(), eset.hibaSor);
    EXPECT_EQ(ki.str(), "");
  }
}

TEST(Inditas, FailedHelpIsNotSuccess) {
  const struct {
    const char* nev;
    int hibaKod; // errno the failing write sets, 0 for none
    int elotte;  // errno before the run
    int jelentettKod;
  } esetek[] = {
      {"WithReason", ENOSPC, 0, ENOSPC},
      {"WithoutReasonNotStale", 0, ENOENT, EIO},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const char* const argv[] = {"feladat", "--help"};
    HibasKimenetT puffer(10, eset.hibaKod);
    std::ostream ki(&puffer);
    std::ostringstream hiba;
    errno = eset.elotte;
    EXPECT_EQ(inditas(2, argv, ki, hiba), 2);
    EXPECT_EQ(hiba.str(), std::string("feladat: write error: ") + std::strerror(eset.jelentettKod) + "\n");
  }
}

} // namespace
