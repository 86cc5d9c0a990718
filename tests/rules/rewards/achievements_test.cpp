/*
 * Runs the achievement rules inside a simulated game. Start swaps in a small achievement table and
 * opens a new game, the deed helpers make progress the way play does, and the tests read the
 * outcome from achieves and from the dialogs and calls that the shell records. Completion outlives
 * a game: it is kept in the settings file, so a second Start in one test meets what the first has
 * finished. Order matters throughout, since the table must be loaded before the game that uses it.
 */
#include "rules/rewards/achievements.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/unit.h"
#include "data/xml_data.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/economy/company_list.h"
#include "rules/test_game.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

using Ids = std::vector<std::string>;

// One row of the achievement table. A pre or next of "-1" means no neighbour, so the defaults
// describe a goal that belongs to no chain.
struct Goal {
  std::string id;
  int type;
  std::string value;
  std::string pre = "-1";
  std::string next = "-1";
};

class Achievements : public TestGame {
 protected:
  // A new game with these achievements, each worth 10 points.
  void Start(const std::vector<Goal>& goals) {
    std::string rows;
    for (const Goal& goal : goals) {
      rows += fmt::format(R"(<Achieve id="{0}" name="成就{0}" icon="1" desc="" type="{1}" value="{2}" pre="{3}"
                             next="{4}" score="10"/>)",
                          goal.id, goal.type, goal.value, goal.pre, goal.next);
    }
    // The table goes in before NewGame, so that the new game is built on these goals. The dialogs
    // are cleared last, so a test sees just those raised after the start.
    XmlLoad::LoadByString("<Config><Achieve>" + rows + "</Achieve></Config>", ConfigName::Achieve);
    NewGame();
    shell.dialogs.clear();
  }

  // The share of the target reached, with 1 for a finished goal. The lookup is not checked, so the
  // id must be one that Start has listed.
  float Progress(std::string_view id) const { return achieves->FindState(id)->value; }

  // The difficulty is set after the research but before the button is pressed, so it is in force
  // when the button's handler runs.
  void Win(DifficultyMode difficulty) {
    ResearchWinningLevel();
    Unit::nowDifficulty = difficulty;
    shell.Choose("了解");
  }

  void SetFather(IllnessState state) {
    ReloadWith([&](StateData::PlayerData& data) { data.Hospital->NowState = std::to_string(static_cast<int>(state)); });
  }

  // Puts the father back into the needed state first, so the deed can be repeated. A failed ASSERT
  // here ends just this helper, not the test that called it.
  void GiveMedicine() {
    SetFather(IllnessState::Worsened);
    ASSERT_TRUE(play->hospital->UseMedcine());
  }

  void Operate() {
    SetFather(IllnessState::Stable);
    ASSERT_TRUE(play->hospital->UseOpeation());
  }

  // The cash is set anew on every call, which lets a test order the same improvement several
  // times. The day that passes is part of the deed: progress is read after it.
  void ImproveRobot() {
    SetCash(2000);
    ASSERT_TRUE(play->robotManage->research().AddUpdata("1"));
    SkipDays(1);
  }

  // Every building has 20 rooms.
  void BuyBranch() {
    // Draws the offers again and takes the first, so that a test can buy repeatedly without naming
    // a building. With no offer, at(0) throws.
    Com().AddMaxBuildNum();
    play->buildManage->InitShowBuild();
    ASSERT_TRUE(play->buildManage->BuyBuildData(play->buildManage->GetBuildData().ShowID.at(0), "1"));
  }

  // The days left are read after the order, so the skip is as long as this topic needs. An id may
  // come again, as "1" does three times in one test below.
  void Research(std::string_view id) {
    ASSERT_TRUE(play->SatManage->AddUpdata(id)) << id;
    SkipDays(*play->SatManage->GetDaysLeft(id));
  }

  const std::string settingsPath = GlobalData::SaveFilePath(FileName::SettingFile);
};

