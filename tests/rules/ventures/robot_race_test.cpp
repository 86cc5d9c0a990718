/*
 * Checks the robot race from the opening of a phase through entry and results to the bonus, which
 * ends when the next phase opens. The game is moved forward to the days that matter: entries on
 * the 10th, results on the 12th, a new phase on the 20th. Every grade but the player's is fixed,
 * so the score set before a new game decides the place. Other cases cover the growth of the rivals
 * and the rejection of damaged records.
 */
#include "rules/ventures/robot_race.h"

#include <algorithm>
#include <numeric>

#include "rules/economy/company.h"
#include "rules/journal/message_log.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using StateData::RobotRaceData;

// The phases open on days 10, 20 and so on. The four rivals have the grades 10, 110, 210 and 310, and the player's
// robot has 5 on top of its score.
class RobotRaceTest : public TestGame {
 protected:
  RobotManager& Race() { return *play->robotManage; }

  // Goes forward only, as the difference from the current game day is what gets skipped.
  void SkipToDay(int day) { SkipDays(day - Unit::GameDay(play->GameTime())); }

  // The score has to be set before the new game, which reads it. The cash comes last, so that it
  // is exactly one entry fee whatever the ten days brought.
  void OpenFirstPhase(int playerScore) {
    SetDefault("robot_score", std::to_string(playerScore));
    NewGame();
    SkipToDay(10);
    SetCash(500);
  }

  // The sum over all attributes. The id must exist, since the search result is used unchecked.
  int PointsOf(std::string_view id) {
    const auto robot = std::ranges::find(Race().RaceData().NpcRobot, Text(id), &Robots::Robot::Id);
    return std::reduce(robot->Attribute.begin(), robot->Attribute.end());
  }

  int CountRevealed() { return std::ranges::count(Race().RaceData().NpcRobot, true, &Robots::Robot::showover); }

  // Other news of the day may come after it.
  bool IsLogged(std::string_view text) const {
    return std::ranges::any_of(play->message->message(),
                               [text](const auto& message) { return std::string_view(message.Content) == text; });
  }
};

TEST_F(RobotRaceTest, ARaceRunsFromTheEntryToABonusThatEndsWithThePhase) {
  OpenFirstPhase(400);
  EXPECT_TRUE(Race().Enter("1"));
  EXPECT_EQ(play->flowMoney(), 0);
  EXPECT_EQ(Race().EntrantName(), Com().name);

  SkipToDay(11);
  Race().RevealAll();
  // Revealing does nothing before the results are out.
  EXPECT_EQ(CountRevealed(), 0);
  EXPECT_EQ(Race().OnPodium(0), nullptr);
  EXPECT_EQ(Race().GetAddition("1"), 0);

  SkipToDay(12);
  EXPECT_EQ(Race().ResultsDate(), play->GameTime());
  // 400 and the robot's own 5. The strongest rival has 310, so the third place falls to the one
  // with 210.
  EXPECT_EQ(Race().OnPodium(0)->histryGrade, 405);
  EXPECT_EQ(Race().OnPodium(2)->Name, "木人");
  EXPECT_EQ(play->GetCollectNum(Unit::hpMed), 1);
  Race().Reveal("3");
  SaveAndReload();
  // What has been revealed survives saving, and the other robots stay covered.
  EXPECT_EQ(CountRevealed(), 1);

  SkipToDay(19);
  EXPECT_EQ(Race().GetAddition("1"), 30);
  // The bonus belongs to the entered company alone.
  EXPECT_EQ(Race().GetAddition("2"), 0);

  play->setting.HouseAttention = true;
  SkipToDay(20);
  EXPECT_EQ(Race().RaceData().PhaseNum, 2);
  // The news of the phase names its number, in the log and in the dialog.
  EXPECT_TRUE(IsLogged("第2期机器人大赛开始报名"));
  EXPECT_TRUE(std::ranges::any_of(shell.dialogs, [](const auto& dialog) { return dialog.contect == "第2期开始报名"; }));
  // The opening of a phase clears the bonus, the entrant, the prize and the revealed results
  // together.
  EXPECT_EQ(Race().GetAddition("1"), 0);
  EXPECT_FALSE(Race().HasEntered());
  EXPECT_TRUE(Race().RaceData().playergift.IsNull());
  EXPECT_EQ(CountRevealed(), 0);
}

TEST_F(RobotRaceTest, ThePlaceDecidesTheBonusAndThePrize) {
  const struct {
    int score, place, bonus;
    const char* prize;
    // Places count from zero. A score of 305 makes 310, equal to the best rival, and the tie goes
    // to the rival. 205 and 105 each fall 5 short of the next one.
    const char* news;
  } cases[] = {{400, 0, 30, "救心丸", "赢得机器人大赛第1名，获得额外奖励救心丸X1"},
               {305, 1, 20, "小救心丸", "赢得机器人大赛第2名，获得额外奖励小救心丸X1"},
               {200, 2, 10, "", "第1期机器人大赛结果公布"},
               {100, 3, 0, "", "第1期机器人大赛结果公布"}};
  for (const auto& race : cases) {
    SCOPED_TRACE(race.score);
    OpenFirstPhase(race.score);
    Race().Enter("1");
    SkipToDay(12);
    EXPECT_EQ(Race().GetplayerData().Rank, race.place);
    EXPECT_EQ(Race().GetAddition("1"), race.bonus);
    EXPECT_EQ(Race().RaceData().playergift, race.prize);
    EXPECT_TRUE(IsLogged(race.news)) << race.news;
  }
}

