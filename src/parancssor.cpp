// The command line and the program's shell: help, version, usage errors and opening the input.
#include "parancssor.h"

#include "fajlpuffer.h"
#include "futas.h"
#include "uzenet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <filesystem>
#include <system_error>

// Windows has no man: the zip ships the manual page as text beside the program.
#define FELADAT_KEZIKONYV "MANUAL.txt, beside feladat.exe"
#else
#define FELADAT_KEZIKONYV "man feladat"
#endif

namespace {

// The limits in this text are typed in by hand: 0 to 100, 0 to 365, days 151 to 242 and birds 1 to
// 100 restate MaxN, MaxNap, NyarEleje, NyarVege and MaxM, so a change to one of those constants
// has to be repeated here.
const char* const Sugo = "Usage: feladat [FILE]\n"
                         "Analyse one data set of bird sightings read from FILE, or from standard input\n"
                         "when FILE is - or missing, and write a report of five answers.\n"
                         "\n"
                         "The input is decimal integers separated by white space, each with an optional\n"
                         "sign: the number of sightings N (0 to 100), the distance threshold T, the\n"
                         "period length H in days, the centre's north and east coordinates, then for\n"
                         "each sighting its day (0 to 365), north, east and bird (0 to 100). The\n"
                         "distance of two positions is their north difference plus the shorter way\n"
                         "round the east circle of 360.\n"
                         "\n"
                         "The report is ten lines, a line \"#\" before each answer:\n"
                         "  1. north and east of the first sighting that a later one repeats on the same\n"
                         "     day at exactly the same coordinates (east 0 and east 360 differ here,\n"
                         "     though their distance is 0), or -1 -1;\n"
                         "  2. the count and the input positions of the summer sightings (days 151 to\n"
                         "     242) whose distance from the centre is below T;\n"
                         "  3. the start day of the H-day period with the most sightings;\n"
                         "  4. north and east of both sightings of the farthest pair, or -1 -1 -1 -1;\n"
                         "  5. the count and the list of the distinct birds from 1 to 100.\n"
                         "\n"
                         "A data set is refused at its first bad value with one line on standard error,\n"
                         "  feladat: NAME:LINE:COLUMN: message\n"
                         "where NAME is FILE, or - for standard input. Anything but white space after\n"
                         "the last sighting is ignored, with a warning that gives the header's count:\n"
                         "  feladat: -:9:1: warning: data after the last sighting is ignored (the header says N = 6)\n"
                         "\n"
                         "      --help     display this help and exit\n"
                         "      --version  output version information and exit\n"
                         "      --         end the options: FILE may then begin with -\n"
                         "\n"
                         "Exit status:\n"
                         "  0  the report, this help or the version was written\n"
                         "  1  the data set was refused\n"
                         "  2  the program could not do its job: a usage error, an input that cannot be\n"
                         "     opened or read, or a failed write\n"
                         "\n"
                         "Full documentation: " FELADAT_KEZIKONYV "\n";

// FELADAT_VERSION has to expand to a string literal, because it is joined to its neighbours by
// literal concatenation.
const char* const Verzio = "feladat " FELADAT_VERSION "\n";

// Both pointers are stored as given, without a copy, so the texts must outlive the result: hiba is
// a literal at both calls and mi points into argv. The "-" only fills the field, since inditas
// opens no input for a usage error.
ParancssorT hibasHasznalat(const char* hiba, const char* mi) {
  return ParancssorT{TeendoT::HibasHasznalat, "-", hiba, mi};
}

ParancssorT kiiras(TeendoT teendo) { return ParancssorT{teendo, "-", nullptr, nullptr}; }

// Returns kiirasVizsgalata's status, 0 or 2. That function takes the reason of a failed write from
// errno, so a value left by an earlier call would be reported as the cause unless it is cleared
// first.
int szovegKiirasa(const char* szoveg, std::ostream& ki, std::ostream& hiba) {
  errno = 0;
  ki << szoveg;
  return kiirasVizsgalata(ki, hiba);
}

} // namespace

