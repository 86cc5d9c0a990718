#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/color.h"
#include "data/vocabulary.h"

namespace jiaye {

// Red for a rise or a gain, green for a fall or a loss, and plain ink for neither.
constexpr Color TrendColor(double change) {
  if (change > 0) return ConfigColor::red;
  return change < 0 ? ConfigColor::greenColor : ConfigColor::Black;
}

// What follows a price that has moved: the sign of the change and its `size`, in brackets and in colour.
inline std::string TrendSuffix(double change, std::string_view size) {
  if (change > 0) return fmt::format("<color=#bf4342>(+{})</color>", size);
  return change < 0 ? fmt::format("<color=#358c21>(-{})</color>", size) : "";
}

}  // namespace jiaye
