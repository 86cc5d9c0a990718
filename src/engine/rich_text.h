#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"

namespace jiaye {

// Wraps a text in a colour tag for a label.
std::string Colored(std::string_view text, Color color);

// Translates the colour tags <color=#RRGGBB>, <color=#RRGGBBAA> and <color=red> into Qt's styled text. Everything
// else, a tag without its partner included, shows as it stands. Nothing for a text that has no colours.
std::optional<std::string> ToStyledText(std::string_view text);

}  // namespace jiaye
