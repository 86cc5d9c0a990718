#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "core/owner.h"

namespace jiaye {

// One scheduled action. Holding it is only needed to cancel it.
struct TimeAction;
using TimeHandle = std::shared_ptr<TimeAction>;

// Where the timer thread of a clock reads the time and sleeps. Tests hand in one that they move by hand.
class TimerClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~TimerClock() = default;
  virtual TimePoint Now() = 0;
  // Sleeps, with `lock` released, until `until` or until `changed` is notified.
  virtual void SleepUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, TimePoint until) = 0;
};

// A clock of delayed and repeating actions. Its timer thread only ages the actions and queues the due ones;
// they run on the main thread, in TickManage::Pump. A new clock runs at once.
class Tick {
 public:
  enum class Timers { Threads, ByHand };

  // How the clocks made from now on are driven. Tests, the driver and the bot fire theirs by hand.
  static void SetTimers(Timers timers);

  // Lets time pass on every clock that is fired by hand.
  static void AdvanceAll(int milliseconds);

  // Each firing of the timer counts as exactly `refreshTime` milliseconds.
  Tick(float speed, int refreshTime);
  // A clock with a timer thread that reads this clock, whatever the timers of new clocks are.
  Tick(float speed, int refreshTime, TimerClock& timerClock);
  ~Tick();

  TimeHandle Invoke(const Owner& owner, Action action, int sleepTime);

  // Runs first after `sleepTime`, then every `invokeTime`, which has to be at least 1 ms.
  TimeHandle InvokeLoop(const Owner& owner, Action action, int sleepTime, int invokeTime);

  // An action that is already queued still runs once, unless its owner is gone.
  void ClearInvoke(const TimeHandle& action);

  // Nothing ages while the clock is stopped.
  void Play();
  void Stop();
  bool IsPlaying() const;

  // One firing of the timer. It may be called from any thread.
  void ThreadRun();

 private:
  struct State;

  // Without a timer clock, the clock is fired by hand.
  Tick(float speed, int refreshTime, TimerClock* timerClock);
  TimeHandle Schedule(TimeAction action);
  void RunTimer();

  std::unique_ptr<State> state_;
};

// The main thread's side of all clocks.
namespace TickManage {

// The shared 10 ms clock, which is never stopped.
Tick& DeaultTick();

// Queues an update of the user interface for the next pump. Main thread only.
void Post(const Owner& owner, Action update);

// Runs the due actions and then the posted updates, including those that arrive meanwhile. Called once per frame.
void Pump();

}  // namespace TickManage
}  // namespace jiaye
