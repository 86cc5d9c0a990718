#pragma once

#include <string_view>

#include "core/registry.h"
#include "engine/scene_object.h"
#include "engine/widgets.h"
#include "framework/buttons.h"

namespace jiaye {

// The two folders of templates.
namespace ResourcePath {
constexpr std::string_view UIPath = "screens";
constexpr std::string_view UIPopupPath = "popups";
}  // namespace ResourcePath

// The folder that a screen's template is in, and the object that the screen goes under.
struct TemplateHome {
  std::string_view folder;
  SceneObject& parent;
  std::string_view name = {};  // The screen's name among its parent's children, if that is not the name of its class.
};

// The base of every screen, popup and list row. It reaches the parts of its template by child path; a part that
// the template lacks is an error that names both. A plain row of a pool is a BaseGmManage and nothing more.
class BaseGmManage : public Component {
 public:
  using Component::Component;
  // A screen that is destroyed leaves the registry, and takes with it the entries of whatever else has gone.
  ~BaseGmManage() override;

  virtual void ShowView() { SetActive(true); }
  virtual void HideView() { SetActive(false); }
  virtual void RefreshView() {}

  bool IsActive() const { return GetSceneObject().IsActive(); }
  void SetActive(bool isActive) { GetSceneObject().SetActive(isActive); }

  SceneObject& Child(std::string_view path) const { return GetSceneObject().Find(path); }
  void ShowChild(std::string_view path, bool isActive) const { Child(path).SetActive(isActive); }
  void SetText(std::string_view path, std::string_view text) const { Label(Child(path)).SetText(text); }
  void SetText(std::string_view path, std::string_view text, Color color) const;
  void SetSprite(std::string_view path, const Sprite& sprite) const { Image(Child(path)).SetSprite(sprite); }

  ButtonExtend& ButtonAt(std::string_view path) const { return Child(path).As<ButtonExtend>(); }

  // Gives a button its one action, in place of any other. Without a path the object itself is the button.
  void OnClick(std::string_view path, Action action) const {
    ButtonAt(path).onClick_AddListener(*this, std::move(action));
  }
  void OnClick(Action action) const {
    GetSceneObject().As<ButtonExtend>().onClick_AddListener(*this, std::move(action));
  }

 protected:
  // For the screens and popups that this one holds: `OnDemand<BuyRawPanel> buyRawPanel_ = AsPopup();`
  TemplateHome AsPage() const { return {ResourcePath::UIPath, GetSceneObject()}; }
  TemplateHome AsPopup(std::string_view name = {}) const { return {ResourcePath::UIPopupPath, GetSceneObject(), name}; }

  template <class T>
  static void AddObject(T& object) {
    ObjectManage::AddSceneObject<T>(object);
  }

  // Null when there is none.
  template <class T>
  static T* GetObject() {
    return ObjectManage::GetObject<T>();
  }
};

// Makes an object that a template already holds into a T, and initialises it.
template <class T>
T& Attach(SceneObject& object) {
  T& component = object.AddComponent<T>();
  component.Init();
  return component;
}

// Makes a T from the template of its name. It comes back initialised and inactive.
template <class T>
T& LoadResourceByPath(std::string_view folder, SceneObject& parent) {
  SceneObject& object = parent.Instantiate(std::string(folder) + '/' + TypeName(typeid(T)));
  object.SetActive(false);
  try {
    return Attach<T>(object);
  } catch (...) {
    object.Destroy();
    throw;
  }
}

// A screen or popup that is made from its template when it is first needed, so that a game starts at once.
template <class T>
class OnDemand {
 public:
  OnDemand(TemplateHome home) : home_(home) {}

  T& operator*() {
    if (!loaded_) {
      loaded_ = &LoadResourceByPath<T>(home_.folder, home_.parent);
      if (!home_.name.empty()) loaded_->GetSceneObject().SetName(std::string(home_.name));
    }
    return *Loaded();
  }
  T* operator->() { return &**this; }

  // These two give null rather than make it.
  T* Loaded() const { return static_cast<T*>(loaded_.Get()); }
  T* Shown() const { return loaded_ && loaded_->GetSceneObject().IsShown() ? Loaded() : nullptr; }

  void Unload() {
    if (loaded_) loaded_->GetSceneObject().Destroy();
    loaded_ = {};
  }

 private:
  TemplateHome home_;
  Weak<BaseGmManage> loaded_;  // Of the base type, so that a header can hold one of a class that it only declares.
};

}  // namespace jiaye
