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

// What follows a price that has moved: the sign of the change and its `size`, in brackets and in colour. A fall that
// rounds away to nothing shows no minus, as a negative number written with fewer decimals does.
inline std::string TrendSuffix(double change, std::string_view size) {
  if (change > 0) return fmt::format("<color=#bf4342>(+{})</color>", size);
  if (change == 0) return "";
  const bool showsNothing = size.find_first_not_of("0.") == std::string_view::npos;
  return fmt::format("<color=#358c21>({}{})</color>", showsNothing ? "" : "-", size);
}

}  // namespace jiaye