ParancssorT parancssorElemzese(int argc, const char* const* argv) {
  // With no operand on the command line this default stands, and "-" selects standard input.
  ParancssorT parancssor{TeendoT::Futtatas, "-", nullptr, nullptr};
  // Kept until the loop ends instead of being returned at once, so an option further on still
  // decides: "a b --help" gives the help, and "a b -x" complains of -x rather than of b.
  const char* felesleges = nullptr; // the second operand, if any
  int operanduszDb = 0;
  bool opciokVege = false;
  for (int k = 1; k < argc; ++k) {
    const char* const arg = argv[k];
#ifdef _WIN32
    if (!opciokVege && std::strcmp(arg, "/?") == 0) {
      return kiiras(TeendoT::Sugo); // how Windows programs are asked for help; elsewhere "/?" is a file name
    }
#endif
    // An empty argument fails the first test and counts as an operand, so arg[1] is read only when
    // arg[0] is a character before the terminator. A lone "-" has its terminator at arg[1] and is
    // an operand too.
    if (!opciokVege && arg[0] == '-' && arg[1] != '\0') {
      if (std::strcmp(arg, "--") == 0) {
        // Only the first "--" is consumed. After it the outer test fails for every argument, so
        // "-- --help" names a file called --help.
        opciokVege = true;
      } else if (std::strcmp(arg, "--help") == 0) {
        return kiiras(TeendoT::Sugo);
      } else if (std::strcmp(arg, "--version") == 0) {
        return kiiras(TeendoT::Verzio);
      } else {
        return hibasHasznalat("unrecognized option", arg);
      }
    } else {
      ++operanduszDb;
      // A third or later operand only raises the count: "a b c" reports b.
      if (operanduszDb == 1) {
        parancssor.fajl = arg;
      } else if (operanduszDb == 2) {
        felesleges = arg;
      }
    }
  }
  return felesleges == nullptr ? parancssor : hibasHasznalat("extra operand", felesleges);
}

int inditas(int argc, const char* const* argv, std::ostream& ki, std::ostream& hiba) {
  const ParancssorT parancssor = parancssorElemzese(argc, argv);
  if (parancssor.teendo == TeendoT::Sugo) {
    return szovegKiirasa(Sugo, ki, hiba);
  }
  if (parancssor.teendo == TeendoT::Verzio) {
    return szovegKiirasa(Verzio, ki, hiba);
  }
  if (parancssor.teendo == TeendoT::HibasHasznalat) {
    // The argument is quoted even when it is plain, giving for example: feladat: unrecognized
    // option '-x'.
    nevIdezese(uzenet(hiba) << parancssor.hiba << ' ', parancssor.mi)
        << '\n'
        << "Try 'feladat --help' for more information." << std::endl;
    return 2;
  }
  // The name alone decides, so "-" means standard input even after "--"; a file of that name can
  // be reached as "./-".
  const bool szabvanyos = std::strcmp(parancssor.fajl, "-") == 0;
  errno = 0;
  // Binary mode keeps a Windows text stream from translating line ends, which would shift the byte
  // offsets the reader counts. stdin is used in whatever mode it already has.
  std::FILE* const fajl = szabvanyos ? stdin : std::fopen(parancssor.fajl, "rb");
  if (fajl == nullptr) {
    // Saved at once, since the directory check and the writes to hiba may change errno before the
    // message needs it.
    const int ok = hibaOka();
#ifdef _WIN32
    // Windows opens no directory as a file and says only EACCES, where POSIX opens it and its first read fails
    // with EISDIR: the message is that read error on both.
    std::error_code konyvtarVizsgalat;
    // The overload taking an error_code returns false instead of throwing when the path cannot be
    // examined, and the plain open error below is then written.
    if (std::filesystem::is_directory(parancssor.fajl, konyvtarVizsgalat)) {
      return olvasasiHiba(hiba, parancssor.fajl, std::make_error_code(std::errc::is_a_directory));
    }
#endif
    nevKiirasa(uzenet(hiba), parancssor.fajl) << ": " << std::strerror(ok) << std::endl;
    return 2;
  }
  // The buffer borrows fajl, so the stream must stay open until futtat returns: it still reads
  // after the report, when it looks past the last sighting.
  FajlBemenetT puffer(fajl);
  FutasT futas;
  const int allapot = futtat(puffer, parancssor.fajl, ki, hiba, futas);
  // Only a stream opened here is closed; stdin belongs to the process. The file was only read, so
  // closing it has no pending output to lose.
  if (!szabvanyos) {
    std::fclose(fajl);
  }
  return allapot;
}
