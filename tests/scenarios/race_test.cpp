/*
 * Plays the robot race through its screen and compares what is shown with the state the rules
 * hold. Several tests begin at the registration of the first race with a score that settles the
 * player's place beforehand, enter a company or not, let two days pass and wait while the lanes
 * are unveiled. The result is fixed before that reveal, which only shows it and runs once; leaving
 * the screen or turning back time ends it, and without an entry there is none. Other tests write
 * into the race record itself to set up a given state at once.
 */
#include <algorithm>

#include "core/number_text.h"
#include "rules/economy/company_list.h"
#include "scenarios/scenario.h"
#include "scenarios/venture_states.h"
#include "screens/shell/game_center.h"
#include "screens/stock/invest_page.h"

namespace jiaye {
namespace {

// Longer than a whole reveal, so that after this wait its closing dialog is up, or is known not to
// come.
constexpr int kRevealMilliseconds = 5000;
// Far enough outside the rivals' scores that the place is certain: first with this one, ninth with
// the next.
constexpr int kUnbeatable = 100000;
constexpr int kHopeless = -100000;

class RaceScenario : public Scenario {
 protected:
  // On the first day of the first race, with two companies.
  void OpenRegistration(int playerScore) {
    // The robots are edited while the first race is only open for entries, so the score is in
    // place before the results are worked out two days later. The race screen is left open for the
    // caller.
    ContinueFrom([playerScore](PlayerInfo& play) {
      while (play.robotManage->RaceData().PhaseNum == 0) play.AccountOnDay();
      play.GetMoney(1e9);
      play.myPLine->Found("2");
      play.setting.HouseAttention = false;
      EditRobots(play, [playerScore](auto& data) { Robots::PlayerIn(data.NpcRobot).Score = playerScore; });
    });
    Click("HomeFrame/Buttons/btnInvest");
    OpenRace();
  }

  void OpenRace() { Click("InvestPanel/Buttons/Scroll View/Viewport/Content/BtnHorse"); }
  void LeaveRace() { Click("InvestPanel/Bottom/Back"); }

  // Confirms the picker as it opens, with the first company chosen already. On race day this does
  // not enter at once but starts an advert.
  void EnterFirstCompany() {
    Click("RobotRacePanel/HouseGrid/ClickJoin");
    Click("BuildChangeSllot/Ok");
  }

  std::string Text(const std::string& path) const { return game->Text("RobotRacePanel/" + path); }
  std::string Prize() const { return game->Text("InvestPanel/Bottom/Robotbtn/btns/reward/Text"); }
  std::string Hub(const std::string& path) const {
    return game->Text("InvestPanel/Buttons/Scroll View/Viewport/Content/BtnHorse/uppanel/data/" + path);
  }

  // What one of the two buttons of the bottom bar says.
  std::string AskAbout(const std::string& stake) {
    Click("InvestPanel/Bottom/Robotbtn/btns/" + stake);
    std::string answer = Dialog();
    DismissDialogs();
    return answer;
  }

