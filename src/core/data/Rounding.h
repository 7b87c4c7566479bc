// Rounding of real values as the game does it everywhere.
#pragma once

#include <cmath>

namespace turvel {

/// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
inline int RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  auto result = static_cast<long long>(floor);
  if (diff > 0.5 || (diff == 0.5 && result % 2 != 0)) ++result;
  return static_cast<int>(result);
}

}  // namespace turvel
