/*
 * Drives a game's day by logic steps, thirty to a second, and checks when prices step, when the
 * day turns, and what a speed change, a save or a reload does to the clock. Step first feeds all
 * its logic steps and then settles the day once, so a large step count builds a backlog for a
 * single settlement. What the game reports is read from the counts that the shell keeps.
 */
#include "rules/day_cycle.h"

#include "rules/test_game.h"

namespace jiaye {
namespace {

class DayCycleTest : public TestGame {
 protected:
  DayCycle& Day() { return *play->day; }

  void Step(int logicSteps) {
    for (int step = 0; step < logicSteps; ++step) Day().OnLogicAction();
    Day().OnDayAccout();
  }
};

TEST_F(DayCycleTest, FivePriceStepsAreSpreadOverTheDay) {
  std::vector<int> stepsAt;
  // A full second is counted only by the step after it, so this extra step makes each later
  // Step(30) move the tick by one.
  Step(1);
  for (int second = 1; second < 60; ++second) {
    const int before = Day().stocknum();
    Step(30);
    if (Day().stocknum() != before) stepsAt.push_back(Day().nowTick());
  }
  // A price step falls on the first tick past each fifth of the day: the fifths of 60 begin at 0,
  // 12, 24, 36 and 48.
  EXPECT_EQ(stepsAt, std::vector({1, 13, 25, 37, 49}));
  EXPECT_NEAR(shell.dayProgress, 59.0 / 60, 0.001);
  EXPECT_EQ(play->GameTime(), Unit::StartTime);

  Day().fubaoDays = 7;
  Step(30);
  EXPECT_EQ(play->GameTime(), Unit::DateOfGameDay(2));
  EXPECT_EQ(Day().nowTick() + Day().frameTick() + Day().stocknum(), 0);
  EXPECT_EQ(Day().fubaoDays, 6);
  EXPECT_EQ(Day().fuliDays, -1);
  EXPECT_EQ(shell.Count("OnPriceStep"), 5);
  EXPECT_EQ(shell.Count("OnDayChanged"), 1);
  EXPECT_EQ(shell.Count("RefeshView"), 1);
}

TEST_F(DayCycleTest, PriceStepsFallAtTheFifthsOfADayThatFiveDoesNotDivide) {
  SetDefault("real_time", "12");
  NewGame();
  std::vector<int> stepsAt;
  for (int second = 0; second < 12; ++second) {
    const int before = Day().stocknum();
    Step(30);
    if (Day().stocknum() != before) stepsAt.push_back(Day().nowTick());
  }
  // A fifth of 12 is 2.4, so the marks are 0, 2.4, 4.8, 7.2 and 9.6, and the next whole ticks are
  // these.
  EXPECT_EQ(stepsAt, std::vector({1, 3, 5, 8, 10}));
}

TEST_F(DayCycleTest, AFullSecondWaitsAndABacklogBringsOnePriceStepAtATime) {
  Step(30);
  EXPECT_EQ(Day().nowTick(), 0);
  Step(30 * 30);
  EXPECT_EQ(Day().nowTick(), 30);
  // Tick 30 is past the marks 0, 12 and 24, yet one settlement brings one price step, not three.
  EXPECT_EQ(Day().stocknum(), 1);
}

TEST_F(DayCycleTest, ADayThatOverrunsHasNoSixthPriceStep) {
  RunSeconds(55);
  ASSERT_EQ(Day().stocknum(), 5);
  Step(30 * 10);
  EXPECT_EQ(shell.Count("OnPriceStep"), 5);
  EXPECT_EQ(play->GameTime(), Unit::DateOfGameDay(2));
}

TEST_F(DayCycleTest, ADayEndedEarlyStillClosesTheMarket) {
  const size_t closes = play->MakeRecord().Stock[0].History.size();
  RunSeconds(3);
  Day().GOToNextDay();
  EXPECT_EQ(play->MakeRecord().Stock[0].History.size(), closes + 1);
}

TEST_F(DayCycleTest, ASpeedChangeCarriesOverTheShareOfTheDay) {
  Day().Resume(30, 0);
  Day().ChangADaySpeed(2);
  // The share is carried over and lands on the next whole tick: 30 of 61 is 15.2 of 31, so 16.
  // Going back, 16 of 31 is 31.5 of 61, so 32 and not the 30 it began with.
  EXPECT_EQ(std::pair(Day().AdayTime(), Day().nowTick()), std::pair(31, 16));
  Day().ChangADaySpeed(1);
  EXPECT_EQ(std::pair(Day().AdayTime(), Day().nowTick()), std::pair(61, 32));
}

TEST_F(DayCycleTest, ALoadedOrRevisitedDayHasTheSpeedThatItWasSavedWith) {
  SkipDays(2);
  // Set only after two days have gone by, so the reloaded save has the fast speed and the earlier
  // day, revisited below, still has the normal one.
  play->setting.Speed4 = 1;
  SaveAndReload();
  EXPECT_EQ(std::pair(Day().AdayTime(), Day().nowTick()), std::pair(31, 1));

  ASSERT_TRUE(play->GotoTenDayLast(1));
  EXPECT_EQ(std::pair(Day().AdayTime(), Day().nowTick()), std::pair(61, 0));
}

TEST_F(DayCycleTest, AFastDaySavedHalfwayGoesOnFromHalfway) {
  play->setting.Speed4 = 1;
  Day().SetSpeed(DayCycle::kFasterSpeed);
  Day().Resume(20, 0);
  SaveAndReload();
  // The 20 was already counted on the short day. Scaling it again from 61 to 31 would give about
  // 11.
  EXPECT_EQ(std::pair(Day().AdayTime(), Day().nowTick()), std::pair(31, 21));
}

}  // namespace
}  // namespace jiaye
