#include "core/tick.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/faults.h"
#include "core/heap_sort.h"
#include "core/numbers.h"

namespace jiaye {

// The counters belong to the clock's list lock. The callback and its owner never change.
struct TimeAction {
  Owner::Watch owner;
  Action action;
  int sleepTime = 0;
  int invokeTime = 0;   // 0 for a one-shot.
  int nowTick = 0;      // Milliseconds since the present wait began.
  bool isover = false;  // The first wait is over.

  int Period() const { return isover ? invokeTime : sleepTime; }
  void AddNowTick(int time) { nowTick += time; }
  int GetStopTime(float speed) const {
    return Trunc(static_cast<float>(Period()) - speed * static_cast<float>(nowTick));
  }

  void Apply() const {
    if (action && !owner.expired()) Guarded("clock action", action);
  }
};

namespace {

using Milliseconds = std::chrono::milliseconds;

constexpr int kLongestSleep = 100;
// After a longer stall, such as a suspended machine, the missed firings are dropped and not made up in a burst.
constexpr Milliseconds kLongestCatchUp(250);

// The lock order is a clock's list lock first, then this one.
std::mutex queueLock;
std::deque<TimeHandle> queueTime;

// Main thread only.
std::deque<TimeAction> queueAction;
std::vector<Tick*> clocksFiredByHand;
Tick::Timers timersOfNewClocks = Tick::Timers::Threads;

// The machine's clock.
class SteadyClock : public TimerClock {
 public:
  TimePoint Now() override { return std::chrono::steady_clock::now(); }
  void SleepUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, TimePoint until) override {
    changed.wait_until(lock, until);
  }
};

SteadyClock steadyClock;

void SortSoonestFirst(std::vector<TimeHandle>& list) {
  HeapSortrealize::HeapSort(list, [](const auto& a, const auto& b) { return a->GetStopTime(1) > b->GetStopTime(1); });
}

void AddQueue(const TimeHandle& action) {
  const std::lock_guard lock(queueLock);
  queueTime.push_back(action);
}

TimeHandle TakeDueAction() {
  const std::lock_guard lock(queueLock);
  if (queueTime.empty()) return nullptr;
  TimeHandle action = std::move(queueTime.front());
  queueTime.pop_front();
  return action;
}

}  // namespace

// Its functions need the list lock.
struct Tick::State {
  bool HasWork() const { return isPlaying && !listTick.empty(); }
  void Fire();
  void CatchUp();
  TimerClock::TimePoint NextWaking() const;

  float speed = 1;
  int refreshTime = 0;
  int unfiredTime = 0;  // Of a clock fired by hand: what has passed since its last firing.

  mutable std::mutex listLock;
  std::condition_variable changed;
  std::vector<TimeHandle> listTick;
  bool isPlaying = true;
  bool isEnding = false;

  TimerClock* timerClock = nullptr;  // Of a clock with a timer thread.
  std::optional<TimerClock::TimePoint> lastFiring;
  std::thread timeThread;
};

void Tick::State::Fire() {
  if (!isPlaying) return;
  for (const TimeHandle& action : listTick) action->AddNowTick(refreshTime);

  while (!listTick.empty() && listTick.front()->GetStopTime(speed) < 1) {
    TimeAction& due = *listTick.front();
    // Even an action whose owner is gone is queued a last time, so that its captures die on the main thread.
    AddQueue(listTick.front());
    if (due.invokeTime == 0 || due.owner.expired()) {
      listTick.erase(listTick.begin());
      continue;
    }
    due.nowTick -= due.Period();
    due.isover = true;
    SortSoonestFirst(listTick);
  }
}

// The timer sleeps through the firings that make nothing due. They are made up when it wakes, or the clock is changed.
void Tick::State::CatchUp() {
  if (!lastFiring) return;
  const TimerClock::TimePoint now = timerClock->Now();
  if (!HasWork() || now > NextWaking() + kLongestCatchUp) lastFiring = now;
  for (const Milliseconds period(refreshTime); *lastFiring + period <= now; *lastFiring += period) Fire();
}

