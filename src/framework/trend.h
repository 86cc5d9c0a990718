#pragma once

#include "core/color.h"
#include "data/vocabulary.h"

namespace jiaye {

// Red for a rise or a gain, green for a fall or a loss, and plain ink for neither.
constexpr Color TrendColor(double change) {
  if (change > 0) return ConfigColor::red;
  return change < 0 ? ConfigColor::greenColor : ConfigColor::Black;
}

}  // namespace jiaye
