/*
 * Estimates a company's daily business from midpoint prices. Material prices and making costs give
 * the unit cost, and the selling price less that gives the margin. The margin times the daily
 * throughput is the gross profit, from which Income takes wages, upkeep and deal fees over all
 * companies. The product is taken from the first line, so a company passed to the profit sums must
 * have at least one line.
 */
#include "bot/books.h"

#include <algorithm>

#include "rules/development/cooperation.h"
#include "rules/development/staffing.h"
#include "rules/economy/catalog.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"

namespace jiaye::Bot {
namespace {

// Days of wages and upkeep to keep in the funds, and days of production with and without a manager.
constexpr double kDaysOfExpenses = 2;
constexpr double kDaysOfManagedProduction = 0.5;
constexpr double kDaysOfProduction = 2;

// Treats the upper bound as exclusive: from 10 to 21 gives (10 + 21 - 1) / 2 = 15.
double Usual(const Range<int>& range) { return (range.from + range.to - 1) / 2.0; }

double UnitCost(const Company& company, const ItemSpec& product) {
  double cost = product.makeCost * company.play.GetMakeCostAddition(product.id, company.typeid_());
  for (const MakeNeedItem& need : product.recipe) {
    cost += need.Num * MaterialPrice(company, company.play.catalog->Item(need.Id));
  }
  return cost;
}

// The company page counts the fees of all deals, although they come out of the personal cash.
double OwnExpenses(const Company& company) {
  return company.GetDailyExpenses() - company.play.coompManage->GetAllMaintenance();
}

}  // namespace

double MaterialPrice(const Company& company, const ItemSpec& material) {
  return Usual(material.buyPrice.value()) * company.play.GetMakeByRawMoneyAddition(material.id, company.typeid_());
}

double SellingPrice(const Company& company, const ItemSpec& product) {
  const PlayerInfo& play = company.play;
  const double price =
      Usual(product.sellPrice.value()) * play.GetMarketSellPriceAddition(product.id, company.typeid_());
  const auto season = std::ranges::find(product.seasons, MonthOf(play.GameTime()), &ItemSpec::Season::month);
  // A season's percent is added to the usual price: a usual 20 turns 50 into 60. Other months keep
  // the plain price.
  return season == product.seasons.end() ? price : price * (1 + Usual(season->percent) / 100);
}

double UnitMargin(const Company& company, const ItemSpec& product) {
  return SellingPrice(company, product) - UnitCost(company, product);
}

const ItemSpec& MainProduct(const Company& company) { return company.industry.front()->product(); }

double Output(const Company& company, bool ofMarkets) {
  double units = 0;
  for (const auto& line : company.industry) {
    if (line->IsMarket() == ofMarkets) units += line->GetStaffsMakeNum();
  }
  return units;
}

double Throughput(const Company& company) { return std::min(Output(company, false), Output(company, true)); }

double GrossProfit(const Company& company) { return Throughput(company) * UnitMargin(company, MainProduct(company)); }

double Income(const PlayerInfo& play) {
  // The fees are subtracted once here, as OwnExpenses leaves them out of each company's costs.
  double income = -play.coompManage->GetAllMaintenance();
  for (const auto& company : play.myPLine->productLine) income += GrossProfit(*company) - OwnExpenses(*company);
  // Never below 1, so that limits set as multiples of the income stay positive even when the
  // companies lose money.
  return std::max(income, 1.0);
}

double WorkingCapital(const Company& company) {
  const ItemSpec& product = MainProduct(company);
  const double production = Output(company, false) * UnitCost(company, product);
  double capital = kDaysOfExpenses * OwnExpenses(company);
  // With daily expenses of 100 and production costs of 400, this comes to 2 * 100 + 2 * 400 =
  // 1000.
  if (!company.HasManager()) return capital + kDaysOfProduction * production;

  // A manager buys a whole batch or nothing, and the line waits meanwhile.
  for (const MakeNeedItem& need : product.recipe) {
    capital += kManagerBatch * MaterialPrice(company, company.play.catalog->Item(need.Id));
  }
  return capital + kDaysOfManagedProduction * production;
}

int MissingRooms(const Company& company) {
  int places = 0;
  for (const auto& line : company.industry) places += QuoteLineStaff(*line, 0).limit;
  // Spare rooms count as none missing: 10 places and 12 rooms give 0, not -2.
  return std::max(places - company.GetCanStaffs(), 0);
}

}  // namespace jiaye::Bot
