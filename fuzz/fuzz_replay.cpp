// Runs the fuzz target once on each file named on the command line, naming each, for builds without libFuzzer.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret);

int main(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    std::ifstream fajl(argv[k], std::ios::binary);
    if (!fajl) {
      std::cerr << "cannot read " << argv[k] << '\n';
      return 1;
    }
    const std::string adat((std::istreambuf_iterator<char>(fajl)), std::istreambuf_iterator<char>());
    // Flushed before the run, so that a seed which makes the target abort is the last one named.
    std::cout << "replaying " << argv[k] << std::endl;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(adat.data()), adat.size());
  }
  std::cout << "replayed " << argc - 1 << " inputs\n";
  return 0;
}
