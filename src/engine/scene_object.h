#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/color.h"
#include "core/registry.h"
#include "engine/geometry.h"

namespace jiaye {

class SceneObject;
struct Visual;

// Behaviour attached to a scene object. It lives as long as the object; its destructor is the destroy hook.
class Component : public BaseInter {
 public:
  explicit Component(SceneObject& object) : object_(object) {}

  SceneObject& GetSceneObject() const { return object_; }

  // The object has come into view or gone out of it, by its own switch or by a parent's.
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  // While the object is shown: once per frame, and once per Stage::kFixedStep of time.
  virtual void Update() {}
  virtual void FixedUpdate() {}

 private:
  SceneObject& object_;
};

// One named thing on the screen. Every item of a template that has an objectName is one; the items without a name
// are layout and decoration, which child paths pass over.
//
// Switching and reordering reach the picture at the end of the frame. A list may therefore hide all its rows and
// hand them out again in every frame, without flicker and without losing a press or its scroll position.
class SceneObject : public Owner {
 public:
  using Value = std::variant<bool, int, double, std::string, Color>;

  SceneObject(SceneObject* parent, std::unique_ptr<Visual> visual);
  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  SceneObject* Parent() const { return parent_; }
  std::vector<SceneObject*> Children() const;

  // A path is names joined by "/". Find throws an error that names the template and the path.
  SceneObject& Find(std::string_view path) const;
  SceneObject* TryFind(std::string_view path) const;

  // Active is the object's own switch. It is shown when all its parents are active too.
  bool IsActive() const { return isActive_; }
  bool IsShown() const { return isShown_; }
  void SetActive(bool isActive);

  // Later siblings lie in front of earlier ones, or below them in a list. An index past the end means the last.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // New last children: one from a template such as "popups/HintPanel", or an empty one that fills this object.
  SceneObject& Instantiate(std::string_view templatePath);
  SceneObject& AddEmpty(std::string name);

  // For a RowTemplate: makes an active copy of its row, with the same name, as its last sibling.
  SceneObject& Clone();

  // Takes effect at the end of the frame, so a button may destroy its own screen. No input arrives until then.
  void Destroy();

  // A group that is not interactable looks the same, but its controls swallow the pointer and do nothing.
  void SetInteractable(bool isInteractable) { isInteractable_ = isInteractable; }
  bool AcceptsInput() const;

  // A shift away from the place that the layout gives the object.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  float Scale() const;
  void SetScale(float scale);
  float Opacity() const;
  void SetOpacity(float opacity);
  Vec2 Size() const;
  Rect CanvasRect() const;

  // Any property that the template declares. The template turns it into a look: `selected`, `mood`, `rotation`.
  void Set(const char* property, const Value& value);
  double GetNumber(const char* property) const;
  Color GetColor(const char* property) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    components_.push_back(std::move(component));
    return added;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The component of that type, added on first use.
  template <class T>
  T& As() {
    T* present = GetComponent<T>();
    return present ? *present : AddComponent<T>();
  }

  // For error messages: the path from the root of the object's template, and that template.
  std::string Describe() const;

  // The drawing side, for the engine and the driver.
  Visual& GetVisual() const { return *visual_; }

 private:
  friend class SceneTree;

  SceneObject& Adopt(std::unique_ptr<Visual> visual);
  void UpdateShown();

  SceneObject* parent_;
  std::unique_ptr<Visual> visual_;
  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  bool isActive_ = true;
  bool isShown_ = true;
  bool isInteractable_ = true;
  bool isDoomed_ = false;
  bool isSwitchPending_ = false;
  bool isOrderPending_ = false;
};

}  // namespace jiaye