  static RobotManager& Race() { return *Player().robotManage; }
};

TEST_F(RaceScenario, AWinIsUnveiledFromTheThirdPlaceUpAndOnlyOnce) {
  OpenRegistration(kUnbeatable);
  EXPECT_EQ(Text("Title"), "第1期");
  EXPECT_EQ(Text("info"), "无上期信息");
  EXPECT_EQ(Text("HouseGrid/ClickJoin/money"), "点击报名");
  EXPECT_EQ(Text("HouseGrid/ClickJoin/odds"), fmt::format("费用:{}", Race().applyMoney()));
  const double cash = Player().flowMoney();
  Click("RobotRacePanel/HouseGrid/ClickJoin");
  // The second item, counted from 0, is company 2, the one whose sales the effect must name later.
  Click("InvestPanel/ChangeSllot/Scroll View/Viewport/Content/item[1]");
  Click("BuildChangeSllot/Ok");
  const std::string company = Player().myPLine->GetComById("2")->name;
  EXPECT_EQ(Player().flowMoney(), cash - Race().applyMoney());
  EXPECT_TRUE(Text("time").ends_with("\n参赛代表:" + company));
  EXPECT_EQ(Text("HouseGrid/lane9/money"), "准备中...");
  EXPECT_FALSE(game->IsShown("RobotRacePanel/HouseGrid/ClickJoin"));
  EXPECT_EQ(AskAbout("xiaoshou"), "赢得比赛后，" + company + "将会获得更多的关注度。");

  LeaveRace();
  EXPECT_EQ(Hub("last"), "无上届信息");
  PassDays(2);
  DismissDialogs();
  OpenRace();
  // Part of the way through the reveal: the third place is out and the first is still hidden. Too
  // long a wait would miss this stage.
  game->Wait(900);
  EXPECT_TRUE(game->IsShown("RobotRacePanel/Podium/place3"));
  EXPECT_FALSE(game->IsShown("RobotRacePanel/Podium/place1"));
  EXPECT_EQ(Text("HouseGrid/lane9/money"), "比赛中...");
  // While the lanes are unveiled, the podium, the effect and the prize are already written out.
  const std::string gift = Race().RaceData().playergift;
  EXPECT_TRUE(Text("info").starts_with("冠军:玩家("));
  EXPECT_TRUE(
      Text("Result").ends_with(fmt::format("当前效果:{}所有产品销量增加{}%", company, Race().GetAddition("2"))));
  EXPECT_EQ(Prize(), gift);

  game->Wait(kRevealMilliseconds);
  EXPECT_EQ(Dialog(), "恭喜您获得了1名，已获得奖励\n " + gift);
  Choose("确定");
  EXPECT_EQ(Prize(), gift);
  EXPECT_EQ(AskAbout("reward"), "恭喜您已获得奖励\n" + gift);
  EXPECT_EQ(AskAbout("xiaoshou"), fmt::format("{}所有产品销量增加{}%", company, Race().GetAddition("2")));
  EXPECT_TRUE(
      Text("Result").ends_with(fmt::format("当前效果:{}所有产品销量增加{}%", company, Race().GetAddition("2"))));

  // Every lane shows its place and whole score, and only those off the podium are dimmed.
  const auto grade = [](int place) { return Fixed(Race().OnPodium(place)->histryGrade, 0); };
  EXPECT_EQ(Text("info"), fmt::format("冠军:玩家({}分)\n亚军:{}({}分)\n季军:{}({}分)", grade(0),
                                      Race().OnPodium(1)->Name, grade(1), Race().OnPodium(2)->Name, grade(2)));
  for (const Robots::Robot& robot : Race().RaceData().NpcRobot) {
    const std::string lane = fmt::format("HouseGrid/lane{}/", Robots::LaneOf(robot));
    SCOPED_TRACE(lane);
    // Rank counts from 0 while the lanes show places from 1, so rank 2 reads 3 and is the last
    // that is not dimmed.
    EXPECT_EQ(Text(lane + "odds"), std::to_string(robot.Rank + 1));
    EXPECT_EQ(Text(lane + "money"), Fixed(robot.histryGrade, 0));
    EXPECT_EQ(game->IsShown("RobotRacePanel/" + lane + "mask"), robot.Rank >= 3);
  }

  LeaveRace();
  EXPECT_EQ(Hub("now"), fmt::format("当前分数:{}分", Fixed(Race().GetplayerData().Grade, 0)));
  EXPECT_EQ(Hub("last"), fmt::format("上届冠军:{}分", grade(0)));
  OpenRace();
  EXPECT_EQ(Text("HouseGrid/lane9/odds"), "1");
  game->Wait(kRevealMilliseconds);
  EXPECT_EQ(Dialog(), "");
}

TEST_F(RaceScenario, ALateEntryTakesAnAdvertAndResultsThatArriveOnScreenAreUnveiled) {
  OpenRegistration(kHopeless);
  PassDays(1);
  EXPECT_EQ(Text("HouseGrid/ClickJoin/money"), "补报名\n(观看广告)");
  EnterFirstCompany();
  EXPECT_FALSE(Race().HasEntered());
  game->Wait(5000);
  DismissDialogs();
  EXPECT_EQ(Race().RaceData().Comid, "1");

  // The race screen stays open over the change of day, so the reveal has to start without a click.
  PassDays(1);
  game->Wait(kRevealMilliseconds);
  EXPECT_EQ(Dialog(), "很遗憾本次只有9名，未获得奖励，请再接再厉。");
  EXPECT_EQ(Text("Result").find("当前效果"), std::string::npos);
  DismissDialogs();
  EXPECT_EQ(AskAbout("reward"), "很遗憾未获得奖励，请再接再厉。");
}

TEST_F(RaceScenario, LeavingDuringTheRevealEndsIt) {
  OpenRegistration(kUnbeatable);
  EnterFirstCompany();
  PassDays(2);
  // The reveal has just begun on the open screen. Leaving it counts the results as seen, so the
  // return shows the place with no prize dialog to follow.
  LeaveRace();
  OpenRace();
  EXPECT_EQ(Text("HouseGrid/lane9/odds"), "1");
  game->Wait(kRevealMilliseconds);
  EXPECT_EQ(Dialog(), "");
}

TEST_F(RaceScenario, ATimeBackDuringTheRevealEndsIt) {
  OpenRegistration(kUnbeatable);
  EnterFirstCompany();
  PassDays(2);
  // Goes back to before the results, so the refresh must drop the running reveal. Otherwise its
  // dialog would announce a race that has not been run yet.
  ASSERT_TRUE(Player().GotoTenDayLast(1));
  Center().RefeshView();
  game->Wait(kRevealMilliseconds);
  EXPECT_EQ(Text("HouseGrid/lane9/money"), "准备中...");
  EXPECT_EQ(Dialog(), "");
}

// The race opens on 15 January and comes round every 15 days. Before its results the screen names their day, and
// then the day of the next race.
TEST_F(RaceScenario, TheScheduleNamesTheResultsDayAndThenTheNextRace) {
  // Results come two days after a race opens: the 15th gives 17 January. The second race opens 15
  // days later, on the 30th, and so has its results on 1 February.
  const struct {
    int phase;
    RaceStep step;
    std::string_view schedule;
  } cases[] = {{1, RaceStep::Registration, "开赛日期:1月17日\n"},
               {1, RaceStep::Results, "下期日期:1月30日\n"},
               {2, RaceStep::RaceDay, "开赛日期:2月1日\n"}};
  for (const auto& day : cases) {
    SCOPED_TRACE(day.schedule);
    ContinueFrom([&day](PlayerInfo& play) {
      const RobotManager& race = *play.robotManage;
      while (race.RaceData().PhaseNum != day.phase || race.nowSkip() != day.step) play.AccountOnDay();
    });
    Click("HomeFrame/Buttons/btnInvest");
    OpenRace();
    EXPECT_TRUE(Text("time").starts_with(day.schedule)) << Text("time");
  }
}

// Only the lanes still veiled take the spotlight, and it never rests on the same lane twice in a row.
TEST_F(RaceScenario, TheRevealStopsWhenNoOtherLaneIsLeftToFlash) {
  ContinueFrom([](PlayerInfo& play) {
    while (play.robotManage->RaceData().PhaseNum == 0) play.AccountOnDay();
    play.setting.HouseAttention = false;
    // Enters company 1 straight in the record, without the screen. It has to come before the
    // results are reached, as the reveal is only for a race with an entry.
    EditRobots(play, [](auto& data) { data.Comid = "1"; });
    while (play.robotManage->nowSkip() != RaceStep::Results) play.AccountOnDay();
    EditRobots(play, [](auto& data) {
      // Marks all rivals as shown already, which leaves lane 9, the player's, as the only veiled
      // one.
      for (Robots::Robot& robot : data.NpcRobot) robot.showover = !Robots::IsPlayer(robot);
    });
  });
  Click("HomeFrame/Buttons/btnInvest");
  game->Click("InvestPanel/Buttons/Scroll View/Viewport/Content/BtnHorse");
  EXPECT_TRUE(game->IsShown("RobotRacePanel/HouseGrid/lane9/choose"));
  game->Wait(kRevealMilliseconds);
  EXPECT_EQ(Dialog(), "");
  EXPECT_EQ(Text("HouseGrid/lane9/money"), "比赛中...");
  EXPECT_TRUE(Race().HasUnseenResults());
  // Where the reveal stopped, the one lane that it could point at is veiled again, and no lane is left lit.
  EXPECT_TRUE(game->IsShown("RobotRacePanel/HouseGrid/lane9/mask"));
  for (const Robots::Robot& robot : Race().RaceData().NpcRobot) {
    EXPECT_FALSE(game->IsShown(fmt::format("RobotRacePanel/HouseGrid/lane{}/choose", Robots::LaneOf(robot))))
        << robot.Id;
  }
}

// The hub's race box gives the grade that the player's robot would race with today, which research may have
// changed since the last race, and the grade with which the last champion won, once there has been a champion.
TEST_F(RaceScenario, TheHubsBoxShowsTodaysGradeAndTheLastChampionsOnceThereIsOne) {
  ContinueFrom([](PlayerInfo& play) {
    while (play.robotManage->RaceData().PhaseNum == 0) play.AccountOnDay();
  });
  Center().StopGame();
  Click("HomeFrame/Buttons/btnInvest");
  // The first race has a champion only from its results on. After that there is one at every step,
  // that of the race before until the new results are in.
  const struct {
    int phase;
    RaceStep step;
    bool hasChampion;
  } cases[] = {{1, RaceStep::Registration, false}, {1, RaceStep::RaceDay, false}, {1, RaceStep::Results, true},
               {2, RaceStep::Registration, true},  {2, RaceStep::RaceDay, true},  {3, RaceStep::Results, true}};
  for (const auto& day : cases) {
    SCOPED_TRACE(fmt::format("phase {}, step {}", day.phase, static_cast<int>(day.step)));
    // The champion is a rival in the middle of the field, whose grade today is not the one it won with.
    EditRobots(Player(), [&day](StateData::RobotRaceData& data) {
      data.PhaseNum = day.phase;
      data.NowSkip = static_cast<int>(day.step);
      const int robots = static_cast<int>(data.NpcRobot.size());
      for (int i = 0; i < robots; ++i) {
        Robots::Robot& robot = data.NpcRobot[static_cast<size_t>(i)];
        // Turns the ranks by two, so each is given once. With nine robots they run 7, 8, 0, 1 and
        // so on to 6, and the champion is the third in the list.
        robot.Rank = (i + robots - 2) % robots;
        // A grade of its own for each robot and phase: the champion, at i = 2 in phase 1, has
        // 1223.3 and is shown with 1223.
        robot.histryGrade = 1000.3 + 111.0 * i + day.phase;
        robot.Grade = 7.0;
      }
      Robots::PlayerIn(data.NpcRobot).Score = 40 + day.phase;
    });
    Center().RefeshView();
    game->Wait(50);

    Robots::Robot today = Race().GetplayerData();
    // Works on a copy, so the record keeps its 7. The assert after it makes sure that the two
    // grades differ, or the box could show the stale one unnoticed.
    Race().CaculeRobotGraid(today);
    ASSERT_NE(today.Grade, 7.0);
    const auto& field = Race().RaceData().NpcRobot;
    const auto champion = std::ranges::find(field, 0, &Robots::Robot::Rank);
    const std::pair<std::string, std::string> box[] = {
        {"now", fmt::format("当前分数:{}分", Fixed(today.Grade, 0))},
        {"last", day.hasChampion ? fmt::format("上届冠军:{}分", Fixed(champion->histryGrade, 0)) : "无上届信息"}};
    for (const auto& [label, text] : box) EXPECT_EQ(Hub(label), text) << label;
  }
}

TEST_F(RaceScenario, WithoutAnEntryTheResultsStandAtOnceAndAnOpenPickerTakesNoFee) {
  OpenRegistration(kUnbeatable);
  Click("RobotRacePanel/HouseGrid/ClickJoin");
  PassDays(2);
  // Read after the days have passed, so that their income and costs do not count.
  const double cash = Player().flowMoney();
  Click("BuildChangeSllot/Ok");
  EXPECT_EQ(Dialog(), "本期大赛报名已截止");
  Choose("确定");
  EXPECT_EQ(Player().flowMoney(), cash);

  // No waiting here: without an entry there is no reveal, and the places are written out at once.
  EXPECT_EQ(Text(fmt::format("HouseGrid/lane{}/odds", Robots::LaneOf(*Race().OnPodium(0)))), "1");
  EXPECT_TRUE(Text("Result").ends_with("当前效果:无"));
  EXPECT_EQ(Text("HouseGrid/ClickJoin/money"), "报名\n已截止");
  EXPECT_FALSE(game->IsShown("RobotRacePanel/HouseGrid/ClickJoin/odds")) << "no fee is asked";
  Click("RobotRacePanel/HouseGrid/ClickJoin");
  EXPECT_FALSE(game->IsShown("BuildChangeSllot"));
}

}  // namespace
}  // namespace jiaye
