#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/development/staffing.h"
#include "rules/economy/company_list.h"
#include "rules/economy/player_packet.h"
#include "rules/economy/purchasing.h"
#include "rules/economy/transfers.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using WholeGame = TestGame;

TEST_F(WholeGame, AGroupRisesFallsAndIsSavedByTheTimeMachine) {
  ASSERT_TRUE(play->myPLine->Found("2"));
  EXPECT_EQ(play->flowMoney(), 60000);
  EXPECT_EQ(play->fixedMoney(), 20000 + 30000);

  // 40 wheat at 10 make 20 loaves at 5 each, which sell for 100. The day costs 103 in upkeep and 30 in wages.
  ASSERT_TRUE(BuyRaw(Com(), {{"101", 40}}));
  RunDays(1);
  double funds = 20000 - 400 - 100 + 2000 - 133;
  EXPECT_EQ(Com().GetAllMoney(), funds);
  EXPECT_EQ(Com().companyData.CurCapacity, 0);
  EXPECT_EQ(Com("2").GetAllMoney(), 30000 - 200 - 40);

  ASSERT_TRUE(play->SatManage->AddUpdata("3"));
  RunDays(3);
  EXPECT_EQ(Com().GetAllMoney(), funds += -1000 - 3 * 133);
  EXPECT_FLOAT_EQ(play->GetItemSellPrice("111", "1"), 120);

  // On the fifth day every feature of a company is open.
  const StateData::BuildData branch = play->buildManage->GetBuildData().ShowID.at(0);
  funds -= play->buildManage->GetValue(branch);
  ASSERT_TRUE(play->buildManage->BuyBuildData(branch, "1"));
  funds -= QuoteHire(Com(), 12).fee;
  ASSERT_TRUE(HireStaff(Com(), 12));
  ASSERT_TRUE(AssignStaff(*Com().industry[1], 3));
  ASSERT_TRUE(play->managers->OfficeManager("1", "1"));
  ASSERT_TRUE(play->coompManage->StartCoomperation("1", "1"));
  EXPECT_NEAR(Com().GetAllMoney(), funds - 2000 - 4000, 0.01);
  EXPECT_EQ(Com().GetDailyExpenses(), 103 + 150 + 100 + 30 + 40);

  // The manager buys the wheat, at 8.5, and the 45th loaf is not quite done; the deal is paid from personal cash.
  funds = Com().GetAllMoney();
  RunDays(1);
  const double made = 44;
  const double sold = made - play->packet->getNum("111");
  const double bought = 2 * made + play->packet->getNum("101");
  EXPECT_NEAR(Com().GetAllMoney(), funds + sold * 120 - made * 5 - bought * 8.5 - (103 + 150 + 100 + 30), 0.01);
  EXPECT_EQ(play->flowMoney(), 60000 - 40);

  SaveAndReload();
  const StateData::PlayerData beforeTheFall = play->MakeRecord();

  // With its funds drawn off and nobody selling, the company soon goes bankrupt.
  ASSERT_TRUE(Transfer(Com(), TransferWay::Out, 1));
  EXPECT_EQ(play->flowMoney(), 60000 - 40 + 8000);
  ASSERT_TRUE(AssignStaff(*Com().industry[1], 0));
  for (int day = 0; day < 20 && Com().GetAllStaff() > 0; ++day) RunDays(1);
  EXPECT_EQ(LastMessage(), "食品公司 已经破产");
  EXPECT_EQ(Com().GetAllMoney(), 0);
  EXPECT_FALSE(Com().HasManager());
  EXPECT_TRUE(play->managers->managers().empty());

  ASSERT_TRUE(play->GotoTenDayLast(DaysBetween(Unit::DateOfGameDay(6), play->GameTime())));
  const StateData::PlayerData restored = play->MakeRecord();
  EXPECT_EQ(play->GameTime(), Unit::DateOfGameDay(6));
  EXPECT_EQ(restored.FlowMone, beforeTheFall.FlowMone);
  EXPECT_TRUE(restored.Industry == beforeTheFall.Industry);
  EXPECT_TRUE(restored.Warehouses == beforeTheFall.Warehouses);
  RunDays(1);
  EXPECT_GT(Com().GetAllMoney(), beforeTheFall.Industry[0].Money);
}

}  // namespace
}  // namespace jiaye
