/*
 * Collects what can be bought as a list of offers, each with a price, a guessed daily gain and a
 * function that makes the purchase. Offers that pay back too slowly are dropped, and the one with
 * the shortest time to save up and pay back is chosen. Invest then raises the money and runs the
 * stored function. Those functions keep pointers and references into the live game, so a choice
 * must not outlive its errand.
 */
#include "bot/growth.h"

#include <algorithm>
#include <vector>

#include "bot/books.h"
#include "bot/desk.h"
#include "rules/development/cooperation.h"
#include "rules/development/managers.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/economy/catalog.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/economy/purchasing.h"
#include "rules/player_info.h"

namespace jiaye::Bot {
namespace {

using Investments = std::vector<Investment>;

constexpr double kLongestPaybackDays = 400;

// Rules of thumb, as shares of a company's gross profit.
constexpr double kGainOfAnyManager = 0.1;
constexpr double kGainOfSpecialist = 0.08;

// A new company is expected to earn as much as so many workers did on the first line of the one before it.
constexpr double kFoundingPromise = 9;

// A manager from another trade only buys the materials, and is not worth more than this share of the gross profit.
constexpr double kWagesOfStranger = 0.04;

// The share of the gross profit that one level of a technology adds.
double GainOf(const Company& company, const Technology& tech) {
  const ItemSpec& product = MainProduct(company);
  const double margin = UnitMargin(company, product);
  switch (tech.effect) {
    case TechEffect::MakeSpeed:
      return tech.value / 100 / 4;
    case TechEffect::MakeCost:
      // The saving is set against the margin: with a value of 10, a making cost of 20 and a margin
      // of 40, the gain is 0.1 * 20 / 40 = 0.05.
      return tech.value / 100 * product.makeCost / margin;
    case TechEffect::SellPrice:
      return tech.value / 100 * SellingPrice(company, product) / margin;
    case TechEffect::NewProduct:
      // Even one that is out of season leads on to the next.
      return std::max(UnitMargin(company, company.play.catalog->Item(tech.items.front())) / margin - 1, 0.1);
    case TechEffect::ProductLineStaff:
    case TechEffect::MarketStaff:
      // More places for staff are worth less while many rooms are missing. With 40 staff possible,
      // 11 missing rooms give 0.02 and 10 give 0.06.
      return MissingRooms(company) > company.GetCanStaffs() / 4 ? 0.02 : 0.06;
    case TechEffect::Lines:
      return 0.12;
    default:
      return tech.level == 0 ? 0.02 : 0.004;
  }
}

void AddResearch(Investments& list, Company& company) {
  SATManage& research = *company.play.SatManage;
  for (const Technology* tech : research.GetOpenTechs(company.typeid_())) {
    // A technology with days left is already being researched.
    if (research.GetDaysLeft(tech->id)) continue;
    const auto start = [&research, tech] { return research.AddUpdata(tech->id); };
    list.push_back({&company, static_cast<double>(tech->cost), GainOf(company, *tech) * GrossProfit(company), start});
  }
}

void AddLine(Investments& list, Company& company) {
  const auto lines = std::ssize(company.industry);
  if (lines >= company.companyData.MaxLine) return;
  // Keeps the two kinds of line in balance: one sales line among three makes the next a sales
  // line, while two among four make it a production line.
  const bool isMarket = 2 * std::ranges::count_if(company.industry, &Industry::IsMarket) < lines;
  // A new line is taken to earn as much as the average one, or half of that when there are already
  // too few rooms.
  const double gain = GrossProfit(company) / static_cast<double>(lines) * (MissingRooms(company) > 0 ? 0.5 : 1);
  const auto buy = [&company, isMarket] { return isMarket ? company.BuySellLine() : company.BuyProductLine(); };
  list.push_back({&company, static_cast<double>(company.type.newLine), gain, buy});
}

// A company that has all the branches it may have sells the smallest to make way.
void AddBranches(Investments& list, Company& company) {
  BulidManage& estate = *company.play.buildManage;
  const int missing = MissingRooms(company);
  if (missing == 0) return;
  const auto roomsOf = [&](const StateData::BuildData& build) { return estate.GetHouse(build).room; };
  std::optional<StateData::BuildData> smallest;
  if (estate.GetComBuildNum(company.typeid_()) >= company.GetBuildMaxNum()) {
    smallest = std::ranges::min(estate.GetAllComBuild(company.typeid_()), {}, roomsOf);
  }

  const double gainPerRoom = 0.6 * GrossProfit(company) / company.GetCanStaffs();
  for (const StateData::BuildData& offer : estate.GetBuildData().ShowID) {
    if (offer.IsSell) continue;
    // Only the net increase counts, and no more than is missing. Swapping 10 rooms for 30 when 15
    // are missing counts as 15.
    const int rooms = std::min(roomsOf(offer) - (smallest ? roomsOf(*smallest) : 0), missing);
    const auto buy = [&estate, &company, smallest, offer] {
      // The sale comes first, because the company is at its limit until a place is free.
      if (smallest) estate.SellBuildData(*smallest);
      return estate.BuyBuildData(offer, company.typeid_());
    };
    list.push_back({&company, estate.GetValue(offer), rooms * gainPerRoom - estate.GetHouse(offer).maintenance, buy});
  }
}

void AddManagers(Investments& list, Company& company) {
  ManagerManage& managers = *company.play.managers;
  // A manager of the company's own trade is never replaced.
  if (company.HasManager() && company.manager().Company == company.typeid_()) return;
  const double profit = GrossProfit(company);
  for (const StateData::ManagerData& candidate : managers.talent()) {
    const ManagerProfile& profile = managers.GetProfile(candidate.Id);
    const bool isSpecialist = profile.skillCompany == company.typeid_();
    if (company.play.GetCharm() < profile.needCharm) continue;
    if (!isSpecialist && profile.wages > kWagesOfStranger * profit) continue;

    // The first manager brings 0.18 as a specialist or 0.1 as a stranger. Replacing a stranger
    // brings 0.08 with a specialist and nothing with another stranger.
    const double share = (company.HasManager() ? 0 : kGainOfAnyManager) + (isSpecialist ? kGainOfSpecialist : 0);
    // The id is copied, so the function does not depend on the candidate's entry in the talent
    // list.
    const auto hire = [&managers, &company, id = std::string(candidate.Id)] {
      managers.FireManager(company.manager());
      const bool isHired = managers.OfficeManager(id, company.typeid_());
      SetAutoProcurementNum(company, kManagerBatch);
      return isHired;
    };
    list.push_back({&company, static_cast<double>(profile.price), share * profit - profile.wages, hire});
  }
}

void AddDeals(Investments& list, Company& company) {
  CoomperatorManager& deals = *company.play.coompManage;
  if (std::ssize(deals.GetCoomperationByComTypeId(company.typeid_())) >= CoomperatorManager::kDealsPerCompany) return;
  const std::vector<MakeNeedItem>& recipe = MainProduct(company).recipe;
  for (const StateData::CoomperatorItem& offer : deals.offers()) {
    const DealTerms& terms = deals.GetTerms(offer.Id);
    const auto need = std::ranges::find(recipe, terms.itemId, &MakeNeedItem::Id);
    if (need == recipe.end() || deals.ISCoomperation(offer.Id) || company.play.GetCharm() < terms.needCharm) continue;

    // The discount applies to the daily spending on one material. At 100 units a day, 2 pieces
    // each and a price of 5, that is 1000, so 8% off saves 80 before maintenance.
    const double spent = Throughput(company) * need->Num * MaterialPrice(company, company.play.catalog->Item(need->Id));
    const auto sign = [&deals, &company, id = offer.Id] { return deals.StartCoomperation(company.typeid_(), id); };
    list.push_back({&company, deals.GetSignFee(offer.Id), spent * terms.discount / 100 - terms.maintenance, sign});
  }
}

void AddFounding(Investments& list, PlayerInfo& play) {
  CompanyManage& companies = *play.myPLine;
  for (const CompanyType* type : companies.FoundableTypes()) {
    if (companies.isHaveTypeCom(type->id)) continue;
    const Company& forerunner = *companies.GetComById(type->pre);
    const ItemSpec& product = play.catalog->Item(forerunner.type.firstProduct);
    // With a making speed of 2 and a margin of 10 in the forerunner, the promise is 9 * 2 * 10 =
    // 180 a day.
    const double gain = kFoundingPromise * product.makeSpeed * UnitMargin(forerunner, product);
    const auto found = [&companies, type] { return companies.Found(type->id); };
    // With no payer, Invest takes the price from the personal cash.
    list.push_back({nullptr, static_cast<double>(type->minMoney), gain, found});
  }
}

}  // namespace

std::optional<Investment> ChooseInvestment(const Desk& desk) {
  Investments list;
  AddFounding(list, desk.play);
  for (const auto& company : desk.play.myPLine->productLine) {
    AddLine(list, *company);
    if (desk.habits.research) AddResearch(list, *company);
    if (desk.habits.branches && desk.IsOpen(ConfigId::UnLock::mybuild)) AddBranches(list, *company);
    if (desk.habits.managers && desk.IsOpen(ConfigId::UnLock::peopleManage)) AddManagers(list, *company);
    if (desk.habits.deals && desk.IsOpen(ConfigId::UnLock::coomperation)) AddDeals(list, *company);
  }

  // A price of 50000 needs a gain of at least 125 a day. Anything with a price but no gain, or a
  // loss, goes too.
  std::erase_if(list, [](const Investment& item) { return item.dailyGain * kLongestPaybackDays < item.price; });
  if (list.empty()) return std::nullopt;
  // Days to earn the price plus days to win it back. At an income of 300, a price of 6000 with a
  // gain of 60 takes 20 + 100 days, and loses to 9000 with a gain of 120, which takes 30 + 75.
  const auto days = [&](const Investment& item) { return item.price / desk.income + item.price / item.dailyGain; };
  return std::ranges::min(list, {}, days);
}

bool Invest(Desk& desk, const Investment& investment) {
  const bool isRaised =
      investment.payer ? desk.RaiseFunds(*investment.payer, investment.price) : desk.RaiseCash(investment.price);
  // The purchase is tried only once the money is there, and its own refusal also gives false.
  return isRaised && investment.buy();
}

}  // namespace jiaye::Bot
