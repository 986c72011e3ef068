// Benchmark floor: the least a process can cost here, reading standard input to its end and writing ten lines.
#include <unistd.h>

int main(void) {
  static const char jelentes[] = "#\n0\n#\n0\n#\n0\n#\n0\n#\n0\n";
  static char puffer[1 << 16];
  ssize_t db = 0;
  do {
    db = read(STDIN_FILENO, puffer, sizeof puffer);
  } while (db > 0);
  if (db < 0) {
    return 1;
  }
  return write(STDOUT_FILENO, jelentes, sizeof jelentes - 1) == (ssize_t)(sizeof jelentes - 1) ? 0 : 1;
}