// Each deed is done three times against a target of 2: the first gives 0.5, the second 1, and the
// third must neither pass 1 nor raise another dialog. The ids equal the type numbers. Type 15
// takes a value that is no number and stays unfinished.
TEST_F(Achievements, EachCountingKindFollowsItsOwnDeedAndCompletesOnce) {
  const std::pair<std::string, Action> deeds[] = {
      {"5", [&] { GiveMedicine(); }},
      {"6", [&] { Operate(); }},
      {"7", [&] { ImproveRobot(); }},
      {"8", [&] { BuyBranch(); }},
  };
  Start({{"5", 5, "2"}, {"6", 6, "2"}, {"7", 7, "2"}, {"8", 8, "2"}, {"15", 15, "x"}});
  for (const auto& [id, deed] : deeds) {
    EXPECT_EQ(Progress(id), 0) << id;
    for (const float progress : {0.5f, 1.0f, 1.0f}) {
      deed();
      EXPECT_EQ(Progress(id), progress) << id;
    }
    EXPECT_EQ(std::ranges::count(shell.dialogs, "成就" + id, &ShowContect::contect), 1) << id;
  }
  // Four finished goals of 10 points each make 40, out of 50 for the five in the table.
  EXPECT_EQ(achieves->GetScore(), std::pair(40, 50));
}

// Two buildings of 20 rooms are bought, yet the goal of 40 stays at 20 / 40 = 0.5, because rooms
// are not added up across buildings. Four goals finish with the first purchase, so "1", the
// oldest, drops out of the list of three, while the event count still shows four.
TEST_F(Achievements, RoomsAreThoseOfOneBuildingAndOnlyTheLastThreeCompletionsAreKept) {
  Start({{"1", 9, "1"}, {"5", 9, "5"}, {"10", 9, "10"}, {"20", 9, "20"}, {"40", 9, "40"}});
  BuyBranch();
  BuyBranch();
  EXPECT_EQ(Progress("40"), 0.5f);
  EXPECT_EQ(achieves->LastAchieves(), (Ids{"5", "10", "20"}));
  EXPECT_EQ(shell.Count("OnAchievementDone"), 4);
}

// The game starts on day 1, so a target of day 11 is 10 days away and five days make 5 / 10. The
// company that the game starts with does not complete "first".
TEST_F(Achievements, DaysCountFromTheFirstAndYearsFromTheSecondCompany) {
  Start({{"days", 1, "11"}, {"first", 2, "1"}, {"second", 2, "2"}, {"years", 14, "1"}});
  SkipDays(5);
  EXPECT_FLOAT_EQ(Progress("days"), 0.5f);
  AddCompany("2");
  SkipDays(4);
  EXPECT_EQ(achieves->LastAchieves(), Ids{"second"});
  SkipDays(1);
  EXPECT_EQ(*achieves->FindState("days")->Time, (SaveTime{1970, 1, 11}));
  // The second company came on day 6. Day 11 is five days later, and a year asks for 366.
  EXPECT_FLOAT_EQ(Progress("years"), 5 / 366.0f);

  // Day 370 is 364 days after the second company. The next day makes 365, one short, and the day
  // after completes the year.
  play->time = Unit::DateOfGameDay(6 + 364);
  SkipDays(1);
  EXPECT_FALSE(achieves->IsComplete("years"));
  SkipDays(1);
  EXPECT_TRUE(achieves->IsComplete("years"));
  EXPECT_FALSE(achieves->IsComplete("first"));
}

