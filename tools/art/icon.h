#pragma once

#include <filesystem>
#include <vector>

#include <QImage>
#include <QString>

namespace jiaye {

// A finished icon.
struct Icon {
  QString name;
  QImage image;
};

// Paints the icons of a recipe file, in its order. A failure names the file and the line.
std::vector<Icon> PaintIcons(const std::filesystem::path& recipeFile);

// All the icons side by side on paper with their names, for judging them as a set.
QImage PaintContactSheet(const std::vector<Icon>& icons);

}  // namespace jiaye
