/*
 * Drives production and selling lines in small steps and checks stock, funds and carried progress.
 * A line adds its speed times the elapsed part of a day to its progress, turns whole units into
 * goods or sales, and carries the fraction on. Both kinds of line share one warehouse and the
 * company's funds, so what one does shows in the next step of the other. Tests call the lines
 * directly for exact amounts, or let days pass where settlement matters.
 */
#include "rules/development/research.h"
#include "rules/economy/company_list.h"
#include "rules/economy/player_packet.h"
#include "rules/economy/purchasing.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

// Each line has one worker, and so a speed of 30 a day.
class LinesTest : public TestGame {
 protected:
  // The starting line has two workers; the one taken off becomes idle and stays on the wage list.
  LinesTest() { Making().SetStaffs(1); }

  Industry& Making() { return *Com().industry[0]; }
  Industry& Selling() { return *Com().industry[1]; }
  float Stock(std::string_view id) { return play->packet->getNum(id); }
  void Store(std::string_view id, float num) { play->packet->AddItem(id, num, "1"); }

  // One step in which a line gets through this many units.
  static void Work(Industry& line, float units) { line.OnFarem(units / static_cast<float>(line.GetStaffsMakeNum())); }

  // Puts the manager on the company directly, without the agency, so no wage is charged and no
  // charm is asked for.
  void HireBuyer(int batch) {
    const StateData::ManagerData manager{.Id = "2"};
    Com().SetManager(&manager);
    SetAutoProcurementNum(Com(), batch);
  }
};

TEST_F(LinesTest, AUnitIsMadeOnceTheProgressPassesOne) {
  Store("101", 100);
  for (int step = 1; step <= 10; ++step) {
    EXPECT_EQ(Stock("111"), 0) << step;
    // Each step adds a tenth of a unit. Nothing is made at exactly 1, so the tenth step counts
    // because the float sum ends slightly above it.
    Making().OnFarem(1.0f / 10 / 30);
  }
  EXPECT_EQ(Stock("111"), 1);
  EXPECT_EQ(Stock("101"), 98);
  EXPECT_EQ(Com().GetAllMoney(), 19995);
  // The warehouse holds 98 of the ingredient and 1 product: a unit uses 2 and adds 1.
  EXPECT_EQ(Com().companyData.CurCapacity, 99);

  // Progress of exactly 1 makes nothing yet, and the day's end takes a whole unit off what is carried.
  NewGame();
  Store("101", 100);
  Work(Making(), 0.5f);
  Work(Making(), 0.5f);
  EXPECT_EQ(Stock("111"), 0);
  SkipDays(1);
  EXPECT_EQ(Making().GetData().Lastplan, 0);
}

TEST_F(LinesTest, MaterialsFundsAndSpaceLimitWhatIsMade) {
  struct Case {
    float wheat;
    double funds;
    float made;
  };
  // A unit takes 2 wheat and 5 in funds, so 3 wheat make one and funds of 14 make two. With 1000
  // wheat the warehouse is full, and nothing is made even though a unit would free space.
  for (const Case& c :
       {Case{100, 1000, 3}, {3, 1000, 1}, {1, 1000, 0}, {100, 14, 2}, {100, 4, 0}, {100, -5, 0}, {1000, 1000, 0}}) {
    SCOPED_TRACE(fmt::format("{} wheat, funds {}", c.wheat, c.funds));
    NewGame();
    Store("101", c.wheat);
    SetFunds(c.funds);
    Work(Making(), 3.5f);
    EXPECT_EQ(Stock("111"), c.made);
    EXPECT_EQ(Stock("101"), c.wheat - 2 * c.made);
    EXPECT_EQ(Com().GetAllMoney(), c.funds - 5 * c.made);
    EXPECT_EQ(Com().HasIdleLine(), c.made == 0);
    // Units that could not be made are dropped, not saved up: 3 wheat make one of three units, and
    // only the half is carried. When nothing is made, the half goes too.
    EXPECT_FLOAT_EQ(Making().GetData().Lastplan, c.made == 0 ? 0 : 0.5f);
  }
}

TEST_F(LinesTest, WhatCostsNothingNeedsNoFundsAndNeverPays) {
  Store("201", 10);
  Making().SetProductId("211");
  SetFunds(0);
  Work(Making(), 2.5f);
  EXPECT_EQ(Stock("211"), 2);

  // A saving of 150 percent would turn the cost of 5 into -2.5; it stops at 0, so the funds stay
  // at 1.
  SetCell("Tech", "2", "value", "150");
  NewGame();
  ASSERT_TRUE(play->SatManage->AddUpdata("2"));
  SkipDays(2);
  Store("101", 10);
  SetFunds(1);
  Work(Making(), 2.5f);
  EXPECT_EQ(Stock("111"), 2);
  EXPECT_EQ(Com().GetAllMoney(), 1);
}