TEST_F(RobotRaceTest, ARobotThatStayedAwayHasNoPlaceAndCannotBuyOneAfterwards) {
  OpenFirstPhase(400);
  SkipToDay(12);
  EXPECT_EQ(Race().OnPodium(0)->Name, "石人");
  EXPECT_EQ(play->GetCollectNum(Unit::hpMed), 0);
  EXPECT_FALSE(Race().Enter("1"));
  EXPECT_EQ(play->flowMoney(), 500);

  // An entrant written into the record after the race earns nothing, because the place was decided
  // without one.
  ReloadWith([](StateData::PlayerData& data) { data.RobotRaceData->Comid = "1"; });
  EXPECT_EQ(Race().WinningPlace(), std::nullopt);
  EXPECT_EQ(Race().GetAddition("1"), 0);
}

TEST_F(RobotRaceTest, AnEntryThatCannotCountCostsNothing) {
  SkipToDay(9);
  SetCash(1000);
  EXPECT_FALSE(Race().Enter("1"));
  EXPECT_EQ(shell.TakeText(), "大赛尚未开始报名");

  SkipToDay(10);
  // The phase is open, but a company the player cannot enter with is refused and costs nothing.
  EXPECT_FALSE(Race().Enter("2"));
  EXPECT_TRUE(Race().Enter("1"));
  EXPECT_FALSE(Race().Enter("1"));
  EXPECT_EQ(play->flowMoney(), 500);

  SkipToDay(20);
  SetCash(400);
  EXPECT_FALSE(Race().Enter("1"));
  EXPECT_EQ(shell.Top().buttons.back().caption, "天使资金");
  // Yesterday's entrant does not carry over, and 400 does not cover the fee of 500.
  EXPECT_FALSE(Race().HasEntered());
}

TEST_F(RobotRaceTest, ALateEntryCostsAnAdvertAndTheFee) {
  OpenFirstPhase(400);
  SkipToDay(11);
  EXPECT_TRUE(Race().Enter("1"));
  // The accepted request is not yet an entry. The fee is taken and the entrant set only when the
  // advert's reward arrives.
  EXPECT_FALSE(Race().HasEntered());
  play->GetADAward();
  EXPECT_EQ(play->flowMoney(), 0);
  SkipToDay(12);
  EXPECT_EQ(Race().WinningPlace(), 0);
}

TEST_F(RobotRaceTest, APhaseLastsAtLeastThreeDaysAndThreeResultsAreKept) {
  SetCell("Unlock", "1", "days", "2");
  NewGame();
  SetCash(10000);
  for (int phase = 1; phase <= 4; ++phase) {
    // Visits days 4, 7, 10 and 13. The table asks for a phase every 2 days, but the next one is
    // still 3 days away each time.
    SkipToDay(1 + 3 * phase);
    EXPECT_TRUE(Race().Enter("1"));
    EXPECT_EQ(Race().NextPhaseDate(), AddDays(play->GameTime(), 3));
  }
  SkipDays(2);
  ASSERT_EQ(Race().RaceData().playerRonotData.size(), 3);
  // Four races were entered, and the oldest result has been dropped.
  EXPECT_EQ(Race().RaceData().playerRonotData.front().PhaseNum, 2);
}

TEST_F(RobotRaceTest, RivalsGrowAtTheirOwnPaceAndEverybodyOnceAfterTheFirstRace) {
  SkipToDay(12);
  EXPECT_EQ(PointsOf("4"), 10);
  SkipToDay(13);
  EXPECT_EQ(PointsOf("9"), 6) << "everybody's point comes on the third day after the opening";
  SkipToDay(20);
  // The shared point and two of its own since day 12. Robot 9 has only the shared one, even on day
  // 21.
  EXPECT_EQ(PointsOf("4"), 13);
  SkipToDay(21);
  EXPECT_EQ(PointsOf("4"), 14);
  EXPECT_EQ(PointsOf("1"), 11);
  EXPECT_EQ(PointsOf("9"), 6);
}

TEST_F(RobotRaceTest, AMissingRecordStartsANewRaceAndADamagedOneIsRejected) {
  OpenFirstPhase(0);
  ReloadWith([](StateData::PlayerData& data) { data.RobotRaceData.reset(); });
  // The new record does not join the phase that is already open. Numbering starts at 1 with the
  // next opening.
  EXPECT_EQ(Race().RaceData().PhaseNum, 0);
  SkipToDay(20);
  EXPECT_EQ(Race().RaceData().PhaseNum, 1);

  void (*const damages[])(RobotRaceData&) = {
      [](RobotRaceData& data) { data.NowSkip = 3; },
      [](RobotRaceData& data) { data.Comid = "999"; },
      [](RobotRaceData& data) { data.LastTime.reset(); },
      [](RobotRaceData& data) { data.Skill.clear(); },
      [](RobotRaceData& data) { data.Updata.emplace().Id = "1"; },
      [](RobotRaceData& data) { std::erase_if(data.NpcRobot, Robots::IsPlayer); },
      [](RobotRaceData& data) { data.NpcRobot[0].Id = data.NpcRobot[1].Id; },
      [](RobotRaceData& data) { data.NpcRobot[0].Id = "10"; },
      [](RobotRaceData& data) { data.NpcRobot[0].Attribute.clear(); },
      [](RobotRaceData& data) { data.NpcRobot[0].Rank = -2; },
  };
  // Every damage starts from a fresh copy and builds a separate manager, so the running race stays
  // whole.
  for (const auto& damage : damages) {
    RobotRaceData data = Race().SaveData();
    damage(data);
    EXPECT_THROW(RobotManager(*play, data), std::runtime_error) << &damage - damages;
  }
}

}  // namespace
}  // namespace jiaye
