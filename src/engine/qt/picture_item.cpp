/*
 * Turns a picture's name into an image of exactly the requested pixels, from an SVG or a bitmap
 * file. Paint looks in a cache that all PictureItems share before it finds and renders the file,
 * and a change of name or crop leads back to Paint through Repaint.
 */
#include "engine/qt/picture_item.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

#include "core/faults.h"
#include "engine/qt/visual.h"
#include "engine/resources.h"

namespace jiaye {
namespace {

// Counted in image bytes: at four bytes a pixel, one picture of 1000 by 1000 nearly fills it.
constexpr qsizetype kCacheBytes = 4 << 20;

// A 100 by 50 picture in 200 by 200 pixels becomes 200 by 100 with its top at 50, or, when
// cropped, 400 by 200 with its left at -100.
QRectF Placed(QSizeF picture, QSize pixels, bool isCropped) {
  QRectF place({}, picture.scaled(pixels, isCropped ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
  place.moveCenter(QRectF({}, pixels).center());
  return place;
}

QImage Render(const QString& file, QSize pixels, bool isCropped) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  if (file.endsWith(".svg")) {
    QSvgRenderer drawing(file);
    const QRectF place = Placed(drawing.viewBoxF().size(), pixels, isCropped);
    painter.setClipRect(place.toAlignedRect());  // Qt also draws what lies outside the view box.
    drawing.render(&painter, place);
  } else if (const QImage icon(file); !icon.isNull()) {
    const QRect place = Placed(icon.size(), pixels, isCropped).toRect();
    painter.drawImage(place.topLeft(), icon.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return image;
}

}  // namespace

PictureItem::PictureItem() { connect(this, &PictureItem::lookChanged, this, &PictureItem::Repaint); }

QImage PictureItem::Paint(QSize pixels) {
  if (name_.isEmpty()) return {};
  static QCache<QString, QImage> cache(kCacheBytes);
  // The name is filled in last, so a percent sign in it is not taken for a placeholder.
  const QString key = QString("%1 %2 %3 %4").arg(pixels.width()).arg(pixels.height()).arg(isCropped_).arg(name_);
  if (const QImage* cached = cache.object(key)) return *cached;

  const std::filesystem::path file = Resources::PictureFile(name_.toStdString());
  // The failure is not cached, so the next Paint looks for the file again.
  if (file.empty()) {
    ReportFault("missing picture", name_.toStdString());
    return {};
  }
  QImage image = Render(ToQt(file.string()), pixels, isCropped_);
  // QCache deletes an image that exceeds the whole limit at once, which leaves the returned one
  // intact.
  cache.insert(key, new QImage(image), image.sizeInBytes());  // The cache owns the copy.
  return image;
}

}  // namespace jiaye
