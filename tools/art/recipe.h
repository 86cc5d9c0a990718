#pragma once

#include <optional>
#include <string_view>

#include <QColor>
#include <QString>

namespace jiaye {

// What one icon is made of. A recipe file has a line for each icon: `name  plate-colour  emoji  [badge]`.
struct Recipe {
  QString name;
  std::optional<QColor> plate;  // Without a plate the emoji fills the picture.
  QString emoji;
  QString badge;  // A second emoji, one or two plain characters, or nothing.
};

// Gives nothing for a blank line or a comment, which begins with `#`, and fails for a line that is not a recipe.
std::optional<Recipe> ParseRecipe(std::string_view line);

}  // namespace jiaye