TEST_F(LinesTest, AutomaticPurchasesAreBatchesAndEveryUnitUsesItsWholeRecipe) {
  struct Case {
    int batch;
    float wheat;
    float space;
    double funds;
    float bought;
    float made;
  };
  // Three units need 6 wheat. A stock of 5 is short by one and triggers a whole batch of 100, cut
  // to 40 when that is all the space. Funds of 999 cannot pay the 1000 for a batch, and then even
  // the 4 in stock are left alone. A batch of 1 on top of 3 gives 4, enough for two units.
  const std::vector<Case> cases = {{100, 0, 500, 5000, 100, 3}, {100, 6, 500, 5000, 0, 3}, {100, 5, 500, 5000, 100, 3},
                                   {100, 0, 40, 5000, 40, 3},   {100, 4, 500, 999, 0, 0},  {1, 0, 500, 5000, 1, 0},
                                   {1, 3, 500, 5000, 1, 2}};
  for (const Case& c : cases) {
    // The trace shows the position of the case, which works because c refers into the vector and
    // is no copy.
    SCOPED_TRACE(&c - cases.data());
    NewGame();
    HireBuyer(c.batch);
    Store("101", c.wheat);
    Com().companyData.MaxCapacity = c.wheat + c.space;
    SetFunds(c.funds);
    Work(Making(), 3.5f);
    EXPECT_EQ(Stock("111"), c.made);
    EXPECT_EQ(Stock("101"), c.wheat + c.bought - 2 * c.made);
    EXPECT_EQ(Com().GetAllMoney(), c.funds - 10 * c.bought - 5 * c.made);
  }
}

TEST_F(LinesTest, AnIngredientThatCannotBeBoughtStillHasToBeInStock) {
  HireBuyer(100);
  Making().SetProductId("112");
  Store("111", 1);
  Work(Making(), 3.5f);
  // Each 112 takes one 111 and three 102. The single 111 allows one unit, while 102 is bought as a
  // batch of 100.
  EXPECT_EQ(Stock("112"), 1);
  EXPECT_EQ(Stock("111"), 0);
  EXPECT_EQ(Stock("102"), 97);
}

TEST_F(LinesTest, RawMaterialsAreNeitherMadeNorSoldWithoutAPrice) {
  // With speeds set, the lines could work on 101, so a lack of speed cannot be what keeps the
  // stock unchanged.
  SetCell("Item", "101", "makespeed", "30");
  SetCell("Item", "101", "sellspeed", "30");
  NewGame();
  Store("101", 10);
  Making().SetProductId("101");
  Selling().SetProductId("101");
  RunSeconds(10);
  EXPECT_EQ(Stock("101"), 10);
  EXPECT_EQ(Com().GetAllMoney(), 20000);
}

TEST_F(LinesTest, SalesTakeWhatThereIsAndTheTotalFollowsWithinTheStep) {
  Store("111", 1);
  // Stepping the whole company list, not one line, shows that the player's total is up to date
  // when the step ends.
  play->myPLine->OnFarem(2.5f / 30);
  EXPECT_EQ(Stock("111"), 0);
  EXPECT_EQ(play->fixedMoney(), 20100);
  EXPECT_FLOAT_EQ(Selling().GetData().Lastplan, 0.5f);
}

