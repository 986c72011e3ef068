// Times whole runs of a program and of others beside it, started directly, no shell between, and prints each one's
// median and the first one's ratio over each other.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Programs timed in turn by one call: bench/run needs three.
constexpr int MaxProgramDb = 8;

struct ProgramT {
  char* utvonal;
  int vartKilepes;          // the exit status a good run ends with
  std::vector<double> idok; // seconds of each run
};

double most() {
  timespec ido{};
  clock_gettime(CLOCK_MONOTONIC, &ido);
  return static_cast<double>(ido.tv_sec) + static_cast<double>(ido.tv_nsec) * 1e-9;
}

[[noreturn]] void hiba(const char* mi, const char* mirol) {
  std::fprintf(stderr, "feladat_inditas: %s: %s\n", mi, mirol);
  std::exit(1);
}

// One run with bemenet, rewound, as standard input and the output thrown away; the time covers fork to waitpid.
void futas(ProgramT& program, int bemenet, int semmi) {
  if (lseek(bemenet, 0, SEEK_SET) != 0) {
    hiba("cannot rewind the input", std::strerror(errno));
  }
  char* const argumentumok[] = {program.utvonal, nullptr};
  const double kezdet = most();
  const pid_t gyerek = fork();
  if (gyerek < 0) {
    hiba("fork", std::strerror(errno));
  }
  if (gyerek == 0) {
    if (dup2(bemenet, STDIN_FILENO) < 0 || dup2(semmi, STDOUT_FILENO) < 0 || dup2(semmi, STDERR_FILENO) < 0) {
      _exit(126);
    }
    execv(program.utvonal, argumentumok);
    _exit(127);
  }
  int allapot = 0;
  if (waitpid(gyerek, &allapot, 0) != gyerek) {
    hiba("waitpid", std::strerror(errno));
  }
  const double vege = most();
  // A run that ended otherwise did not do the work being timed, so its time would mislead.
  if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != program.vartKilepes) {
    char leiras[64];
    if (WIFEXITED(allapot)) {
      std::snprintf(leiras, sizeof leiras, "exit status %d, expected %d", WEXITSTATUS(allapot), program.vartKilepes);
    } else {
      std::snprintf(leiras, sizeof leiras, "killed by signal %d", WIFSIGNALED(allapot) ? WTERMSIG(allapot) : 0);
    }
    hiba(program.utvonal, leiras);
  }
  program.idok.push_back(vege - kezdet);
}

double median(std::vector<double> idok) {
  std::sort(idok.begin(), idok.end());
  const std::size_t fele = idok.size() / 2;
  return idok.size() % 2 == 1 ? idok[fele] : (idok[fele - 1] + idok[fele]) / 2;
}

// Microseconds below 10 ms, milliseconds above, so that both columns stay readable.
void idoKiirasa(const char* utvonal, double masodperc) {
  const char* const nev = std::strrchr(utvonal, '/') != nullptr ? std::strrchr(utvonal, '/') + 1 : utvonal;
  if (masodperc < 1e-2) {
    std::printf("%s %.1f us", nev, masodperc * 1e6);
  } else {
    std::printf("%s %.2f ms", nev, masodperc * 1e3);
  }
}

int szamErtelmezese(const char* szoveg, long felso, const char* mi) {
  char* vege = nullptr;
  errno = 0;
  const long ertek = std::strtol(szoveg, &vege, 10);
  if (errno != 0 || vege == szoveg || *vege != '\0' || ertek < 0 || ertek > felso) {
    hiba(mi, szoveg);
  }
  return static_cast<int>(ertek);
}

} // namespace

int main(int argc, char** argv) {
  // The runs and the input, then a status and a path for the program and for each one it is set against.
  if (argc < 7 || argc % 2 == 0 || argc > 3 + 2 * MaxProgramDb) {
    std::fprintf(stderr, "usage: feladat_inditas RUNS INPUT STATUS PROGRAM STATUS OTHER [STATUS OTHER]...\n");
    return 1;
  }
  const int futasDb = szamErtelmezese(argv[1], 1000000, "bad number of runs");
  if (futasDb == 0) {
    hiba("bad number of runs", argv[1]);
  }
  const int bemenet = open(argv[2], O_RDONLY | O_CLOEXEC);
  if (bemenet < 0) {
    hiba(argv[2], std::strerror(errno));
  }
  const int semmi = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (semmi < 0) {
    hiba("/dev/null", std::strerror(errno));
  }
  const int programDb = (argc - 3) / 2;
  ProgramT programok[MaxProgramDb]{};
  for (int k = 0; k < programDb; ++k) {
    ProgramT& program = programok[k];
    program.utvonal = argv[4 + 2 * k];
    // A program that cannot be started would only show as a child's exit status 127.
    if (access(program.utvonal, X_OK) != 0) {
      hiba(program.utvonal, std::strerror(errno));
    }
    program.vartKilepes = szamErtelmezese(argv[3 + 2 * k], 255, "bad exit status");
    program.idok.reserve(static_cast<std::size_t>(futasDb));
  }
  // Taking turns spreads any drift of the machine's speed over every program alike.
  for (int i = 0; i < futasDb; ++i) {
    for (int k = 0; k < programDb; ++k) {
      futas(programok[k], bemenet, semmi);
    }
  }
  const double elsoMedian = median(programok[0].idok);
  for (int k = 1; k < programDb; ++k) {
    const double masikMedian = median(programok[k].idok);
    idoKiirasa(programok[0].utvonal, elsoMedian);
    std::printf(", ");
    idoKiirasa(programok[k].utvonal, masikMedian);
    std::printf(", ratio %.2f\n", elsoMedian / masikMedian);
  }
  return 0;
}
