/*
 * Turns recipe lines into 192 pixel icons and lays finished icons out on a contact sheet.
 * PaintIcons reads the file line by line, has each recipe parsed, and stops at the first failure.
 * PaintIcon stacks the layers from back to front: the optional plate, the outlined emoji, the
 * optional badge. The drawing helpers share one painter and leave their pen and brush set, so a
 * helper that draws shapes sets its own first.
 */
#include "art/icon.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <QPainter>
#include <QPainterPath>

#include "art/glyphs.h"
#include "art/recipe.h"
#include "core/faults.h"
#include "core/numbers.h"

namespace jiaye {
namespace {

constexpr int kIconSize = 192;
constexpr QRect kPlate(7, 7, 178, 178);
constexpr QRect kEmojiOnPlate(34, 33, 124, 124);
constexpr QRect kEmojiAlone(10, 10, 172, 172);
constexpr QRect kBadge(116, 116, 72, 72);

constexpr QColor kPaper(237, 230, 216);
constexpr QColor kInk(38, 11, 0);
constexpr QColor kRed(191, 63, 63);

QColor Thinned(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

QRect Inset(const QRect& box, int by) { return box.adjusted(by, by, -by, -by); }

// The same shape under a wash of colour. An opaque wash gives its silhouette.
QImage Washed(QImage image, QColor wash) {
  QPainter painter(&image);
  // SourceAtop keeps the alpha of the picture below, so transparent pixels stay transparent and
  // the wash colours the glyph alone.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(image.rect(), wash);
  painter.end();
  return image;
}

// Scales up as well as down and keeps the proportions: a 60 by 30 picture in a 124 square becomes
// 124 by 62.
QImage Fitted(const QImage& image, const QRect& box) {
  return image.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPointF CornerToCentre(const QImage& image, const QRect& box) {
  return box.topLeft() + QPoint(box.width() - image.width(), box.height() - image.height()) / 2;
}

// An ink outline and a sepia wash make the font's glossy pictures look printed, like the scenes.
void DrawEmoji(QPainter& painter, const QString& emoji, const QRect& box, double outline) {
  constexpr QColor kSepia(196, 150, 96, 34);
  constexpr int kOutlineStep = 20;  // Degrees.

  const QImage image = Fitted(EmojiImage(emoji), box);
  const QPointF corner = CornerToCentre(image, box);
  const QImage silhouette = Washed(image, kInk);
  // Stamps 18 silhouettes around a circle whose radius is the outline width. The picture drawn
  // last covers their middle and leaves a rim.
  for (int angle = 0; angle < 360; angle += kOutlineStep) {
    painter.drawImage(corner + QLineF::fromPolar(outline, angle).p2(), silhouette);
  }
  painter.drawImage(corner, Washed(image, kSepia));
}

// A square with its corners bitten out, like a share coupon.
QPainterPath Coupon(const QRect& box, double bite) {
  const QRectF square(box);
  QPainterPath shape;
  shape.addRect(square);
  QPainterPath bites;
  for (const QPointF& corner : {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()}) {
    bites.addEllipse(corner, bite, bite);
  }
  return shape.subtracted(bites);
}

void DrawPlate(QPainter& painter, QColor color) {
  const QPainterPath plate = Coupon(kPlate, 16);
  painter.fillPath(plate, color);

  painter.save();
  // The clip must end before the edge is stroked, because the outer half of that pen lies outside
  // the plate.
  painter.setClipPath(plate);
  painter.setPen(QPen(Thinned(kInk, 26), 1.5));
  // Each line runs 192 pixels to the left on its way down, so the starts go on to twice the width.
  // Otherwise the lower right half would stay bare.
  for (int x = 0; x < 2 * kIconSize; x += 8) painter.drawLine(x, 0, x - kIconSize, kIconSize);
  painter.restore();

  // The pale disc keeps an emoji readable on a plate of its own colour.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Thinned(kPaper, 120));
  painter.drawEllipse(Inset(kPlate, 20));
  painter.strokePath(Coupon(Inset(kPlate, 9), 15), QPen(Thinned(kPaper, 200), 2));
  painter.strokePath(plate, QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void DrawBadge(QPainter& painter, const QString& badge) {
  const bool isEmoji = IsEmoji(badge);
  if (!isEmoji && badge.size() > 2)
    Fail("the badge \"{}\" is neither an emoji nor two characters", badge.toStdString());

  painter.setPen(QPen(kInk, 4));
  painter.setBrush(isEmoji ? kPaper : kRed.darker(112));
  painter.drawEllipse(kBadge);
  if (isEmoji) return DrawEmoji(painter, badge, Inset(kBadge, 11), 1.5);

  const QRect box = kBadge.adjusted(10, 15, -10, -15);
  const QImage lettering = Fitted(LetteringImage(badge, kPaper), box);
  painter.drawImage(CornerToCentre(lettering, box), lettering);
}

QImage PaintIcon(const Recipe& recipe) {
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  if (recipe.plate) DrawPlate(painter, *recipe.plate);
  DrawEmoji(painter, recipe.emoji, recipe.plate ? kEmojiOnPlate : kEmojiAlone, recipe.plate ? 3 : 4);
  if (!recipe.badge.isEmpty()) DrawBadge(painter, recipe.badge);
  painter.end();
  return image;
}

}  // namespace

std::vector<Icon> PaintIcons(const std::filesystem::path& recipeFile) {
  std::ifstream file(recipeFile);
  if (!file) Fail("{}: cannot be read", recipeFile.string());

  std::vector<Icon> icons;
  std::string line;
  // Skipped lines count too, since continue still runs the increment, so the number matches the
  // line in the file.
  for (int number = 1; std::getline(file, line); ++number) {
    try {
      const std::optional<Recipe> recipe = ParseRecipe(line);
      if (!recipe) continue;
      // Names must be unique because the icons are saved under them, and a later one would replace
      // an earlier.
      if (std::ranges::count(icons, recipe->name, &Icon::name) > 0) {
        Fail("there already is an icon \"{}\"", recipe->name.toStdString());
      }
      icons.push_back({recipe->name, PaintIcon(*recipe)});
    } catch (const std::runtime_error& error) {
      Fail("{}:{}: {}", recipeFile.string(), number, error.what());
    }
  }
  return icons;
}

QImage PaintContactSheet(const std::vector<Icon>& icons) {
  constexpr int kColumns = 14;
  constexpr QSize kCell(128, 140);
  constexpr QRect kPicture(8, 4, 112, 112);

  const int count = Saturate(std::ssize(icons));
  // Rounds up, so 15 icons take 2 rows. An empty list still gets 1 row, as a sheet without height
  // would be a null image.
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  QImage sheet(kColumns * kCell.width(), rows * kCell.height(), QImage::Format_RGB32);
  sheet.fill(kPaper);
  QPainter painter(&sheet);
  painter.setPen(kInk);
  for (int i = 0; i < count; ++i) {
    // Icon 16, counted from 0, goes to column 2 of row 1, so its cell starts at (256, 140).
    const QRect cell(QPoint(i % kColumns * kCell.width(), i / kColumns * kCell.height()), kCell);
    painter.drawImage(cell.topLeft() + kPicture.topLeft(), Fitted(icons[i].image, kPicture));
    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, icons[i].name);
  }
  painter.end();
  return sheet;
}

}  // namespace jiaye
