/*
 * Checks research on the player's robot, whose last level wins the game. One item is researched at
 * a time, is paid at the start and raises one attribute when its days are over. Winning stops the
 * clock, and the closing screens follow from the player's answer.
 */
#include "rules/test_game.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

class RobotResearchTest : public TestGame {
 protected:
  RobotResearch& Research() { return play->robotManage->research(); }
};

TEST_F(RobotResearchTest, ALevelTakesItsDaysAndRaisesThePriceAndOneAttribute) {
  Owner listener;
  int levels = 0;
  Research().OnJudgeRobotSAT.Subscribe(listener, [&](int sum) { levels = sum; });
  SetCash(12345);
  EXPECT_TRUE(Research().AddUpdata("2"));
  // The cash matches the price exactly, so the full sum is enough and is taken at once.
  EXPECT_EQ(play->flowMoney(), 0);

  SkipDays(2);
  EXPECT_EQ(Research().DaysLeft("2"), 1);
  EXPECT_EQ(Research().DaysLeft("1"), std::nullopt);

  SkipDays(1);
  EXPECT_FALSE(Research().GetNowUpdata());
  EXPECT_EQ(levels, 1);
  // The price rises by 1200, from 12345.
  EXPECT_EQ(Research().Skills()[1], (StateData::HospitalSkill{"2", 1, 13545}));
  Robots::Robot& robot = play->robotManage->GetplayerData();
  EXPECT_EQ(robot.Attribute, (std::vector{1, 2, 1, 1, 1}));
  // The grade of today is kept, and saved, before any race is run with it.
  play->robotManage->CaculeRobotGraid(robot);
  EXPECT_NEAR(Robots::PlayerIn(play->robotManage->SaveData().NpcRobot).Grade, 5.7435, 0.0001);
}

TEST_F(RobotResearchTest, ARefusedResearchCostsNothing) {
  SetCash(2000);
  // The first id does not exist and the second costs more than 2000. Neither blocks the cheaper
  // research that follows.
  EXPECT_FALSE(Research().AddUpdata("6"));
  EXPECT_FALSE(Research().AddUpdata("2"));
  EXPECT_EQ(shell.Top().buttons.back().caption, "天使资金");
  EXPECT_TRUE(Research().AddUpdata("1"));
  // Unlike the hospital's upgrades, a second one has to wait. Only the 1000 for the first is gone.
  EXPECT_FALSE(Research().AddUpdata("3"));
  EXPECT_EQ(shell.TakeText(), "尚有机器人科技正在研发中，无法开始新的研发");
  EXPECT_EQ(play->flowMoney(), 1000);
}

TEST_F(RobotResearchTest, TheLastLevelWinsTheGameAndEndsAllSaving) {
  ResearchWinningLevel();
  EXPECT_FALSE(shell.isClockRunning);
  Owner listener;
  int difficulty = 0;
  // The listener joins before the button is pressed, since the pass is announced only then.
  play->JudgeGamePass.Subscribe(listener, [&](int passed) { difficulty = passed; });
  Unit::nowDifficulty = DifficultyMode::Hard;
  host.calls.clear();
  shell.Choose("了解");
  EXPECT_EQ(shell.Count("ShowEnd"), 1);
  EXPECT_EQ(difficulty, 3);
  EXPECT_EQ(host.calls.size(), 1);

  Load(SaveText());
  // The stored text does not hold the win, so the loaded game goes on.
  EXPECT_FALSE(play->robotManage->gameisOver());
}

TEST_F(RobotResearchTest, TheFatherDoesNotDieOnTheNightOfTheWin) {
  ReloadWith([](StateData::PlayerData& data) {
    data.Hospital->NowState = "3";
    // One more daily loss would be fatal.
    data.Hospital->HpValue = 1;
  });
  ResearchWinningLevel();
  EXPECT_TRUE(play->robotManage->gameisOver());
  EXPECT_FALSE(play->hospital->IsDead());
}

TEST_F(RobotResearchTest, OnlyTheFirstWinOfTheFirstEditionWaitsForTheThanks) {
  SetDefault("firstpackage", Unit::vision);
  SetCell("Achieve", Unit::firstpackageAchieveID, "type", "10");
  ResearchWinningLevel();
  shell.Choose("了解");
  EXPECT_EQ(shell.Count("ShowFirstpackageshare"), 1);
  EXPECT_EQ(shell.Count("ShowEnd"), 0);
  // The end waits for this call, and only then is its screen shown.
  play->donationAction();
  EXPECT_EQ(shell.Count("ShowEnd"), 1);

  NewGame();
  ResearchWinningLevel();
  shell.Choose("了解");
  // The count includes the first win. The second goes straight to the end.
  EXPECT_EQ(shell.Count("ShowEnd"), 2);
}

}  // namespace
}  // namespace jiaye
