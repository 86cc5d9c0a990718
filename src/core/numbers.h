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

// Adds to a number that came from a save, and so may be anything.
constexpr void AddTo(int& value, int64_t amount) { value = Saturate(value + amount); }

// Finite and not negative, as a saved price or length has to be.
constexpr bool IsAmount(double value) { return value >= 0 && value <= std::numeric_limits<double>::max(); }

// Far enough from the limits of their types that the rules can go on counting and multiplying with saved numbers.
template <class... Numbers>
constexpr bool AreModest(Numbers... values) {
  const auto isModest = [](auto value) {
    const double limit = std::same_as<decltype(value), int> ? 1e9 : 1e15;
    return -limit <= static_cast<double>(value) && static_cast<double>(value) <= limit;
  };
  return (isModest(values) && ...);
}

}  // namespace jiaye
