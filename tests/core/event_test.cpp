/*
 * Checks that a subscription lasts no longer than its owner, and that a callback may alter or
 * destroy the event that is running it.
 */
#include "core/event.h"

#include <gtest/gtest.h>

namespace jiaye {
namespace {

TEST(Event, ACallbackEndsWithItsOwner) {
  Event<int> event;
  Owner staying;
  auto leaving = std::make_unique<Owner>();
  int sum = 0;
  event.Subscribe(staying, [&](int value) { sum += value; });
  event.Subscribe(*leaving, [&](int value) { sum += 100 * value; });

  event.Raise(1);
  leaving.reset();
  event.Raise(2);
  // 1 + 100 from the first raise, then 2 from the listener that is left.
  EXPECT_EQ(sum, 103);

  staying.Renew();
  EXPECT_FALSE(event.HasListeners());
}

TEST(Event, ACallbackMayChangeOrDestroyTheEventThatRunsIt) {
  auto event = std::make_unique<Event<>>();
  Owner first, second, third;
  std::string calls;
  event->Subscribe(first, [&] {
    calls += '1';
    second.Renew();
    event->Subscribe(first, [&] { calls += '+'; });
    event.reset();
  });
  event->Subscribe(second, [&] { calls += '2'; });
  event->Subscribe(third, [&] { calls += '3'; });

  event->Raise();
  // The second callback lost its subscription before its turn, the one added during the raise does
  // not join it, and the third still runs although the event is gone.
  EXPECT_EQ(calls, "13");
}

}  // namespace
}  // namespace jiaye
