#include "core/tick.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/faults.h"
#include "core/heap_sort.h"

namespace jiaye {
namespace {

using std::chrono::milliseconds;

// Time that stands still until the test moves it. It tells the test when the timer thread has gone back to sleep, and
// until when.
class HandClock : public TimerClock {
 public:
  // Read under the clock's list lock, like everything that the timer thread does.
  TimePoint Now() override { return now_; }

  void SleepUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, TimePoint until) override {
    {
      const std::lock_guard own(mutex_);
      listLock_ = lock.mutex();
      changed_ = &changed;
      sleeps_.push_back(until);
    }
    slept_.notify_all();
    changed.wait(lock);
  }

  // Waits until the timer thread sleeps again, and says until when.
  int NextSleep() {
    std::unique_lock own(mutex_);
    slept_.wait(own, [this] { return sleeps_.size() > seen_; });
    seen_ = sleeps_.size();
    return static_cast<int>(std::chrono::duration_cast<milliseconds>(sleeps_.back() - TimePoint()).count());
  }

  // Moves the time on and wakes the timer thread, which has to be asleep.
  void WakeAt(int time) {
    const std::lock_guard list(*ListLock());
    {
      const std::lock_guard own(mutex_);
      seen_ = sleeps_.size();
    }
    now_ = TimePoint(milliseconds(time));
    changed_->notify_one();
  }

  // Moves the time on without waking the timer thread.
  void SetTime(int time) {
    const std::lock_guard list(*ListLock());
    now_ = TimePoint(milliseconds(time));
  }

 private:
  std::mutex* ListLock() {
    const std::lock_guard own(mutex_);
    return listLock_;
  }

  TimePoint now_;
  std::mutex mutex_;
  std::condition_variable slept_;
  std::vector<TimePoint> sleeps_;
  size_t seen_ = 0;
  std::mutex* listLock_ = nullptr;
  std::condition_variable* changed_ = nullptr;
};

class Clock : public testing::Test {
 protected:
  ~Clock() override { Tick::SetTimers(Tick::Timers::ByHand); }

  Action Note(char letter) {
    return [this, letter] { calls_ += letter; };
  }

  // Lets time pass and runs one frame. Returns the letters of the actions that ran.
  std::string Pass(int milliseconds) {
    Tick::AdvanceAll(milliseconds);
    TickManage::Pump();
    return std::exchange(calls_, {});
  }

  Tick clock_{1, 10};
  Owner owner_;
  std::string calls_;
};

TEST_F(Clock, ARepeatCarriesItsExcessIntoTheNextWait) {
  const struct {
    int sleepTime, invokeTime;
    std::string runsPerFiring;
  } cases[] = {
      {0, 33, "10010010010001"}, {30, 30, "001001001"}, {5, 5, "222"}, {50, 10, "0000111"}, {11, 21, "01010101"}};
  for (const auto& [sleepTime, invokeTime, runsPerFiring] : cases) {
    const TimeHandle action = clock_.InvokeLoop(owner_, Note('a'), sleepTime, invokeTime);
    std::string runs;
    while (runs.size() < runsPerFiring.size()) runs += std::to_string(Pass(10).size());
    EXPECT_EQ(runs, runsPerFiring);
    clock_.ClearInvoke(action);
  }
  EXPECT_THROW(clock_.InvokeLoop(owner_, Note('a'), 0, 0), std::runtime_error);
}

TEST_F(Clock, APauseDoesNotCount) {
  clock_.Invoke(owner_, Note('a'), 100);
  EXPECT_EQ(Pass(50), "");
  clock_.Stop();
  EXPECT_EQ(Pass(1000), "");
  clock_.Play();
  EXPECT_EQ(Pass(49), "");
  EXPECT_EQ(Pass(1), "a");
  EXPECT_EQ(Pass(1000), "");
}

TEST_F(Clock, TheMostOverdueRunsFirstAndUpdatesRunLastInTheSameFrame) {
  TickManage::Post(owner_, Note('u'));
  clock_.Invoke(owner_, Note('b'), 9);
  clock_.Invoke(owner_, owner_.Bind([&] { TickManage::Post(owner_, Note('v')); }), 5);
  clock_.Invoke(owner_, Note('a'), 0);
  EXPECT_EQ(Pass(10), "abuv");
}

TEST_F(Clock, AQueuedActionOutlivesItsCancellingAndItsClockButNotItsOwner) {
  Owner leaving;
  {
    Tick brief(1, 10);
    const TimeHandle cleared = clock_.InvokeLoop(owner_, Note('c'), 0, 20);
    brief.InvokeLoop(owner_, Note('b'), 0, 20);
    clock_.InvokeLoop(leaving, Note('x'), 0, 20);
    TickManage::Post(leaving, Note('y'));
    Tick::AdvanceAll(10);
    clock_.ClearInvoke(cleared);
    clock_.ClearInvoke(cleared);
    clock_.ClearInvoke(nullptr);
  }
  leaving.Renew();
  EXPECT_EQ(Pass(100), "cb");
}

TEST_F(Clock, AnActionThatThrowsIsReportedAndTheRestRun) {
  clock_.Invoke(owner_, owner_.Bind([] { Fail("broken"); }), 0);
  clock_.Invoke(owner_, Note('a'), 5);
  EXPECT_EQ(Pass(10), "a");
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{"clock action: broken"});
}

TEST_F(Clock, TheSortLeavesTiesInItsOwnFixedOrder) {
  std::vector<std::string> list = {"2a", "1a", "2b", "1b", "3a"};
  HeapSortrealize::HeapSort(list, [](const auto& a, const auto& b) { return a[0] > b[0]; });
  EXPECT_EQ(list, (std::vector<std::string>{"1a", "1b", "2b", "2a", "3a"}));
}

