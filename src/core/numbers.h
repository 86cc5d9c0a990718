#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace jiaye {

// Cuts a real number toward zero. What does not fit gives the nearest value that does, and not-a-number gives 0.
// Every conversion of a real to an integer goes through here, because the plain cast is undefined in those cases.
template <std::signed_integral Integer = int>
constexpr Integer Trunc(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

// Narrows a sum or product that was formed in 64 bits.
constexpr int Saturate(int64_t value) { return Trunc(static_cast<double>(value)); }

}  // namespace jiaye
