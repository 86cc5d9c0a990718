/*
 * Steps the shared tween clock by hand with Tweens::Advance, so the expected values follow from
 * the seconds added. Animations, delays and routines are tied to an Owner and must stop with it.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include "core/faults.h"

namespace jiaye {
namespace {

TEST(Tween, PausesByIdAndEndsOnExactlyOne) {
  Owner owner;
  float bar = 0, other = 0;
  int completions = 0;
  Tween tween = Animate(
                    owner, 1, [&](float t) { bar = t; }, Ease::Linear)
                    .SetId("bar")
                    .OnComplete([&] { ++completions; });
  Animate(
      owner, 1, [&](float t) { other = t; }, Ease::OutBack);

  // The bar stops at 0.25 while the other runs on to 0.75, where OutBack has overshot 1. Once
  // resumed, the bar goes on from 0.25 without catching up.
  Tweens::Advance(0.25f);
  Tweens::Pause("bar");
  Tweens::Advance(0.5f);
  EXPECT_EQ(bar, 0.25f);
  EXPECT_GT(other, 1);

  Tweens::ResumeAll();
  Tweens::Advance(0.25f);
  EXPECT_EQ(bar, 0.5f);
  EXPECT_EQ(other, 1);

  tween.Complete();
  tween.Complete();
  Tweens::Advance(1);
  EXPECT_EQ(bar, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tweens::IsAnythingMoving());
}

TEST(Tween, NothingRunsOnceItsOwnerIsGone) {
  auto owner = std::make_unique<Owner>();
  int calls = 0;
  // This destroys the owner in the middle of Advance, so the calls queued behind it must be
  // skipped in the same pass.
  Delay(*owner, 0, [&] { owner.reset(); });
  Delay(*owner, 0, [&] { ++calls; });
  EachFrame(*owner, [&] { return ++calls; });
  Tween tween = Animate(*owner, 1, [&](float) { ++calls; });

  Tweens::Advance(0.1f);
  tween.Complete();
  EXPECT_EQ(calls, 0);
}

TEST(Tween, ARoutineThatThrowsIsReportedOnceAndTheRestGoOn) {
  Owner owner;
  int frames = 0;
  // It throws in the first of three frames and is then dropped, hence a single fault.
  EachFrame(owner, []() -> bool { Fail("broken"); });
  EachFrame(owner, [&] { return ++frames < 2; });
  for (int frame = 0; frame < 3; ++frame) Tweens::Advance(0.1f);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace jiaye