TEST_F(Clock, OverlappingFiringsLoseNothingWhileTheMainThreadSchedules) {
  constexpr int kThreads = 3;
  constexpr int kFirings = 2000;
  clock_.InvokeLoop(owner_, Note('r'), 10, 10);
  {
    std::vector<std::jthread> timers;
    timers.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i) {
      timers.emplace_back([&] {
        for (int firing = 0; firing < kFirings; ++firing) clock_.ThreadRun();
      });
    }
    for (int i = 0; i < kFirings; ++i) {
      const Owner passing;
      clock_.Invoke(owner_, Note('o'), 0);
      clock_.InvokeLoop(passing, {}, 0, 10);
      clock_.ClearInvoke(clock_.InvokeLoop(owner_, {}, 0, 10));
      if (i % 100 == 0) clock_.ThreadRun();
      TickManage::Pump();
    }
  }
  const std::string calls = Pass(10);
  EXPECT_EQ(std::ranges::count(calls, 'r'), kThreads * kFirings + kFirings / 100 + 1);
  EXPECT_EQ(std::ranges::count(calls, 'o'), kFirings);
}

TEST_F(Clock, ARealTimerWakesForWorkAndLeavesTheRunningToTheMainThread) {
  Tick::SetTimers(Tick::Timers::Threads);
  Tick clock(1, 1);
  for (int round = 0; round < 5; ++round) {
    std::optional<std::thread::id> ranOn;
    const auto noteThread = [&] { ranOn = std::this_thread::get_id(); };
    if (round % 2 == 1) clock.Stop();
    clock.Invoke(owner_, noteThread, 2);
    if (round % 2 == 1) clock.Play();
    while (!ranOn) {
      std::this_thread::yield();
      TickManage::Pump();
    }
    EXPECT_EQ(ranOn, std::this_thread::get_id());
  }
}

TEST_F(Clock, ARealTimerSleepsAtMostATenthOfASecondAndDropsTheFiringsOfAStall) {
  HandClock time;
  Tick clock(1, 10, time);
  clock.InvokeLoop(owner_, Note('a'), 1000, 1000);
  EXPECT_EQ(time.NextSleep(), 100);

  const struct {
    int wakeAt, sleepsUntil;
    std::string runs;
  } cases[] = {
      {100, 200, ""},    // On time: ten firings.
      {330, 430, ""},    // Late: the 23 firings since the last are made up.
      {1000, 1100, ""},  // A stall: the time since the last firing is lost.
      {1350, 1450, ""},  // A quarter of a second late is not a stall yet: 35 firings.
      {1600, 1670, ""},  // 25 firings leave 70 ms of the wait.
      {1670, 1770, "a"},
  };
  for (const auto& [wakeAt, sleepsUntil, runs] : cases) {
    time.WakeAt(wakeAt);
    EXPECT_EQ(time.NextSleep(), sleepsUntil) << wakeAt;
    EXPECT_EQ(Pass(0), runs) << wakeAt;
  }
}

TEST_F(Clock, ARealTimerCountsTheWaitBeforeAndAfterAPauseButNotThePause) {
  HandClock time;
  Tick clock(1, 10, time);
  clock.Invoke(owner_, Note('a'), 300);
  clock.InvokeLoop(owner_, Note('b'), 1000, 1000);
  time.NextSleep();
  time.WakeAt(100);
  EXPECT_EQ(time.NextSleep(), 200);

  // The 50 ms since the last firing count, the 205 ms of the pause do not, and the firings start again a whole
  // firing after the resume.
  time.SetTime(150);
  clock.Stop();
  time.SetTime(355);
  clock.Play();
  EXPECT_EQ(time.NextSleep(), 455);
  time.WakeAt(455);
  EXPECT_EQ(time.NextSleep(), 505);
  EXPECT_EQ(Pass(0), "");
  time.WakeAt(505);
  EXPECT_EQ(time.NextSleep(), 605);
  EXPECT_EQ(Pass(0), "a");
}

TEST_F(Clock, ARealTimerThatWakesAThirdOfASecondLateHasStalled) {
  HandClock time;
  Tick clock(1, 10, time);
  clock.Invoke(owner_, Note('a'), 50);
  clock.InvokeLoop(owner_, Note('b'), 1000, 1000);
  EXPECT_EQ(time.NextSleep(), 50);
  time.WakeAt(350);
  EXPECT_EQ(time.NextSleep(), 400);
  EXPECT_EQ(Pass(0), "");
  time.WakeAt(400);
  EXPECT_EQ(time.NextSleep(), 500);
  EXPECT_EQ(Pass(0), "a");
}

TEST_F(Clock, ARealTimerMakesUpItsFiringsBeforeTheClockChangesAndWakesOnAWholeFiring) {
  HandClock time;
  Tick clock(1, 10, time);
  clock.InvokeLoop(owner_, Note('a'), 1000, 1000);
  EXPECT_EQ(time.NextSleep(), 100);

  // Five firings pass before the new action, and age only the old one.
  time.SetTime(55);
  clock.Invoke(owner_, Note('b'), 25);
  time.WakeAt(70);
  EXPECT_EQ(time.NextSleep(), 80);
  EXPECT_EQ(Pass(0), "");
  time.WakeAt(80);
  EXPECT_EQ(time.NextSleep(), 180);
  EXPECT_EQ(Pass(0), "b");
}

}  // namespace
}  // namespace jiaye
