/*
 * Checks the player's side of the rules: rounding and limits of money, the events that report it,
 * the bonuses from research, managers and deals, and the steps taken when a day or month passes.
 * Money changes at once, but most of its listeners hear of it at the next TickManage::Pump. A new
 * game starts with 100000 in cash and 20000 in the company, which the expected sums rely on.
 */
#include <cmath>
#include <limits>

#include "core/tick.h"
#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/research.h"
#include "rules/economy/company.h"
#include "rules/economy/money.h"
#include "rules/journal/unlocks.h"
#include "rules/stock/stock_list.h"
#include "rules/test_game.h"

namespace jiaye {
namespace {

using PlayerInfoTest = TestGame;

TEST_F(PlayerInfoTest, IncomeIsRoundedToCentsWithHalvesToEven) {
  // Binary fractions hold 0.125 and 0.375 exactly, so both are true ties: one goes down to 0.12,
  // the other up to 0.38. A negative income is taken off the cash.
  for (const auto& [amount, cash] : {std::pair{0.125, 0.12}, {0.375, 0.38}, {-2.5, -2.5}}) {
    SetCash(0);
    play->GetMoney(amount);
    EXPECT_NEAR(play->flowMoney(), cash, 1e-9) << amount;
  }
  EXPECT_EQ(play->MakeRecord().HistoryMaxflowmoney, 100000);
}

TEST_F(PlayerInfoTest, AShortfallOfOneIsForgiven) {
  struct Case {
    double price;
    bool isPaid;
    double cashLeft;
  };
  // Up to 1 may be missing, and the cash then stops at 0: 101 is paid from 100, but 101.01 is
  // refused. A negative price adds to the cash.
  for (const Case& c : {Case{40, true, 60}, {100.5, true, 0}, {101, true, 0}, {101.01, false, 100}, {-5, true, 105}}) {
    SetCash(100);
    EXPECT_EQ(play->UseMoney(c.price), c.isPaid) << c.price;
    EXPECT_EQ(play->flowMoney(), c.cashLeft) << c.price;
  }
}

TEST_F(PlayerInfoTest, NoBalanceStopsBeingANumber) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // The balances carry over from one amount to the next. Adding infinity and then taking it away
  // would give NaN if the first step had let it into the balance.
  for (const double amount : {std::nan(""), kInfinity, std::nan(""), -kInfinity}) {
    play->GetMoney(amount);
    play->UseMoney(amount);
    Com().GetMoney(amount);
    EXPECT_TRUE(IsBalance(play->flowMoney()) && IsBalance(Com().GetAllMoney())) << amount;
    EXPECT_NO_THROW(SaveAndReload());
  }
}

TEST_F(PlayerInfoTest, MoneyEventsWaitForThePumpAndCarryTheLatestValue) {
  // Delivers what the new game has queued, so that the listeners below hear just the changes made
  // here.
  TickManage::Pump();
  const Owner owner;
  std::vector<double> cash;
  double shownFunds = 0;
  double judgedFunds = 0;
  play->OnFlowChange.Subscribe(owner, [&](double value) { cash.push_back(value); });
  play->OnFixedChange.Subscribe(owner, [&](double value) { shownFunds = value; });
  play->JudgeGetMoney.Subscribe(owner, [&](double value) { judgedFunds = value; });

  play->GetMoney(1);
  play->UseMoney(3);
  Com().UseMoney(500);
  EXPECT_TRUE(cash.empty());
  EXPECT_EQ(shownFunds, 0);
  // JudgeGetMoney does not wait for the pump: 20000 - 500 is known at once.
  EXPECT_EQ(judgedFunds, 19500);

  TickManage::Pump();
  // Both queued events carry the final 100000 + 1 - 3, not the value at the time of their change.
  EXPECT_EQ(cash, std::vector<double>({99998, 99998}));
  EXPECT_EQ(shownFunds, 19500);
}

TEST_F(PlayerInfoTest, ResearchLowersCostsAndRaisesSpeedAndPrices) {
  for (const char* tech : {"1", "2", "3"}) ASSERT_TRUE(play->SatManage->AddUpdata(tech));
  SkipDays(4);
  EXPECT_FLOAT_EQ(play->GetMakeSpeedAddition("111", "1"), 1.05f);
  EXPECT_FLOAT_EQ(play->GetMakeCostAddition("111", "1"), 0.9f);
  EXPECT_FLOAT_EQ(play->GetItemSellPrice("111", "1"), 120);
  // The research was done for company 1, so company 2 still sells at the plain price.
  EXPECT_FLOAT_EQ(play->GetItemSellPrice("111", "2"), 100);
  EXPECT_EQ(Com().industry[0]->GetStaffsMakeNum(), 46);
}

TEST_F(PlayerInfoTest, DiscountsAddUpButNeverMakeAPriceNegative) {
  // The discounts are added, not multiplied: 10 less 10 and 5 percent is 8.5, where a product
  // would give 8.55. With a deal of 95 the sum passes 100 percent and the price stops at 0.
  for (const auto& [deal, price] : {std::pair{"5", 8.5f}, {"95", 0.0f}}) {
    SetCell("Stocktech", "1", "value", deal);
    NewGame();
    SkipUntilOpen(ConfigId::UnLock::peopleManage);
    ASSERT_TRUE(play->managers->OfficeManager("1", "1"));
    ASSERT_TRUE(play->coompManage->StartCoomperation("1", "1"));
    EXPECT_FLOAT_EQ(play->GetItemBuyPrice("101", "1"), price);
    EXPECT_FLOAT_EQ(play->GetMakeByRawMoneyAddition("", "1"), 0.9f);
    EXPECT_EQ(play->GetItemBuyPrice("101"), 10);
  }
}

TEST_F(PlayerInfoTest, TheMarketCountsAMonthOnlyWhenOneEnds) {
  const auto monthsLeft = [&] { return play->stock->StocklistSave().StockmonthTime; };
  const int atStart = monthsLeft();
  // From January 1, 30 days lead to January 31, still the same month; one more begins February.
  SkipDays(30);
  EXPECT_EQ(monthsLeft(), atStart);
  SkipDays(1);
  EXPECT_EQ(monthsLeft(), atStart - 1);
}

TEST_F(PlayerInfoTest, AFeatureHasItsDailyStepFromTheDayThatItOpens) {
  // The game starts on day 1, so skipping two fewer than the opening day ends on the eve of it.
  SkipDays(play->unLockManage->GetUnLockDay(ConfigId::UnLock::mybuild) - 2);
  EXPECT_FALSE(play->MakeRecord().BuildManage->Time);
  SkipDays(1);
  EXPECT_TRUE(play->MakeRecord().BuildManage->Time);
}

}  // namespace
}  // namespace jiaye
