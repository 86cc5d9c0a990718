#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QTimer>

namespace jiaye {

class GameWindow;

// Runs frames in real time. When nothing has been drawn or touched for a while it dozes, with a few frames a second.
class FramePacer {
 public:
  // Runs a frame that stands for so many milliseconds, and gives the time until the next.
  using Frame = std::function<int(int milliseconds)>;

  FramePacer(GameWindow& window, int firstInterval, Frame frame);

 private:
  void RunFrame();
  void Wake();

  Frame frame_;
  QElapsedTimer clock_;
  QTimer timer_;
  qint64 lastFrame_ = 0;
  qint64 lastStir_ = 0;
};

}  // namespace jiaye
