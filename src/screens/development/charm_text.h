#pragma once

#include <string>

#include <fmt/core.h>

#include "data/vocabulary.h"

namespace jiaye {

// The charm that a candidate or a partner asks for, in red while the player falls short of it.
inline std::string CharmNeededText(int needed, int charm) {
  const auto [r, g, b, a] = charm < needed ? ConfigColor::red : ConfigColor::Black;
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>魅力值需求:{}</color>", r, g, b, a, needed);
}

}  // namespace jiaye
