// Entry point: the program on its command line, with its own buffers on standard output and standard error.
#include "fajlpuffer.h"
#include "parancssor.h"

#include <ostream>
#include <unistd.h>

int main(int argc, char** argv) {
  // Not the standard streams: setting those up would cost more than a whole run's own work.
  FajlKimenetT kimenet(STDOUT_FILENO);
  FajlKimenetT hibaKimenet(STDERR_FILENO);
  std::ostream ki(&kimenet);
  std::ostream hiba(&hibaKimenet);
  return inditas(argc, argv, ki, hiba);
}
