// Benchmark baseline: the least a run must do, reading the integers with std::cin and writing ten lines.
#include <iostream>

int main() {
  long long osszeg = 0;
  int ertek = 0;
  while (std::cin >> ertek) {
    osszeg += ertek;
  }
  for (int sor = 1; sor <= 10; ++sor) {
    if (sor % 2 == 1) {
      std::cout << '#' << std::endl;
    } else {
      std::cout << osszeg << std::endl;
    }
  }
  return 0;
}
