#include "bot/workshop.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "bot/books.h"
#include "bot/desk.h"
#include "core/numbers.h"
#include "rules/development/staffing.h"
#include "rules/economy/catalog.h"
#include "rules/economy/company.h"
#include "rules/economy/player_packet.h"
#include "rules/economy/purchasing.h"
#include "rules/player_info.h"

namespace jiaye::Bot {
namespace {

// A company is helped out when it is down to this share of its working capital.
constexpr double kLowFunds = 0.2;

// Days of materials: when to buy, and how far. The rest of the warehouse is left for the products.
constexpr double kLowStockDays = 1.5;
constexpr double kFullStockDays = 8;
constexpr double kShareOfWarehouse = 0.8;

// A change has to be this much better to be worth the trouble, and has to add this share to the whole income.
constexpr double kBetterProduct = 1.1;
constexpr double kBetterCrews = 1.03;
constexpr double kNoticeableShare = 0.005;

// The factor by which a change has to improve the company. A small one among giants is left alone.
double Threshold(const Desk& desk, const Company& company, double least) {
  const double profit = GrossProfit(company);
  const double noticeable = kNoticeableShare * desk.income * desk.habits.slowness;
  return profit > 0 ? std::max(least, 1 + noticeable / profit) : least;
}

double Stock(const Company& company, std::string_view id) { return company.play.packet->getNum(id); }

// Only the slower of making and selling counts.
double Promise(const Company& company, const ItemSpec& product) {
  return UnitMargin(company, product) * std::min(product.makeSpeed, product.sellSpeed);
}

// What it takes to have the materials for so many units in stock.
std::vector<RawOrder> OrdersFor(const Company& company, double units) {
  std::vector<RawOrder> orders;
  for (const MakeNeedItem& need : MainProduct(company).recipe) {
    orders.push_back({need.Id, std::max(Trunc(units * need.Num - Stock(company, need.Id)), 0)});
  }
  return orders;
}

bool CanTake(const Company& company, const std::vector<RawOrder>& orders, double units) {
  double price = units * MainProduct(company).makeCost / 2 + company.GetAllWage();
  double room = 0;
  for (const RawOrder& order : orders) {
    price += RawTotal(company, order.id, order.num);
    room += order.num;
  }
  return price <= company.GetAllMoney() && room <= kShareOfWarehouse * company.FreeCapacity();
}

// The staff of each line of a company, on paper.
class Crews {
 public:
  // Each worker joins the side that is behind, until the rooms or that side's places run out.
  explicit Crews(const Company& company) : company_(company), staff_(company.industry.size()) {
    while (Total() < company.GetCanStaffs() && Move(Speed(true) < Speed(false), +1)) {
    }
    // Goods that are not sold would only fill the warehouse.
    while (Speed(false) > kBetterCrews * Speed(true) && Move(false, -1)) {
    }
  }

  int Of(size_t line) const { return staff_[line]; }
  int Total() const { return std::reduce(staff_.begin(), staff_.end()); }

  double Speed(bool ofMarkets) const {
    const ItemSpec& product = MainProduct(company_);
    const PlayerInfo& play = company_.play;
    const double factor = ofMarkets ? play.GetMarketSellSpeedAddition(product.id, company_.typeid_())
                                    : play.GetMakeSpeedAddition(product.id, company_.typeid_());
    double speed = 0;
    for (size_t line = 0; line < staff_.size(); ++line) {
      if (company_.industry[line]->IsMarket() != ofMarkets || staff_[line] == 0) continue;
      speed += factor + company_.type.effectForAddOneStaff * static_cast<double>(staff_[line] - 1);
    }
    return speed * (ofMarkets ? product.sellSpeed : product.makeSpeed);
  }

 private:
  // Adds a worker to the smallest crew of one side, or takes one from the largest.
  bool Move(bool ofMarkets, int change) {
    int* chosen = nullptr;
    for (size_t line = 0; line < staff_.size(); ++line) {
      const Industry& industry = *company_.industry[line];
      const int after = staff_[line] + change;
      if (industry.IsMarket() != ofMarkets || after < 1 || after > QuoteLineStaff(industry, 0).limit) continue;
      if (!chosen || (staff_[line] - *chosen) * change < 0) chosen = &staff_[line];
    }
    if (chosen) *chosen += change;
    return chosen != nullptr;
  }

