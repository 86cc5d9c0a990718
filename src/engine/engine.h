#pragma once

#include <filesystem>
#include <memory>
#include <string>

class QQuickWindow;

namespace jiaye {

// The window and the frame loop. One exists at a time, made by the application after Qt's own application object;
// Stage, Platform and Preferences speak for it.
class Engine {
 public:
  struct Options {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::string title;
    int width = 0;  // In pixels. 0 picks a size that fits the display.
    int height = 0;
    // A scripted run is silent, and its focus changes only when the script says so.
    bool isScripted = false;
  };

  // Sets Qt up for the engine. It has to run before Qt's application object is made.
  static void Prepare();

  explicit Engine(const Options& options);
  ~Engine();

  // Runs frames in real time until the game quits.
  int Run();

  // One frame that stands for so much time: the clock's pump, the fixed steps, the tweens, the per-frame hooks, and
  // last what was put off until the end of the frame.
  void Frame(int milliseconds);

  // The time until the next frame: short while something moves, and that of one logic step otherwise.
  int FrameInterval() const;

  void SetWindowFocus(bool hasFocus);
  bool HasQuit() const;
  QQuickWindow& Window();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace jiaye
