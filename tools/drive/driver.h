#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/owner.h"
#include "engine/geometry.h"

class QInputMethodEvent;

namespace jiaye {

class Application;
class SceneObject;

// Operates the real game by script, in an offscreen window and on virtual time. Clicks are real pointer events, so
// a control under a mask does not get them. Every input runs one frame; otherwise time passes only in Wait.
// A command throws when its object is absent or hidden, or when the game reported a fault while it ran.
class Driver {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    int width = 540;
    int height = 960;
    bool isSandbox = false;
  };

  struct Node {
    std::string path;
    Rect rect;  // In window pixels.
    std::optional<std::string> text;
    bool isClickable = false;
  };

  struct HostCall {
    std::string method;
    std::vector<std::string> arguments;
  };

  explicit Driver(const Options& options);
  ~Driver();

  void Wait(int milliseconds);

  // See scene_paths.h for paths.
  std::vector<Node> Tree(std::string_view path = {}) const;
  // The buttons, sliders and input fields that a click would reach now, from back to front.
  std::vector<Node> Controls() const;
  bool IsShown(std::string_view path) const;
  // Of a label, a button or an input field, with its colour tags.
  std::string Text(std::string_view path) const;

  // These scroll the object into view and aim at its centre.
  void Click(std::string_view path);
  void Press(std::string_view path);
  void Release();
  // Clicks the front-most button with exactly this caption.
  void Choose(std::string_view caption);

  // In window pixels. The taps of one call come within one frame, as a quick double click does.
  void Tap(Vec2 point, int count = 1);
  void Drag(Vec2 from, Vec2 to);

  // Commits text to the focused field, as an input method does.
  void Type(std::string_view text);
  // Shows text in the focused field as an input method's open composition, which it has not committed yet.
  void Compose(std::string_view text);
  // The same in place of all that the field holds.
  void Retype(std::string_view text);
  // Presses and releases a key, such as "Return", "Backspace" or "A", as the keyboard sends it to the window.
  void Key(std::string_view name);
  void Back();
  void Focus(bool hasFocus);

  // Delivers a callback from the native side.
  void Host(std::string_view method, std::string_view text);
  // The calls made to the native side since this was last asked.
  std::vector<HostCall> TakeCalls();

  void Shot(const std::filesystem::path& file);
  bool HasQuit() const;

 private:
  enum class Pointer { Down, Move, Up };

  Vec2 Aim(const SceneObject& object);
  void SendPointer(Pointer action, Vec2 point);
  void SendToField(QInputMethodEvent& event);
  void RunFrame(int milliseconds);
  void FinishInput();
  void Settle();

  Owner recording_;
  std::unique_ptr<Application> application_;
  std::vector<HostCall> calls_;
  Vec2 pointer_;
  uint64_t pointerTime_ = 0;
};

}  // namespace jiaye
