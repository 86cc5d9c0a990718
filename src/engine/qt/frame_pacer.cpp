#include "engine/qt/frame_pacer.h"

#include <algorithm>
#include <utility>

#include "engine/qt/game_window.h"

namespace jiaye {
namespace {

// A stall does not make animations and auction timers jump.
constexpr int kLongestFrame = 100;
constexpr int kDozeAfter = 1000;
constexpr int kDozingFrame = 250;

}  // namespace

FramePacer::FramePacer(GameWindow& window, int firstInterval, Frame frame) : frame_(std::move(frame)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { RunFrame(); });
  QObject::connect(&window, &GameWindow::used, &timer_, [this] { Wake(); });
  QObject::connect(&window, &GameWindow::frameSwapped, &timer_, [this] { Wake(); });
  clock_.start();
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.start(firstInterval);
}

void FramePacer::RunFrame() {
  const qint64 now = clock_.elapsed();
  const qint64 passed = now - std::exchange(lastFrame_, now);
  const int wanted = frame_(static_cast<int>(std::min<qint64>(passed, std::max(kLongestFrame, timer_.interval()))));
  const int interval = now - lastStir_ > kDozeAfter ? kDozingFrame : wanted;
  if (interval != timer_.interval()) timer_.start(interval);
}

void FramePacer::Wake() {
  lastStir_ = clock_.elapsed();
  if (timer_.interval() != kDozingFrame) return;
  // What begins now must not be aged by the time that was slept.
  lastFrame_ = lastStir_;
  timer_.start(0);
}

}  // namespace jiaye
