#include "engine/qt/scene_tree.h"

#include <utility>

#include "core/faults.h"
#include "engine/qt/label_texts.h"
#include "engine/qt/text_field.h"
#include "engine/qt/visual.h"

namespace jiaye {
namespace {

std::vector<Weak<SceneObject>> switched;
std::vector<Weak<SceneObject>> reordered;
std::vector<Weak<SceneObject>> doomed;

// Puts the named items of one container into the wanted order. The unnamed ones keep their places between them.
void RestackItems(QQuickItem& container, const QList<QQuickItem*>& wanted) {
  QList<QQuickItem*> items = container.childItems();
  auto next = wanted.begin();
  for (QQuickItem*& item : items) {
    if (wanted.contains(item)) item = *next++;
  }
  if (items == container.childItems()) return;
  for (qsizetype i = 1; i < items.size(); ++i) items[i]->stackAfter(items[i - 1]);
}

}  // namespace

void SceneTree::SwitchLater(SceneObject& object) {
  if (!std::exchange(object.isSwitchPending_, true)) switched.emplace_back(&object);
}

void SceneTree::ReorderLater(SceneObject& parent) {
  if (!std::exchange(parent.isOrderPending_, true)) reordered.emplace_back(&parent);
}

void SceneTree::DestroyLater(SceneObject& object) {
  if (std::exchange(object.isDoomed_, true)) return;
  doomed.emplace_back(&object);
  SwitchLater(object);
}

void SceneTree::Commit() {
  // Hiding a pressed button releases it, and the game's answer to that may switch further objects.
  while (!switched.empty()) {
    for (const Weak<SceneObject>& object : std::exchange(switched, {})) {
      if (!object) continue;
      object->isSwitchPending_ = false;
      object->visual_->item->setVisible(object->isActive_ && !object->isDoomed_);
    }
  }
  for (const Weak<SceneObject>& parent : std::exchange(reordered, {})) {
    if (parent) Restack(*parent.Get());
  }
  LabelTexts::ShowThoseInView();
}

void SceneTree::Restack(SceneObject& parent) {
  parent.isOrderPending_ = false;
  QHash<QQuickItem*, QList<QQuickItem*>> byContainer;
  for (const auto& child : parent.children_) {
    QQuickItem* item = child->visual_->item;
    byContainer[item->parentItem()].append(item);
  }
  for (const auto& [container, items] : byContainer.asKeyValueRange()) RestackItems(*container, items);
}

void SceneTree::DeleteDoomed() {
  while (!doomed.empty()) {
    Commit();
    for (const Weak<SceneObject>& object : std::exchange(doomed, {})) {
      if (!object) continue;
      // It leaves its parent first, so that destroy hooks find the tree in order.
      auto& siblings = object->parent_->children_;
      const auto place = siblings.begin() + object->SiblingIndex();
      const std::unique_ptr<SceneObject> leaving = std::move(*place);
      siblings.erase(place);
    }
  }
}

void SceneTree::CollectShown(SceneObject& object, std::vector<Component*>& components) {
  if (!object.isActive_ || object.isDoomed_) return;
  for (const auto& component : object.components_) components.push_back(component.get());
  for (const auto& child : object.children_) CollectShown(*child, components);
}

void SceneTree::RunHook(SceneObject& root, void (Component::*hook)()) {
  std::vector<Component*> components;
  CollectShown(root, components);
  for (Component* component : components) {
    if (component->GetSceneObject().IsShown()) Guarded("frame step", [&] { (component->*hook)(); });
  }
}

void SceneTree::HandleInput(const Action& handler) {
  Guarded("input handler", handler);
  Commit();
  // A dialog that the answer opened takes the keys that follow at once.
  TextField::FollowAll();
}

}  // namespace jiaye
