// Attempts to get rich without making anything. Each prints what it gains, for docs/balance.md.
// The content check sees to it that no material sells for more than it costs.

#include <algorithm>
#include <functional>
#include <map>

#include "bot/books.h"
#include "bot/bot_game.h"
#include "bot/steady.h"
#include "rules/development/real_estate.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/economy/money.h"
#include "rules/economy/transfers.h"
#include "rules/player_info.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/robot_race.h"

namespace jiaye::Bot {
namespace {

// More than the daily quotas of the stock market can take, and the days of income that a thrifty player has at hand.
constexpr double kFortune = 1e12;
constexpr double kDaysSaved = 10;

// Called for each stock after each price step, with the move of that step.
using Trader = std::function<void(StockListClass& market, const Stock& stock, float move)>;

// Trends last for days, so whatever has just risen is bought, and sold once it stops. Small lots move no price.
void RideTrends(StockListClass& market, const Stock& stock, float move) {
  const int64_t lot = stock.config().dailymax / 2;
  const auto wanted = [&] { return move > 0 ? stock.Dailynum() - stock.haveNum() / 2 : stock.haveNum(); };
  while (market.Trade(stock.id(), std::min(lot, wanted()), move <= 0) > 0) {
  }
}

// A large purchase may lift the price, and is sold again in lots too small to lower it.
void LiftPrices(StockListClass& market, const Stock& stock, float) {
  const int64_t lot =
      stock.config().dailymax * DefaultValue(ConfigField::DefaultValue::stock_transactionnum).Int() / 200;
  while (stock.Dailynum() >= 4 * lot) {
    market.Trade(stock.id(), 2 * lot, false);
    market.Trade(stock.id(), lot, true);
    market.Trade(stock.id(), lot, true);
  }
}

// Runs a copy of the market for a year, and gives an average day's gain as a share of the companies' income.
double ShareOfIncome(PlayerInfo& play, const Trader& trader, double stake) {
  constexpr int kDays = 365;
  StockListClass market(play, play.stock->StockSave(), play.stock->StocklistSave());
  const double cash = play.flowMoney();
  play.GetMoney(stake - cash);
  std::map<std::string, float> lastPrices;
  double gain = 0;
  for (int day = 0; day < kDays; ++day) {
    for (int step = 1; step <= StockMarket::num; ++step) {
      for (const auto& stock : market.GetAllStock()) lastPrices[stock->id()] = stock->sellPrice();
      market.UpdataStock(step);
      for (const auto& stock : market.GetAllStock())
        trader(market, *stock, stock->sellPrice() - lastPrices[stock->id()]);
    }
    market.Account();

    // The gains are taken out, because the companies would have grown in that year too.
    const double excess = play.flowMoney() + market.GetPortfolio().value - stake;
    const double taken = std::clamp(excess, 0.0, play.flowMoney());
    play.UseMoney(taken);
    gain += taken;
  }
  gain += play.flowMoney() + market.GetPortfolio().value - stake;
  play.GetMoney(cash - play.flowMoney());
  return gain / kDays / Income(play);
}

TEST_F(BotTest, NoStockTradingRivalsTheCompanies) {
  Game game(DifficultyMode::Easy, kSeed);
  PlayerInfo& play = game.play();
  Steady steady;
  for (const auto& [day, ceiling] : {std::pair(100, 0.6), {300, 0.25}, {600, 0.1}}) {
    game.PlayUntil(steady, day);
    const double saver = ShareOfIncome(play, RideTrends, kDaysSaved * Income(play));
    const double trends = ShareOfIncome(play, RideTrends, kFortune);
    const double lifts = ShareOfIncome(play, LiftPrices, kFortune);
    fmt::print("day {}: trends bring {:.0f}% of the income from savings and {:.0f}% at most, lifts {:.1f}% at most\n",
               day, 100 * saver, 100 * trends, 100 * lifts);
    EXPECT_LT(saver, 0.25) << day;
    EXPECT_LT(trends, ceiling) << day;
    EXPECT_LT(lifts, 0.02) << day;
  }
}

TEST_F(BotTest, MovingMoneyAboutNeverAddsToIt) {
  const Game game(DifficultyMode::Easy, kSeed);
  PlayerInfo& play = game.play();
  Company& company = *play.myPLine->productLine.front();
  for (const bool hasTaxCard : {false, true}) {
    play.setting.Userevenue = hasTaxCard;
    const double before = play.flowMoney() + company.GetAllMoney();
    ASSERT_TRUE(Transfer(company, TransferWay::Into, 1) && Transfer(company, TransferWay::Out, 1));
    EXPECT_LE(play.flowMoney() + company.GetAllMoney(), before);
  }
}

// The dealer sells as soon as that beats the price paid, and otherwise after a year.
TEST_F(BotTest, DealingInBuildingsLosesMoney) {
  constexpr int kRounds = 500;
  constexpr int kPatientWeeks = 52;
  const Game game(DifficultyMode::Easy, kSeed);
  PlayerInfo& play = game.play();
  Company& company = *play.myPLine->productLine.front();
  company.GetMoney(kFortune);

  double returns = 0;
  for (int round = 0; round < kRounds; ++round) {
    BulidManage estate(play);
    const double before = company.GetAllMoney();
    ASSERT_TRUE(estate.BuyBuildData(estate.GetBuildData().ShowID.front(), company.typeid_()));
    const double price = before - company.GetAllMoney();
    const StateData::BuildData building = estate.GetBuildData().BuyID.front();
    const auto isGain = [&] { return estate.GetValue(building) * (100.0 - estate.houseFee()) / 100 > price; };
    for (int week = 0; week < kPatientWeeks && !isGain(); ++week) {
      company.UseMoney(7 * estate.GetMaintenanceWithCom(company.typeid_()));
      estate.InitShowBuild();
    }
    estate.SellBuildData(building);
    returns += (company.GetAllMoney() - before) / price / kRounds;
  }
  fmt::print("a building returns {:.0f}% of its price\n", 100 * returns);
  EXPECT_LT(returns, 0);
}

// The money card is the only prize that pays cash, and it pays the more the longer it is kept.
TEST_F(BotTest, AMoneyCardFromEveryRaceIsSmallChangeBesideTheRobot) {
  constexpr int kLastDay = 1200;
  const Game game(DifficultyMode::Easy, kSeed);
  double cardsPerRace = 0;
  for (const Row& place : XmlData(ConfigName::Gift)) {
    const std::vector<std::string> prizes = place.List(ConfigField::Gift::auclist);
    const auto cards = static_cast<double>(std::ranges::count(prizes, Unit::angelmoney));
    cardsPerRace = std::max(cardsPerRace, cards / static_cast<double>(prizes.size()));
  }
  const int races = kLastDay / XmlData(ConfigName::Unlock)[ConfigId::UnLock::horseRace].Int(ConfigField::Unlock::days);
  const double hoard = races * cardsPerRace * AngelMoney(Unit::DateOfGameDay(kLastDay));

  const RobotResearch& research = game.play().robotManage->research();
  double robot = 0;
  for (const StateData::HospitalSkill& skill : research.Skills()) {
    float price = skill.Money;
    for (int level = 0; level < Unit::GameEndLv; ++level) {
      robot += price;
      price += PriceRise(price * static_cast<float>(research.Describe(skill.Id).grow));
    }
  }
  fmt::print("the cards pay {:.1f}% of the robot's {:.3g}\n", 100 * hoard / robot, robot);
  EXPECT_LT(hoard, 0.1 * robot);
}

}  // namespace
}  // namespace jiaye::Bot
