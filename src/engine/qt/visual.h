#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QQuickItem>

#include "engine/scene_object.h"

namespace jiaye {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// Moves an item without disturbing its anchors or its place in a column.
class OffsetTransform : public QQuickTransform {
 public:
  using QQuickTransform::QQuickTransform;

  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  void applyTo(QMatrix4x4* matrix) const override;

 private:
  Vec2 offset_;
};

// The Qt Quick item behind a scene object.
struct Visual {
  explicit Visual(QQuickItem& item) : item(&item) {}
  ~Visual();

  // The item as one of the engine's own types. Throws when the template made it something else.
  template <class Item>
  static Item& Of(const SceneObject& object) {
    if (auto* item = qobject_cast<Item*>(object.GetVisual().item.data())) return *item;
    Fail("{} is not a {}", object.Describe(), Item::staticMetaObject.className());
  }

  QPointer<QQuickItem> item;
  bool ownsItem = false;     // It is the root of a template or of a row.
  std::string templatePath;  // For the root of a template.
  OffsetTransform* offset = nullptr;
  std::optional<std::string> text;  // What the game last wrote into a label, with its colour tags.
  bool isTextWaiting = false;       // The item does not show that text yet.

  // Filled when the item is made, and handed on to the scene object.
  bool startsActive = true;
  std::vector<std::unique_ptr<Visual>> namedChildren;
};

}  // namespace jiaye
