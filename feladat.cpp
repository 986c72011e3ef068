// Entry point: the program on its command line and the standard output and error streams.
#include "parancssor.h"

#include <iostream>

int main(int argc, char** argv) { return inditas(argc, argv, std::cout, std::cerr); }
