#include "core/tick.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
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
  int GetStopTime(float speed) const {
    return Trunc(static_cast<float>(Period()) - speed * static_cast<float>(nowTick));
  }

  void Apply() const {
    if (action && !owner.expired()) Guarded("clock action", action);
  }
};

namespace {

// The lock order is a clock's list lock first, then this one.
std::mutex queueLock;
std::deque<TimeHandle> queueTime;

// Main thread only.
std::deque<TimeAction> queueAction;
std::vector<Tick*> clocksFiredByHand;
Tick::Timers timersOfNewClocks = Tick::Timers::Threads;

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

struct Tick::State {
  float speed = 1;
  int refreshTime = 0;
  int unfiredTime = 0;  // Of a clock fired by hand: what has passed since its last firing.

  mutable std::mutex listLock;
  std::condition_variable changed;
  std::vector<TimeHandle> listTick;
  bool isPlaying = true;
  bool isEnding = false;

  std::thread timeThread;
};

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

Tick::Tick(float speed, int refreshTime) : state_(std::make_unique<State>()) {
  if (refreshTime < 1) Fail("a clock cannot fire every {} ms", refreshTime);
  state_->speed = speed;
  state_->refreshTime = refreshTime;
  if (timersOfNewClocks == Timers::ByHand) {
    clocksFiredByHand.push_back(this);
  } else {
    state_->timeThread = std::thread([this] { RunTimer(); });
  }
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
  state_->isPlaying = true;
  state_->changed.notify_one();
}

void Tick::Stop() {
  const std::lock_guard lock(state_->listLock);
  state_->isPlaying = false;
}

bool Tick::IsPlaying() const {
  const std::lock_guard lock(state_->listLock);
  return state_->isPlaying;
}

void Tick::ThreadRun() {
  const std::lock_guard lock(state_->listLock);
  if (!state_->isPlaying) return;
  std::vector<TimeHandle>& list = state_->listTick;
  for (const TimeHandle& action : list) action->nowTick += state_->refreshTime;

  while (!list.empty() && list.front()->GetStopTime(state_->speed) < 1) {
    TimeAction& due = *list.front();
    // Even an action whose owner is gone is queued a last time, so that its captures die on the main thread.
    AddQueue(list.front());
    if (due.invokeTime == 0 || due.owner.expired()) {
      list.erase(list.begin());
      continue;
    }
    due.nowTick -= due.Period();
    due.isover = true;
    SortSoonestFirst(list);
  }
}

void Tick::RunTimer() {
  using Clock = std::chrono::steady_clock;
  // After a longer stall, such as a suspended machine, the missed firings are dropped and not made up in a burst.
  constexpr std::chrono::milliseconds kLongestCatchUp(250);

  State& state = *state_;
  const auto hasWork = [&] { return state.isEnding || (state.isPlaying && !state.listTick.empty()); };
  Clock::time_point next = Clock::now();
  while (true) {
    {
      std::unique_lock lock(state.listLock);
      if (!hasWork() || Clock::now() > next + kLongestCatchUp) {
        state.changed.wait(lock, hasWork);
        next = Clock::now();
      }
      next += std::chrono::milliseconds(state.refreshTime);
      if (state.changed.wait_until(lock, next, [&] { return state.isEnding; })) return;
    }
    Guarded("ListTickisNull", [this] { ThreadRun(); });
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
