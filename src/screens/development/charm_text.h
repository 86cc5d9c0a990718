#pragma once

#include <string>

#include <fmt/core.h>

#include "data/vocabulary.h"
#include "engine/rich_text.h"

namespace jiaye {

// The charm that a candidate or a partner asks for, in red while the player falls short of it.
inline std::string CharmNeededText(int needed, int charm) {
  return Colored(fmt::format("魅力值需求:{}", needed), charm < needed ? ConfigColor::red : ConfigColor::Black);
}

}  // namespace jiaye
