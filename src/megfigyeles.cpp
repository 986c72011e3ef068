// The distance measure shared by both analyses.
#include "megfigyeles.h"

namespace {

// In 64 bits, since the difference of two ints can pass the int range.
long long kulonbseg(int a, int b) { return a > b ? static_cast<long long>(a) - b : static_cast<long long>(b) - a; }

} // namespace

long long tav(KoordinataT h1, KoordinataT h2) {
  const long long dNo = kulonbseg(h1.No, h2.No);
  // Reducing first keeps the wrap term from going negative when east values lie more than a turn apart.
  const long long dEa = kulonbseg(h1.Ea, h2.Ea) % 360;
  const long long korbe = 360 - dEa;
  return dNo + (dEa < korbe ? dEa : korbe);
}
