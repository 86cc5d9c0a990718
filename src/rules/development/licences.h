#pragma once

#include <array>
#include <string_view>

#include "data/unit.h"

namespace jiaye {

// A card of the collection that lets the company of one type own one more branch.
struct BranchLicence {
  std::string_view company;
  std::string_view item;
};

constexpr std::array<BranchLicence, 8> kBranchLicences = {{
    {"1", Unit::foodBuildCard},
    {"2", Unit::costumeBuilCard},
    {"3", Unit::electricBuilCard},
    {"4", Unit::carBuilCard},
    {"5", Unit::dockBuilCard},
    {"6", Unit::spaceflightBuilCard},
    {"7", Unit::quantumBuilCard},
    {"8", Unit::smartBuilCard},
}};

}  // namespace jiaye