TimerClock::TimePoint Tick::State::NextWaking() const {
  const int wait =
      std::clamp(Trunc(static_cast<float>(listTick.front()->GetStopTime(speed)) / speed), 1, kLongestSleep);
  return *lastFiring + Milliseconds((wait + refreshTime - 1) / refreshTime * refreshTime);
}

void Tick::SetTimers(Timers timers) { timersOfNewClocks = timers; }

void Tick::AdvanceAll(int milliseconds) {
  for (Tick* clock : clocksFiredByHand) {
    State& state = *clock->state_;
    for (state.unfiredTime += milliseconds; state.unfiredTime >= state.refreshTime;) {
      state.unfiredTime -= state.refreshTime;
      clock->ThreadRun();
    }
  }
}

Tick::Tick(float speed, int refreshTime)
    : Tick(speed, refreshTime, timersOfNewClocks == Timers::ByHand ? nullptr : &steadyClock) {}

Tick::Tick(float speed, int refreshTime, TimerClock& timerClock) : Tick(speed, refreshTime, &timerClock) {}

Tick::Tick(float speed, int refreshTime, TimerClock* timerClock) : state_(std::make_unique<State>()) {
  if (refreshTime < 1) Fail("a clock cannot fire every {} ms", refreshTime);
  state_->speed = speed;
  state_->refreshTime = refreshTime;
  if (!timerClock) {
    clocksFiredByHand.push_back(this);
    return;
  }
  state_->timerClock = timerClock;
  state_->lastFiring = timerClock->Now();
  state_->timeThread = std::thread([this] { RunTimer(); });
}

Tick::~Tick() {
  if (!state_->timeThread.joinable()) {
    std::erase(clocksFiredByHand, this);
    return;
  }
  {
    const std::lock_guard lock(state_->listLock);
    state_->isEnding = true;
  }
  state_->changed.notify_one();
  state_->timeThread.join();
}

TimeHandle Tick::Invoke(const Owner& owner, Action action, int sleepTime) {
  return Schedule({owner.GetWatch(), std::move(action), sleepTime});
}

TimeHandle Tick::InvokeLoop(const Owner& owner, Action action, int sleepTime, int invokeTime) {
  if (invokeTime < 1) Fail("an action cannot repeat every {} ms", invokeTime);
  return Schedule({owner.GetWatch(), std::move(action), sleepTime, invokeTime});
}

TimeHandle Tick::Schedule(TimeAction action) {
  auto handle = std::make_shared<TimeAction>(std::move(action));
  const std::lock_guard lock(state_->listLock);
  state_->CatchUp();
  state_->listTick.push_back(handle);
  SortSoonestFirst(state_->listTick);
  state_->changed.notify_one();
  return handle;
}

void Tick::ClearInvoke(const TimeHandle& action) {
  const std::lock_guard lock(state_->listLock);
  std::erase(state_->listTick, action);
}

void Tick::Play() {
  const std::lock_guard lock(state_->listLock);
  state_->CatchUp();
  state_->isPlaying = true;
  state_->changed.notify_one();
}

void Tick::Stop() {
  const std::lock_guard lock(state_->listLock);
  state_->CatchUp();
  state_->isPlaying = false;
}

bool Tick::IsPlaying() const {
  const std::lock_guard lock(state_->listLock);
  return state_->isPlaying;
}

void Tick::ThreadRun() {
  const std::lock_guard lock(state_->listLock);
  state_->Fire();
}

void Tick::RunTimer() {
  State& state = *state_;
  std::unique_lock lock(state.listLock);
  while (!state.isEnding) {
    Guarded("ListTickisNull", [&] { state.CatchUp(); });
    if (state.HasWork()) {
      state.timerClock->SleepUntil(lock, state.changed, state.NextWaking());
    } else {
      state.changed.wait(lock);
    }
  }
}

Tick& TickManage::DeaultTick() {
  static Tick clock(1, 10);
  return clock;
}

void TickManage::Post(const Owner& owner, Action update) {
  queueAction.push_back({owner.GetWatch(), std::move(update)});
}

void TickManage::Pump() {
  while (const TimeHandle action = TakeDueAction()) action->Apply();
  while (!queueAction.empty()) {
    const TimeAction update = std::move(queueAction.front());
    queueAction.pop_front();
    update.Apply();
  }
}

}  // namespace jiaye
