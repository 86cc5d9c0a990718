#include "art/glyphs.h"

#include <optional>

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "core/faults.h"

namespace jiaye {
namespace {

constexpr const char* kEmojiFamily = "Noto Color Emoji";
constexpr const char* kLetteringFamily = "Noto Sans CJK SC";

// The emoji font holds bitmaps, and this is the one size at which they are not resampled.
constexpr int kPixelSize = 109;

constexpr QChar kEmojiPresentation(0xfe0f);

// Gives nothing unless the family itself has every character: a stand-in from another font is no use here.
std::optional<QGlyphRun> Shape(const QString& text, const char* family, QFont::Weight weight) {
  QFont font(family);
  font.setPixelSize(kPixelSize);
  font.setWeight(weight);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();

  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs[0].glyphIndexes().contains(0)) return std::nullopt;
  if (runs[0].rawFont().familyName() != family) Fail("the font {} is not installed", family);
  return runs[0];
}

std::optional<QGlyphRun> ShapeEmoji(QString text) {
  // The font keeps blank digits for its keycaps, so a lone ASCII character would pass for an emoji.
  if (text.size() == 1 && text[0].unicode() < 0x80) return std::nullopt;
  std::optional<QGlyphRun> run = Shape(text.remove(kEmojiPresentation), kEmojiFamily, QFont::Normal);
  return run && run->glyphIndexes().size() == 1 ? run : std::nullopt;
}

QImage CropToInk(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) > 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return image.copy(ink);
}

QImage Paint(const QGlyphRun& run, QColor color) {
  constexpr int kMargin = 16;
  QImage image(3 * kPixelSize, 2 * kPixelSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(color);
  painter.drawGlyphRun(QPointF(kMargin, kMargin), run);
  painter.end();
  return CropToInk(image);
}

}  // namespace

bool IsEmoji(const QString& text) { return ShapeEmoji(text).has_value(); }

QImage EmojiImage(const QString& emoji) {
  const std::optional<QGlyphRun> run = ShapeEmoji(emoji);
  if (!run) Fail("\"{}\" is not one emoji of {}", emoji.toStdString(), kEmojiFamily);
  return Paint(*run, Qt::black);
}

QImage LetteringImage(const QString& text, QColor color) {
  const std::optional<QGlyphRun> run = Shape(text, kLetteringFamily, QFont::Bold);
  if (!run) Fail("\"{}\" cannot be set in {}", text.toStdString(), kLetteringFamily);
  return Paint(*run, color);
}

}  // namespace jiaye
