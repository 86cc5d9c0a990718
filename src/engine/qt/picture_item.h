#pragma once

#include "engine/qt/painted_item.h"

namespace jiaye {

// An icon or an illustration, centred in the item with its proportions kept.
class PictureItem : public PaintedItem {
  Q_OBJECT
  // As a Sprite names it: "Ui/cash", "Scene/title".
  Q_PROPERTY(QString name MEMBER name_ NOTIFY lookChanged)
  // The picture covers the whole item and loses its overhang, where otherwise it fits inside.
  Q_PROPERTY(bool crop MEMBER isCropped_ NOTIFY lookChanged)

 public:
  PictureItem();

 signals:
  void lookChanged();

 protected:
  QImage Paint(QSize pixels) override;

 private:
  QString name_;
  bool isCropped_ = false;
};

}  // namespace jiaye