// The lines keep their stock and bonuses from one step to the next, and must not miss a change of any of them.
TEST_F(LinesTest, LevelsProductsAndNewStockCountFromTheNextStep) {
  Store("101", 100);
  // Each line makes or sells one unit and carries a half, so that the next step of one unit passes
  // 1.
  Work(Making(), 1.5f);
  Work(Selling(), 1.5f);
  EXPECT_EQ(Com().GetAllMoney(), 20000 - 5 + 100);

  // Cheaper making and dearer selling of 111, completed without a settlement in between.
  SATManage& research = *play->SatManage;
  ASSERT_TRUE(research.AddUpdata("2"));
  ASSERT_TRUE(research.AddUpdata("3"));
  research.RefreshTime(play->time);
  Work(Making(), 1);
  Work(Selling(), 1);
  // Two levels cost 2000, a tenth off making leaves 4.5, and a fifth on the price gives 120.
  EXPECT_NEAR(Com().GetAllMoney(), 20095 - 2000 - 4.5 + 120, 0.01);

  // The new product needs 102, which is not there when the line first looks for it. Neither the saving nor the better
  // price that research gave 111 goes with the switch.
  Making().SetProductId("112");
  // This step lets the line find 102 missing; the following one has to notice the delivery.
  Work(Making(), 1);
  EXPECT_EQ(Stock("112"), 0);
  Store("102", 3);
  Store("111", 1);
  double funds = Com().GetAllMoney();
  Work(Making(), 1);
  EXPECT_EQ(Stock("112"), 1);
  EXPECT_EQ(Stock("102"), 0);
  EXPECT_NEAR(Com().GetAllMoney(), funds - 20, 0.01);

  funds = Com().GetAllMoney();
  Selling().SetProductId("112");
  Work(Selling(), 1);
  EXPECT_EQ(Stock("112"), 0);
  EXPECT_NEAR(Com().GetAllMoney(), funds + play->GetItemSellPrice("112", "1"), 0.01);

  // Lines of a reloaded game work on its warehouse, not on the one that it replaced.
  Store("102", 3);
  Store("111", 1);
  SaveAndReload();
  Work(Making(), 1.5f);
  EXPECT_EQ(Stock("112"), 1);
  EXPECT_EQ(Stock("102"), 0);
  EXPECT_EQ(Com().companyData.CurCapacity, Stock("101") + Stock("111") + Stock("112"));
}

TEST_F(LinesTest, StaffSetTheSpeedAndAProductionLinesUpkeep) {
  struct Case {
    int staff;
    int speed;
    double upkeep;
  };
  // The first worker gives 30 and each further one 15: 30 + 10 * 15 = 180. Further workers add 3
  // each to the upkeep of 100 on the production line, but none on the selling line.
  for (const Case& c : {Case{0, 0, 100}, {1, 30, 100}, {2, 45, 103}, {11, 180, 130}}) {
    Making().SetStaffs(c.staff);
    Selling().SetStaffs(c.staff);
    EXPECT_EQ(Making().GetStaffsMakeNum(), c.speed);
    EXPECT_EQ(Selling().GetStaffsMakeNum(), c.speed);
    EXPECT_NEAR(Com().GetAllMaintenance(), c.upkeep, 0.001);
    // Setting a line's staff only shifts people, so the total holds even when the idle number goes
    // below 0, as with 3 - 22.
    EXPECT_EQ(Com().GetAllStaff(), 3);
  }
}

TEST_F(LinesTest, AClosingLineStandsStillAndIsGoneAfterThreeSettlements) {
  Store("101", 100);
  // A weak reference can tell that the line is destroyed, where a plain one would dangle.
  const Weak<Industry> line = &Making();
  line->CloseIndustry();
  EXPECT_EQ(shell.Top().contect, "是否消耗公司资金 500 关闭生产线");
  shell.Choose("确定");
  RunDays(2);
  EXPECT_EQ(Stock("101"), 100);
  // The closing line still costs its upkeep of 100 a day, and the three people their 30.
  EXPECT_EQ(Com().GetAllMoney(), 20000 - 500 - 2 * 130);
  EXPECT_EQ(line->RemainingDaysForClose(), 1);

  RunDays(1);
  EXPECT_FALSE(line);
  // The worker of the closed line joins the one who was already idle.
  EXPECT_EQ(Com().staffs().Num, 2);
  EXPECT_EQ(Com().Save().Industry.size(), 1);
}

TEST_F(LinesTest, AClosingNeedsFundsAndItsCancellingSetsTheBaseUpkeep) {
  SetFunds(499);
  Selling().CloseIndustry();
  shell.Choose("确定");
  EXPECT_EQ(shell.TakeText(), "公司资金不足");
  Selling().Reopen();
  // The closing was refused, so there is nothing to cancel and the upkeep stays as it was.
  EXPECT_EQ(Selling().GetData().Maintenance, 0);

  SetFunds(500);
  Selling().CloseIndustry();
  shell.Choose("确定");
  Selling().Reopen();
  EXPECT_TRUE(Selling().IsOpen());
  // Cancelling a real closing sets the upkeep to 100 even on a selling line that had none, and the
  // 500 are not paid back.
  EXPECT_EQ(Selling().GetData().Maintenance, 100);
  EXPECT_EQ(Com().GetAllMoney(), 0);
}

}  // namespace
}  // namespace jiaye
