/*
 * Builds the version text from AppVersion and a fixed suffix, and names the difficulties.
 */
#include "data/unit.h"

#include "core/faults.h"
#include "core/version.h"

namespace jiaye {

const std::string Unit::vision = std::string(AppVersion()) + ".55";

std::string_view DifficultyName(DifficultyMode difficulty) {
  switch (difficulty) {
    case DifficultyMode::Easy:
      return "Easy";
    case DifficultyMode::Normal:
      return "Normal";
    case DifficultyMode::Hard:
      return "Hard";
  }
  // Reached by a number cast to the enumeration that matches no case, such as 3.
  Fail("there is no difficulty {}", static_cast<int>(difficulty));
}

}  // namespace jiaye
