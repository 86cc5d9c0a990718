/*
 * Checks that a save with a contradictory or unknown entry is rejected with an exception when it
 * is loaded. The test first fills a game with one record of each kind, then applies one damage per
 * reload.
 */
#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/journal/message_log.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using DevelopmentSaves = TestGame;
using Save = StateData::PlayerData;

TEST_F(DevelopmentSaves, ARecordThatMakesNoSenseFailsAtLoading) {
  // These steps create the entries that the damages below index, such as Update[0], Managers[0]
  // and BuyID[0]. Without them a damage would reach into an empty list.
  ASSERT_TRUE(play->SatManage->AddUpdata("1"));
  ASSERT_TRUE(play->managers->OfficeManager("1", "1"));
  ASSERT_TRUE(play->buildManage->BuyBuildData(play->buildManage->GetBuildData().ShowID[0], "1"));
  ASSERT_TRUE(play->coompManage->StartCoomperation("1", "1"));
  play->message->addMessage("开业", MessageType::System);
  // The undamaged game has to load first, so that a later exception can be put down to the damage.
  SaveAndReload();

  // Lambdas without captures convert to plain function pointers, which lets one table hold them
  // all. Company 2 was not founded in this game, so a record naming it points nowhere. Clearing
  // the managers does the reverse: the company still names one that the list no longer has.
  const std::pair<const char*, void (*)(Save&)> damages[] = {
      {"unknown technology", [](Save& save) { save.Satdata->Data[0].Id = "99"; }},
      {"negative level", [](Save& save) { save.Satdata->Data[0].Lv = -1; }},
      {"research without a start", [](Save& save) { save.Satdata->Update[0].StratTime.reset(); }},
      {"research running twice", [](Save& save) { save.Satdata->Update.push_back(save.Satdata->Update[0]); }},
      {"unknown candidate", [](Save& save) { save.Managers->TalentMarket[0].Id = "99"; }},
      {"hired candidate", [](Save& save) { save.Managers->TalentMarket[0].Id = "1"; }},
      {"manager without a company", [](Save& save) { save.Managers->Managers[0].Com = "2"; }},
      {"manager never hired", [](Save& save) { save.Managers->Managers.clear(); }},
      {"impossible date", [](Save& save) { save.Managers->TalentTime->Month = 13; }},
      {"unknown house", [](Save& save) { save.BuildManage->ShowID[1].Id = "99"; }},
      {"unknown city", [](Save& save) { save.BuildManage->BuyID[0].City = 2; }},
      {"building without a company", [](Save& save) { save.BuildManage->BuyID[0].Com = "2"; }},
      {"unknown deal", [](Save& save) { save.CoomperatorData->Coomperators[0].Id = "99"; }},
      {"deal without a company", [](Save& save) { save.CoomperatorData->Coomperators[0].comTypeId = "2"; }},
      {"message without a date", [](Save& save) { save.Message[0].Time.reset(); }},
      {"unknown feature", [](Save& save) { save.UnlockData->Data[0] = "99"; }}};
  for (const auto& [what, damage] : damages) EXPECT_THROW(ReloadWith(damage), std::runtime_error) << what;
}

}  // namespace
}  // namespace jiaye
