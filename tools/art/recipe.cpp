/*
 * Parses one recipe line into its words, checks the name and the colour, and leaves it to the
 * painting code to judge the emoji and the badge.
 */
#include "art/recipe.h"

#include <algorithm>
#include <utility>

#include <QStringList>

#include "core/faults.h"

namespace jiaye {
namespace {

// Printer's inks, thinned so that they sit on the paper and leave the strong colours to the emoji.
constexpr std::pair<const char*, QRgb> kPlateColors[] = {
    {"red", 0xc4685c},  {"orange", 0xdc9a62}, {"gold", 0xe4c078}, {"green", 0x93ac74}, {"teal", 0x76a89e},
    {"blue", 0x7c9ab6}, {"purple", 0x9c86ac}, {"pink", 0xdca4a0}, {"brown", 0xa88264}, {"grey", 0xb0aa9c},
};

std::optional<QColor> PlateColor(const QString& word) {
  if (word == "none") return std::nullopt;
  for (const auto& [name, rgb] : kPlateColors) {
    // The table's values carry no alpha, and this QColor constructor ignores it and gives an
    // opaque colour.
    if (word == name) return QColor(rgb);
  }
  Fail("\"{}\" is not a plate colour", word.toStdString());
}

bool IsFileName(const QString& name) {
  return std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '-'; });
}

}  // namespace

std::optional<Recipe> ParseRecipe(std::string_view line) {
  // Text after a # is dropped wherever it stands, and without one find returns npos and the whole
  // line stays.
  const QStringList words =
      QString::fromUtf8(line.substr(0, line.find('#'))).simplified().split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return std::nullopt;
  if (words.size() < 3 || words.size() > 4) Fail("expected a name, a plate colour, an emoji and at most one badge");
  if (!IsFileName(words[0])) Fail("\"{}\" is not made of letters, digits, _ and -", words[0].toStdString());
  // Without a fourth word value(3) gives an empty string, which PaintIcon takes for no badge.
  return Recipe{words[0], PlateColor(words[1]), words[2], words.value(3)};
}

}  // namespace jiaye
