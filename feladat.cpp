// Entry point: one run over standard input, standard output and standard error.
#include "futas.h"

#include <iostream>

int main() { return futtat(std::cin, std::cout, std::cerr); }
