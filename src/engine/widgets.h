#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "engine/resources.h"
#include "engine/scene_object.h"

// Typed views of scene objects. Those that only show something are light handles, made from the object wherever they
// are needed. Those that listen to the player are components, got with SceneObject::As. Writing the value that a
// widget already has costs next to nothing, so a screen may simply rewrite everything.
namespace jiaye {

class Widget {
 public:
  Widget(SceneObject& object) : object_(&object) {}

  SceneObject& GetSceneObject() const { return *object_; }
  void SetActive(bool isActive) const { object_->SetActive(isActive); }

 private:
  SceneObject* object_;
};

// Text, which may hold colour tags (see rich_text.h).
class Label : public Widget {
 public:
  using Widget::Widget;

  std::string Text() const;
  void SetText(std::string_view text) const;
  void SetColor(Color color) const;
  // The colour of the whole label, which its colour tags override where they stand.
  jiaye::Color TextColor() const;
};

// A Picture, or the Fill of a bar.
class Image : public Widget {
 public:
  using Widget::Widget;

  void SetSprite(const Sprite& sprite) const;
  float FillAmount() const;
  // Clamped to 0..1.
  void SetFillAmount(float amount) const;
};

// One line that the player types in.
class InputField : public Widget {
 public:
  using Widget::Widget;

  // Whatever is still being composed counts: it is committed first, as a confirm button should take it.
  std::string Text() const;
  void SetText(std::string_view text) const;

  // Enter in the field, when no input method is composing in it.
  void OnEnter(const Owner& owner, Action action) const;
};

class ScrollView : public Widget {
 public:
  using Widget::Widget;

  // A list keeps its place through every refresh. This is for showing something else in it.
  void ScrollToTop() const;
};

// A Chart: one line over a grid whose number of rows comes from the template.
class LineChart : public Widget {
 public:
  using Widget::Widget;

  int Rows() const;
  // Labels the grid's rows from the bottom up.
  void SetAxis(float bottomValue, float valuePerRow) const;
  // Fractions of the chart, from its bottom left corner.
  void SetLine(std::vector<Vec2> points) const;
};

// Any Pressable of a template.
class Button : public Component {
 public:
  explicit Button(SceneObject& object);
  ~Button() override;

  // A button that is switched off looks so and ignores the pointer.
  void SetInteractable(bool isInteractable);

  // What the pointer does to the button. The tutorial's mask passes its own events on through these.
  void Press();
  void Release();
  virtual void Click();

  Event<> OnPointDown;
  Event<> OnPointUp;  // Also when the pointer leaves the button, or the button goes out of view.
  Event<> onClick;

 private:
  bool isDown_ = false;
};

// A horizontal slider from 0 to 1.
class Slider : public Component {
 public:
  explicit Slider(SceneObject& object);
  ~Slider() override;

  // Moves the handle without telling anybody.
  void SetValue(float value);

  // Raised only by the player's dragging.
  Event<float> OnDragged;
};

}  // namespace jiaye