// 9,999,800,000 is 0.99998 of the target and not enough, while 9,999,950,000 is 0.999995 and
// counts as complete. One collected piece leaves charm short of 20, and the second brings it
// there.
TEST_F(Achievements, FundsAndCharmCompleteWithinTheTolerance) {
  Start({{"funds", 3, "10000000000"}, {"charm", 11, "20"}});
  SetFunds(9'999'800'000);
  play->AddCollect("1", 1);
  EXPECT_EQ(achieves->GetNumOfCompleted(), 0);
  SetFunds(9'999'950'000);
  play->AddCollect("1", 1);
  EXPECT_EQ(achieves->LastAchieves(), (Ids{"funds", "charm"}));
}

// A normal win completes "normal" but not "easy", so winning at a higher difficulty does not cover
// a lower one. "alone" asks for a win with a single company.
TEST_F(Achievements, AWinIsJudgedByDifficultyCompaniesAndResearch) {
  Start({{"easy", 10, "1"}, {"normal", 10, "2"}, {"1402", 10, "-1"}, {"alone", 12, ""}, {"all", 13, ""}});
  Research("2");
  Win(DifficultyMode::Normal);
  EXPECT_EQ(achieves->LastAchieves(), (Ids{"alone", "normal"}));
  EXPECT_EQ(Progress("all"), 0);

  // The goal is "alone2" here because "alone" was finished in the game before and would be
  // completed again without being earned. Topic "22" is the one left out: without it "clothes"
  // stands at 0.5, and with it the last win completes both "clothes" and "all".
  const auto researchAllButOne = [&] {
    Start({{"alone2", 12, ""}, {"all", 13, ""}, {"food", 4, "1"}, {"clothes", 4, "2"}});
    SetFunds(1e6);
    AddCompany("2");
    for (const char* id : {"1", "1", "1", "2", "3", "4", "5", "5", "6", "7", "8", "21"}) Research(id);
  };
  researchAllButOne();
  Win(DifficultyMode::Easy);
  EXPECT_EQ(achieves->LastAchieves(), Ids{"food"});
  EXPECT_EQ(Progress("clothes"), 0.5f);
  EXPECT_EQ(Progress("all"), 0.75f);

  researchAllButOne();
  Research("22");
  Win(DifficultyMode::Easy);
  EXPECT_EQ(achieves->LastAchieves(), (Ids{"food", "clothes", "all"}));
}

// Pressing the button in Win removes the win's own dialog, so an empty list at the end means that
// the achievement raised none.
TEST_F(Achievements, TheFirstEditionThanksTheWinnerInPlaceOfTheDialog) {
  SetDefault("firstpackage", Unit::vision);
  Start({{"1402", 10, "-1"}});
  Win(DifficultyMode::Hard);
  EXPECT_TRUE(achieves->IsComplete("1402"));
  EXPECT_EQ(shell.Count("ShowFirstpackageshare"), 1);
  EXPECT_TRUE(shell.dialogs.empty());
}

TEST_F(Achievements, ALaterGameCompletesThemAgainSilentlyAndKeepsTheEarlierDate) {
  const std::vector<Goal> goals = {{"rich", 3, "500000"}};
  const auto dayOfCompletion = [&] { return achieves->FindState("rich")->Time->Day; };
  Start(goals);
  play->time = Unit::DateOfGameDay(10);
  SetFunds(500000);

  // The first game finished the goal on day 10. Finishing on day 20 keeps day 10, while finishing
  // on day 4 is earlier and replaces it.
  for (const auto& [today, expected] : {std::pair(20, 10), std::pair(4, 4)}) {
    Start(goals);
    EXPECT_TRUE(achieves->LastAchieves().empty());
    play->time = Unit::DateOfGameDay(today);
    // Funds of 1 are far below the target. A goal finished in an earlier game needs no more than a
    // judgement to be listed again.
    SetFunds(1);
    EXPECT_EQ(achieves->LastAchieves(), Ids{"rich"});
    EXPECT_EQ(dayOfCompletion(), expected);
    EXPECT_TRUE(shell.dialogs.empty());
  }
}

// Reloading keeps the list of this game, so further days and purchases do not repeat "days" and
// "one". The purchase after the step back in time must not complete "two" a second time either.
TEST_F(Achievements, AContinuedGameIsNoLaterGameAndDoesNotCompleteThemAgain) {
  const std::vector<Goal> goals = {{"days", 1, "3"}, {"one", 8, "1"}, {"two", 8, "2"}};
  Start(goals);
  SkipDays(2);
  BuyBranch();
  ASSERT_EQ(achieves->LastAchieves(), (Ids{"days", "one"}));

  SaveAndReload();
  SkipDays(2);
  EXPECT_EQ(achieves->LastAchieves(), (Ids{"days", "one"}));
  BuyBranch();
  ASSERT_TRUE(play->GotoTenDayLast(1));
  BuyBranch();
  EXPECT_EQ(achieves->LastAchieves(), (Ids{"days", "one", "two"}));
  EXPECT_EQ(shell.Count("OnAchievementDone"), 3);

  // A real new game empties the list. One day leads to day 2, short of the target of 3, but "days"
  // was finished before and so completes at once.
  Start(goals);
  SkipDays(1);
  EXPECT_EQ(achieves->LastAchieves(), Ids{"days"});
}

// "one" is finished before the step back and the other two after it. Buying the first building
// again adds neither an entry nor an event.
TEST_F(Achievements, TheyGoOnAfterATimeBackAndNoneCompletesTwice) {
  Start({{"one", 8, "1"}, {"two", 8, "2"}, {"second", 2, "2"}});
  SkipDays(3);
  BuyBranch();
  ASSERT_TRUE(play->GotoTenDayLast(1));
  BuyBranch();
  BuyBranch();
  AddCompany("2");
  EXPECT_EQ(achieves->LastAchieves(), (Ids{"one", "two", "second"}));
  EXPECT_EQ(shell.Count("OnAchievementDone"), 3);
}

TEST_F(Achievements, EachTabShowsOneStepOfAChain) {
  Start({{"1", 8, "1", "-1", "2"}, {"2", 8, "2", "1", "3"}, {"3", 8, "3", "2", "-1"}, {"9", 9, "1"}});
  struct Case {
    int buildings;
    Ids all, completed, uncompleted;
  };
  for (const Case& test : {Case{0, {"1", "9"}, {}, {"1", "9"}}, Case{1, {"2", "9"}, {"1"}, {"2", "9"}},
                           Case{3, {"3", "9"}, {"3"}, {"9"}}}) {
    // Raising the event reports a number of buildings without buying any, so "9", which counts
    // rooms, stays open throughout. The jump from 1 to 3 finishes steps "2" and "3" together; All
    // and Completed then both show the last step.
    play->buildManage->OnJudgeBuildNum.Raise(test.buildings);
    EXPECT_EQ(achieves->GetParents(AchieveFilter::All), test.all);
    EXPECT_EQ(achieves->GetParents(AchieveFilter::Completed), test.completed);
    EXPECT_EQ(achieves->GetParents(AchieveFilter::Uncompleted), test.uncompleted);
  }
  // The earlier steps are listed backwards, nearest first.
  EXPECT_EQ(achieves->GetChildren("3"), (Ids{"2", "1"}));
  EXPECT_EQ(achieves->GetChildren("1"), Ids{});
}

// The save is taken while "old" is still in the table and loaded once "new" has replaced it. The
// score counts just the rows of the table, giving 0 of 5. The building in the save would satisfy
// "new", but loading alone completes nothing.
TEST_F(Achievements, OneThatTheTableHasLostStaysInTheFileButOutOfSight) {
  Start({{"old", 8, "1"}});
  BuyBranch();
  const std::string save = SaveText();
  XmlLoad::LoadByString(R"(<Config><Achieve><Achieve id="new" name="" icon="" desc="" type="8" value="1" pre="-1"
                           next="-1" score="5"/></Achieve></Config>)",
                        ConfigName::Achieve);
  Load(save);
  EXPECT_EQ(achieves->GetScore(), std::pair(0, 5));
  EXPECT_EQ(achieves->GetNumOfCompleted(), 0);
  EXPECT_EQ(achieves->LastAchieves(), Ids{});
  EXPECT_EQ(achieves->GetParents(AchieveFilter::All), Ids{"new"});
  SaveAndReload();
  EXPECT_TRUE(achieves->IsComplete("old"));
}

// Days are measured from day 1, so a target of 1 leaves 1 - 1 = 0 to divide by. A target that is
// no number is refused in the same way.
TEST_F(Achievements, ATargetThatWouldDivideByZeroIsRefused) {
  EXPECT_THROW(Start({{"1", 1, "1"}}), std::runtime_error);
  EXPECT_THROW(Start({{"1", 8, "many"}}), std::runtime_error);
}

TEST_F(Achievements, ADamagedSettingsFileIsSetAsideBeforeItIsReplaced) {
  std::filesystem::create_directories(GlobalData::SavePath());
  for (const char* suffix : {".damaged", ".damaged2"}) {
    std::ofstream(settingsPath) << suffix;
    NewGame();
    // The first write moves the damaged file aside under the next free name. The second finds a
    // readable file and replaces it without another copy, which is why no ".damaged3" may appear.
    achieves->SetBuydata(Unit::NiushiCard, 1);
    achieves->SetBuydata(Unit::NiushiCard, 1);
    std::string kept;
    std::ifstream(settingsPath + suffix) >> kept;
    EXPECT_EQ(kept, suffix);
  }
  NewGame();
  // Two, not four: the second round began with a damaged file and counted its own two cards from
  // zero.
  EXPECT_EQ(achieves->GetCardNum(Unit::NiushiCard), 2);
  EXPECT_FALSE(std::filesystem::exists(settingsPath + ".damaged3"));
}

TEST_F(Achievements, ImpossibleEntriesOfTheSettingsFileAreRepairedAndThePaidCardsKept) {
  // The three entries are a finished goal with no date and a value above 1, one dated 30 February,
  // and one whose value is no number. The finished ones get the first day and a value of 1, the
  // last falls back to 0.
  StateData::Achieves settings;
  settings.NiuCardNum = 3;
  settings.Achieves_ = {{.Id = "undated", .Iscomplete = true, .value = 7},
                        {.Id = "misdated", .Iscomplete = true, .Time = SaveTime{1970, 2, 30}, .value = 1},
                        {.Id = "unknown", .value = std::nanf("")}};
  RWLocalFile::WriteFile(GlobalData::SavePath(), "SettingFile.sav", BsonHelper::ToJson(settings));

  Start({{"undated", 8, "1"}, {"misdated", 8, "2"}, {"unknown", 8, "3"}});
  for (const char* id : {"undated", "misdated"}) {
    EXPECT_EQ(*achieves->FindState(id)->Time, (SaveTime{1970, 1, 1})) << id;
    EXPECT_EQ(Progress(id), 1) << id;
  }
  EXPECT_EQ(Progress("unknown"), 0);
  EXPECT_EQ(achieves->GetCardNum(Unit::NiushiCard), 3);
}

// The count runs from 1 to 99, and the hundredth advert sets it to 0 instead of 100.
TEST_F(Achievements, TheTimeMachinesEnergyStartsAgainAfterNinetyNine) {
  for (int advert = 1; advert < 100; ++advert) ASSERT_EQ(achieves->AddTimeBackTimes(), advert);
  EXPECT_EQ(achieves->AddTimeBackTimes(), 0);
  EXPECT_EQ(achieves->GetTimeBackTimes(), 0);
}

// Two cards are spent with none paid for. The count must stop at 0, so that the purchase leaves 1
// and not -1.
TEST_F(Achievements, ACardWonInPlayDoesNotSwallowALaterPurchase) {
  achieves->SpendCard(Unit::XiongshiCard, 2);
  achieves->SetBuydata(Unit::XiongshiCard, 1);
  EXPECT_EQ(achieves->GetCardNum(Unit::XiongshiCard), 1);
}

}  // namespace
}  // namespace jiaye
