/*
 * Checks when features open and how the player is told. GetUnLockState and CheckUnlocked answer
 * for the current day, while Account, run once the date has moved on, announces what has opened.
 * Tips for first visits and the guide's step live in the same object and travel with the save.
 */
#include "rules/journal/unlocks.h"

#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/journal/message_log.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using Unlocks = TestGame;
namespace Feature = ConfigId::UnLock;

TEST_F(Unlocks, AFeatureOpensOnItsDayWithItsMessage) {
  UnLockManage& unlocks = *play->unLockManage;
  EXPECT_TRUE(unlocks.GetUnLockState(Feature::collect));
  EXPECT_FALSE(unlocks.GetUnLockState(Feature::horseRace));
  EXPECT_TRUE(shell.dialogs.empty());

  play->time = Unit::DateOfGameDay(9);
  unlocks.Account();
  // Without the second argument the question is silent, as above; with true, a locked feature also
  // opens a dialog that names its day.
  EXPECT_FALSE(unlocks.GetUnLockState(Feature::horseRace, true));
  EXPECT_EQ(shell.Top().title, "系统提示");
  EXPECT_EQ(shell.TakeText(), "机器人大赛--将于考拉70年1月10日开放");
  // The company screens word it their own way.
  EXPECT_FALSE(unlocks.CheckUnlocked(Feature::horseRace));
  EXPECT_EQ(shell.Top().title, "提示");
  EXPECT_EQ(shell.TakeText(), "机器人大赛将于考拉70年1月10日开放");

  play->time = Unit::DateOfGameDay(10);
  unlocks.Account();
  // Run twice on one day, Account must announce the feature once, which leaves a single dialog at
  // the end.
  unlocks.Account();
  EXPECT_TRUE(unlocks.GetUnLockState(Feature::horseRace, true));
  EXPECT_TRUE(unlocks.CheckUnlocked(Feature::horseRace));
  EXPECT_EQ(MessageManage::MessageToString(play->message->message().back()), "1月10日:[系统]机器人大赛\n开放了");
  EXPECT_EQ(shell.dialogs.size(), 1u);
}

TEST_F(Unlocks, AFeatureStartsWithFreshOffers) {
  SkipUntilOpen(Feature::peopleManage);
  EXPECT_EQ(play->coompManage->SaveData().Time->Day, 3);
  EXPECT_EQ(play->managers->Save().TalentTime->Day, 5);
  // The unlock draws buildings, and so does the first daily step, on the same day.
  EXPECT_EQ(play->buildManage->Save().Time->Day, 4);
  EXPECT_EQ(play->buildManage->Save().TodayFee, 120);
}

TEST_F(Unlocks, ATipStopsTheClockAndIsShownOncePerGame) {
  int confirmed = 0;
  // Adding the flag counts the call only if the clock already runs, so the clock must restart
  // before the callback is run.
  play->unLockManage->SetShowFirstTips(ConfigId::firstID::myBuild, [&] { confirmed += shell.isClockRunning; });
  EXPECT_FALSE(shell.isClockRunning);
  EXPECT_EQ(shell.Top().title, "帮助");
  shell.Choose("确定");
  EXPECT_EQ(confirmed, 1);
  play->unLockManage->StepGuide();

  SaveAndReload();
  // A tip already seen opens no dialog, leaves the clock alone and does not run its callback, so
  // confirmed stays 1.
  play->unLockManage->SetShowFirstTips(ConfigId::firstID::myBuild, [&] { ++confirmed; });
  EXPECT_TRUE(shell.dialogs.empty());
  EXPECT_TRUE(shell.isClockRunning);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(play->unLockManage->GetGuideStep(), 1);

  play->unLockManage->SetShowFirstTips(ConfigId::firstID::startGame);
  EXPECT_EQ(shell.Top().title, "目标");

  const std::pair<const char*, void (*)(StateData::PlayerData&)> damages[] = {
      {"unknown tip", [](StateData::PlayerData& save) { save.UnlockData->FirstData[0] = "99"; }},
      {"step before the first", [](StateData::PlayerData& save) { save.UnlockData->GuideStep = -1; }}};
  // Tip ids and the guide's step are checked on loading, and a bad one rejects the whole save.
  for (const auto& [what, damage] : damages) EXPECT_THROW(ReloadWith(damage), std::runtime_error) << what;
}

}  // namespace
}  // namespace jiaye