  const Company& company_;
  std::vector<int> staff_;
};

bool Hire(Desk& desk, Company& company, int count) {
  if (count <= 0) return true;
  // The first workers earn their fee within days, and so may come out of the working capital.
  const double fee = QuoteHire(company, count).fee;
  if (company.GetAllMoney() <= 2 * fee && !desk.RaiseFunds(company, fee + 1)) return false;
  desk.Spend(Desk::kExtraSeconds);
  return HireStaff(company, count);
}

}  // namespace

bool TopUpFunds(Desk& desk, Company& company) {
  const bool isLow = company.GetAllMoney() < kLowFunds * WorkingCapital(company);
  return isLow && !company.IsWarehouseFull() && desk.RaiseFunds(company, 0);
}

bool BuyMaterials(Desk& desk, Company& company) {
  if (company.HasManager()) return false;
  const double daily = Output(company, false);
  const double lowStock = daily * kLowStockDays * desk.habits.slowness;
  const auto isLow = [&](const MakeNeedItem& need) { return Stock(company, need.Id) < lowStock * need.Num; };
  if (std::ranges::none_of(MainProduct(company).recipe, isLow)) return false;

  for (double days = kFullStockDays * desk.habits.slowness; days > 0; days -= 0.5) {
    const std::vector<RawOrder> orders = OrdersFor(company, days * daily);
    if (!CanTake(company, orders, days * daily)) continue;
    return std::ranges::max(orders, {}, &RawOrder::num).num >= daily / 2 && BuyRaw(company, orders);
  }
  return false;
}

bool SwitchToBestProduct(Desk& desk, Company& company) {
  const ItemSpec* best = &MainProduct(company);
  double toBeat = Threshold(desk, company, kBetterProduct) * Promise(company, *best);
  for (const ItemSpec* product : ProductChoices(*company.industry.front())) {
    if (Promise(company, *product) <= toBeat) continue;
    best = product;
    toBeat = Promise(company, *product);
  }

  bool hasSwitched = false;
  for (const auto& line : company.industry) {
    // A sales line first sells off what it has been selling, unless a bankruptcy has left nobody to do it.
    const bool isSelling = line->IsMarket() && line->GetStaffNum() > 0;
    const bool hasLeftovers = isSelling && Stock(company, line->productId()) > Output(company, true) / 2;
    if (line->productId() == best->id || hasLeftovers) continue;
    hasSwitched |= SwitchProduct(*line, best->id);
    desk.Spend(Desk::kExtraSeconds);
  }
  return hasSwitched;
}

bool StaffLines(Desk& desk, Company& company) {
  const auto isBehind = [&](const auto& line) { return line->productId() != MainProduct(company).id; };
  if (std::ranges::any_of(company.industry, isBehind)) return false;

  const Crews crews(company);
  bool isChange = false;
  for (size_t line = 0; line < company.industry.size(); ++line) {
    isChange |= crews.Of(line) != company.industry[line]->GetStaffNum();
  }
  const double planned = std::min(crews.Speed(false), crews.Speed(true));
  const bool isGain = planned > Threshold(desk, company, kBetterCrews) * Throughput(company);
  const bool isGlut = Output(company, false) > kBetterCrews * Output(company, true) &&
                      company.FreeCapacity() < kShareOfWarehouse * company.companyData.MaxCapacity;
  if (!isChange || !(isGain || isGlut) || !Hire(desk, company, crews.Total() - company.GetAllStaff())) return false;

  // The crews that shrink go first, and free their people for the others.
  for (const bool shrinks : {true, false}) {
    for (size_t line = 0; line < company.industry.size(); ++line) {
      const int change = crews.Of(line) - company.industry[line]->GetStaffNum();
      if (change == 0 || (change < 0) != shrinks) continue;
      AssignStaff(*company.industry[line], crews.Of(line));
      desk.Spend(Desk::kExtraSeconds);
    }
  }
  return true;
}

}  // namespace jiaye::Bot
