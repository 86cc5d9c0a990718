// Goods, company types and their research.

#include <algorithm>

#include <fmt/core.h>

#include "check/topics.h"
#include "core/contains.h"
#include "core/text.h"

namespace jiaye {
namespace {

using namespace Forms;
namespace ItemField = ConfigField::item;
namespace CompanyField = ConfigField::Company;
namespace TechField = ConfigField::Tech;

// The licence cards know these types by number.
constexpr int kCompanyTypes = 8;
constexpr std::string_view kFirstCompany = "1";
constexpr int kLeastProducts = 4;
constexpr int kTutorialPurchase = 100;

// The tax card takes this many points off the fee, and a fee below 0 would pay out.
constexpr int kTaxCardRelief = 10;

enum Effect { kSpeed = 1, kCost, kPrice, kUnlock, kCapacity, kMakers, kSellers, kLines };
constexpr int kBuyingSkill = 1;

void CheckItemForms(Inspection& in) {
  using namespace ItemField;
  const Form percent = Whole(-99);
  in.Columns(ConfigName::Item, {{name, Text()},
                                {icon, in.Icon({"ItemIcon", "item_"})},
                                {byprice, Either(kNone, RangeOf(Whole(1)))},
                                {sellprice, RangeOf(Whole(1))},
                                {sellSpeed, Whole(1)},
                                {makeneed, Either(kNone, ListOf(Tuple({RowOf(ConfigName::Item), Whole(1)})))},
                                {makespeed, Real(0)},
                                {makeCost, Whole(0)},
                                {sellPriceForPeriod, Either("", ListOf(Tuple({Whole(1, 12), percent, percent})))}});
}

void CheckTypeForms(Inspection& in) {
  using namespace CompanyField;
  in.NumberedRows(ConfigName::company, kCompanyTypes);
  in.Columns(ConfigName::company, {{id, in.Icon({"ComIcon", "com_"})},
                                   {name, Text()},
                                   {pre, Either(kNone, RowOf(ConfigName::company))},
                                   {product, ListOf(RowOf(ConfigName::Item))},
                                   {material, ListOf(RowOf(ConfigName::Item))},
                                   {wagesratio, Real(1)},
                                   {effectForAddOneStaff, Real(0.01)},
                                   {maxLine, Whole(2)}});
  for (const auto column :
       {minmoney, freemoney, makenum, sellNum, makewages, sellwages, fee, freeroom, maxhouse, newline, lineMaintenance,
        costForShutLine, maxCapacity, maxStaffsForProductLine, maxStaffsForMarket}) {
    in.Columns(ConfigName::company, {{column, Whole(1)}});
  }
}

void CheckTechForms(Inspection& in) {
  using namespace TechField;
  in.Columns(ConfigName::Tech, {{name, Text()},
                                {icon, in.Icon(kTechIcons)},
                                {company, RowOf(ConfigName::company)},
                                {effect, Whole(kSpeed, kLines)},
                                {product, Either(kNone, ListOf(RowOf(ConfigName::Item)))},
                                {value, Whole(1)},
                                {max, Whole(1)},
                                {cost, Whole(1)},
                                {time, Whole(1)},
                                {pre, Either(kNone, ListOf(Tuple({RowOf(ConfigName::Tech), Whole(1)})))}});
}

// What the type makes from the start, and then what its research unlocks.
std::vector<std::string> ProductsOf(const Row& company) {
  std::vector<std::string> products = company.List(CompanyField::product);
  for (const Row& tech : XmlData(ConfigName::Tech)) {
    if (tech[TechField::company] != company.Key() || tech.Int(TechField::effect) != kUnlock) continue;
    if (XmlData(ConfigName::Item).Find(tech[TechField::product])) products.push_back(tech[TechField::product]);
  }
  return products;
}

// The percent that research gives an item once every level is done.
double FullBonus(const Row& item, Effect effect) {
  double percent = 0;
  for (const Row& tech : XmlData(ConfigName::Tech)) {
    if (tech.Int(TechField::effect) != effect || !Contains(tech.List(TechField::product), item.Key())) continue;
    percent += tech.Float(TechField::value) * tech.Float(TechField::max);
  }
  return percent;
}

// The percent that the best buyer and every deal for the material take off together.
double FullDiscount(const Row& material) {
  double percent = 0;
  for (const Row& manager : XmlData(ConfigName::Manager)) {
    const std::string& skill = manager[ConfigField::Manager::passive];
    if (XmlData(ConfigName::Skill)[skill].Int(ConfigField::Skill::type) != kBuyingSkill) continue;
    percent = std::max<double>(percent, manager.IntRange(ConfigField::Manager::value).to);
  }
  for (const Row& deal : XmlData(ConfigName::Stocktech)) {
    if (deal[ConfigField::Stocktech::itemid] == material.Key()) percent += deal.Int(ConfigField::Stocktech::value);
  }
  return percent;
}

double BestSeason(const Row& item) {
  double percent = 0;
  for (const std::string& season : item.List(ItemField::sellPriceForPeriod)) {
    if (!season.empty()) percent = std::max(percent, std::stod(Split(season, '|').back()));
  }
  return percent;
}

double DearestPrice(const Row& material) { return material.FloatList(ItemField::byprice).back(); }

// A sales line can sell materials too, which must never be a business.
void CheckMaterial(Inspection& in, const Row& item) {
  using namespace ItemField;
  if (item[makeneed] != kNone) return in.Report(ConfigName::Item, item, makeneed, "a material has no recipe");
  if (item[byprice] == kNone) return in.Report(ConfigName::Item, item, byprice, "a material needs a buying price");
  const double paid = item.IntRange(byprice).from * (1 - FullDiscount(item) / 100);
  const double got = item.IntRange(sellprice).to * (1 + FullBonus(item, kPrice) / 100) * (1 + BestSeason(item) / 100);
  if (got >= paid) {
    in.Report(ConfigName::Item, item, sellprice,
              fmt::format("can be bought for {:.1f} and sold for {:.1f}", paid, got));
  }
}

void CheckProduct(Inspection& in, const Row& item, const Row& company) {
  using namespace ItemField;
  const auto report = [&](auto column, auto problem) { in.Report(ConfigName::Item, item, column, problem); };
  if (item[makeneed] == kNone) return report(makeneed, "a product needs a recipe");
  if (item[byprice] != kNone) report(byprice, "a product cannot be bought");
  if (item.Float(makespeed) <= 0) report(makespeed, "is never made");
  if (FullBonus(item, kCost) >= 100) report(makeCost, "research takes the whole cost away");

  double cost = item.Int(makeCost);
  for (const auto& [material, count] : ReadAmounts(item[makeneed])) {
    if (!Contains(company.List(CompanyField::material), material)) {
      report(makeneed, fmt::format("company {} cannot buy {}", company.Key(), material));
    }
    cost += count * DearestPrice(XmlData(ConfigName::Item)[material]);
  }
  if (item.IntRange(sellprice).from <= cost) report(sellprice, "does not cover the recipe and the cost of making it");
}

// A warehouse entry stays bound to the first company that stored it.
void CheckOwners(Inspection& in) {
  std::map<std::string, int> owners;
  for (const Row& company : XmlData(ConfigName::company)) {
    for (const std::string& item : company.List(CompanyField::material)) ++owners[item];
    for (const std::string& item : ProductsOf(company)) ++owners[item];
  }
  for (const Row& item : XmlData(ConfigName::Item)) {
    const int count = owners[item.Key()];
    if (count != 1) in.Report(ConfigName::Item, item, "id", fmt::format("belongs to {} company types, not one", count));
  }
}

void CheckType(Inspection& in, const Row& company) {
  using namespace CompanyField;
  const auto report = [&](auto column, auto problem) { in.Report(ConfigName::company, company, column, problem); };
  if (company.Int(makenum) > company.Int(maxStaffsForProductLine)) report(makenum, "is more than a line holds");
  if (company.Int(sellNum) > company.Int(maxStaffsForMarket)) report(sellNum, "is more than a line holds");
  if (company.Int(freeroom) - company.Int(makenum) < company.Int(sellNum)) report(freeroom, "cannot house the crews");
  if (std::ssize(ProductsOf(company)) < kLeastProducts) report(product, "has too few products, research included");

  // A ladder on which every rung is dearer than the last can have no loop.
  if (company[pre] != kNone && XmlData(ConfigName::company)[company[pre]].Int(minmoney) >= company.Int(minmoney)) {
    report(pre, "has to be a cheaper company");
  }
  const XmlData items(ConfigName::Item);
  for (const std::string& item : company.List(material)) CheckMaterial(in, items[item]);
  for (const std::string& item : ProductsOf(company)) CheckProduct(in, items[item], company);
}

// The tutorial has the player buy the first material of the first product, and nothing else.
void CheckTutorial(Inspection& in) {
  using namespace CompanyField;
  const XmlData items(ConfigName::Item);
  const Row& company = XmlData(ConfigName::company)[kFirstCompany];
  const auto report = [&](auto column, auto problem) { in.Report(ConfigName::company, company, column, problem); };
  const std::vector<Amount> recipe = ReadAmounts(items[company.List(product).front()][ItemField::makeneed]);
  if (recipe.size() != 1 || recipe[0].count > kTutorialPurchase) {
    return report(product, "cannot be made from the tutorial's purchase alone");
  }
  if (company.Int(maxCapacity) <= kTutorialPurchase) report(maxCapacity, "is filled by the tutorial's purchase");
  if (company.Int(freemoney) <= kTutorialPurchase * DearestPrice(items[recipe[0].id])) {
    report(freemoney, "does not cover the tutorial's purchase");
  }
}

void CheckTech(Inspection& in, const Row& tech) {
  using namespace TechField;
  const auto report = [&](auto column, auto problem) { in.Report(ConfigName::Tech, tech, column, problem); };
  const bool unlocks = tech.Int(effect) == kUnlock;
  in.Apply(ConfigName::Tech, tech, desc, Text(unlocks ? 0 : 1));
  if (unlocks) in.Apply(ConfigName::Tech, tech, product, RowOf(ConfigName::Item));
  if (tech.Int(effect) < kUnlock) {
    const std::vector<std::string> own = ProductsOf(XmlData(ConfigName::company)[tech[company]]);
    for (const std::string& item : tech.List(product)) {
      if (!Contains(own, item)) report(product, fmt::format("its company does not make {}", item));
    }
  }
  for (const auto& [needed, level] : ReadAmounts(tech[pre])) {
    const Row& other = XmlData(ConfigName::Tech)[needed];
    if (other[company] != tech[company]) report(pre, fmt::format("{} belongs to another company", needed));
    if (other.Int(max) < level) report(pre, fmt::format("{} never reaches level {}", needed, level));
  }
}

void CheckTechTrees(Inspection& in) {
  const XmlData techs(ConfigName::Tech);
  std::set<std::string> reached;
  const auto isReached = [&](const Amount& needed) { return reached.contains(needed.id); };
  for (bool grew = true; grew;) {
    grew = false;
    for (const Row& tech : techs) {
      if (std::ranges::all_of(ReadAmounts(tech[TechField::pre]), isReached)) grew |= reached.insert(tech.Key()).second;
    }
  }
  std::map<std::string, std::set<int>> effects;
  for (const Row& tech : techs) {
    if (!reached.contains(tech.Key())) in.Report(ConfigName::Tech, tech, TechField::pre, "waits on a loop");
    effects[tech[TechField::company]].insert(tech.Int(TechField::effect));
  }
  for (const Row& company : XmlData(ConfigName::company)) {
    if (std::ssize(effects[company.Key()]) == kLines) continue;
    in.Report(ConfigName::Tech, fmt::format("company {} does not use all the effects", company.Key()));
  }
}

}  // namespace

void CheckCompanyForms(Inspection& in) {
  using namespace ConfigField::DefaultValue;
  CheckItemForms(in);
  CheckTypeForms(in);
  CheckTechForms(in);
  in.Settings({{startMoney, Whole(0)},
               {real_time, Whole(10, 15)},
               {to_company, Whole(0, 99)},
               {to_person, Whole(kTaxCardRelief, 99)},
               {IndustryLabel, ListOf(Text(), 2)}});
}

void CheckCompanySense(Inspection& in) {
  CheckOwners(in);
  for (const Row& company : XmlData(ConfigName::company)) CheckType(in, company);
  CheckTutorial(in);
  for (const Row& tech : XmlData(ConfigName::Tech)) CheckTech(in, tech);
  CheckTechTrees(in);
}

}  // namespace jiaye
