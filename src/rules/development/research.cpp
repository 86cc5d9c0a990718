/*
 * Runs the research of the companies and works out what the reached levels give them. AddUpdata
 * takes the cost and files a dated entry; RefreshTime finds the entries that are due and hands
 * each to UpdataByID, which raises the level, tells the listeners and applies the effect. Product
 * lists and percentage bonuses are derived from the levels, in the constructor and again after
 * each completion, and are not saved. Limits go straight into the company's own record instead.
 */
#include "rules/development/research.h"

#include <algorithm>
#include <cmath>

#include "core/contains.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/text.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

// Relies on the three percentage effects standing next to each other in TechEffect.
bool IsPercentage(TechEffect effect) { return effect >= TechEffect::MakeSpeed && effect <= TechEffect::SellPrice; }

// Maps MakeSpeed, MakeCost and SellPrice to 0, 1 and 2, the places in ItemBonus::percent. Other
// effects fall outside that array.
size_t PercentageIndex(TechEffect effect) {
  return static_cast<size_t>(effect) - static_cast<size_t>(TechEffect::MakeSpeed);
}

TechEffect ReadEffect(const Row& row) {
  const int code = row.Int(ConfigField::Tech::effect);
  // Codes outside the enum, such as 9 or -1, become a technology without effect instead of an
  // error.
  if (code < 0 || code > static_cast<int>(TechEffect::Lines)) return TechEffect::None;
  const auto effect = static_cast<TechEffect>(code);
  // A percentage effect without a value has nothing to add, so it counts as no effect.
  return IsPercentage(effect) && row[ConfigField::Tech::value] == kNoValue ? TechEffect::None : effect;
}

// Each entry is an id and the level it must have reached: "7|2" asks for technology 7 at level 2.
// Blank entries are skipped, and anything else that is not a pair stops the load.
std::vector<Technology::Prerequisite> ReadPrerequisites(const Row& row) {
  std::vector<Technology::Prerequisite> prerequisites;
  for (const std::string& entry : row.List(ConfigField::Tech::pre)) {
    if (entry.empty() || entry == kNoValue) continue;
    const std::vector<std::string> pair = Split(entry, '|');
    if (pair.size() != 2) Fail("Tech, row {}, column pre: \"{}\" is not a technology and a level", row.Key(), entry);
    prerequisites.push_back({pair[0], MyConvert::StringToInt(pair[1], "Tech, column pre")});
  }
  return prerequisites;
}

// Only the level comes from the caller; the rest is read from the table on each start, so a
// changed table also applies to an existing save.
Technology ReadTechnology(const Row& row, int level) {
  namespace Column = ConfigField::Tech;
  return {.id = row.Key(),
          .name = row[Column::name],
          .icon = row[Column::icon],
          .desc = FillIn(row[Column::desc], {General(row.Float(Column::value))}),
          .company = row[Column::company],
          .effect = ReadEffect(row),
          .items = row.List(Column::product),
          .value = row.Float(Column::value),
          .max = row.Int(Column::max),
          .cost = row.Int(Column::cost),
          .time = row.Int(Column::time),
          .pre = ReadPrerequisites(row),
          .level = level};
}

// Time is the full length in days and stays fixed while the start date ages. A research of 5 days
// that began 2 days ago has 3 left.
float DaysLeft(const StateData::UpdateSATDate& research, Date today) {
  return research.Time - static_cast<float>(DaysSince(*research.StratTime, today));
}

// The limits are saved with the company, so each level raises them once and they are never worked out again.
void RaiseLimit(StateData::CompanyData& company, const Technology& tech) {
  const int step = Trunc(tech.value);
  switch (tech.effect) {
    case TechEffect::Capacity:
      // Capacity grows by a percentage of its present size, so levels compound: at a step of 10,
      // 100 becomes 110 and then 121. The other limits grow by a fixed number.
      company.MaxCapacity += company.MaxCapacity * static_cast<float>(step) / 100;
      break;
    case TechEffect::ProductLineStaff:
      AddTo(company.MaxStaffsForProductLine, step);
      break;
    case TechEffect::MarketStaff:
      AddTo(company.MaxStaffsForMarket, step);
      break;
    case TechEffect::Lines:
      AddTo(company.MaxLine, step);
      break;
    // New products and percentages are not limits; JudgeOpen and SumBonuses derive them from the
    // level.
    default:
      break;
  }
}

}  // namespace

SATManage::SATManage(PlayerInfo& play) : SATManage(play, {}) {}

SATManage::SATManage(PlayerInfo& play, StateData::SATData data) : play_(play) {
  // Each company type needs its list before JudgeOpen runs, as AddProductIds fails on a type
  // without one.
  for (const Row& company : XmlData(ConfigName::company)) {
    products_.Set(company.Key(), {});
    for (const std::string& id : company.List(ConfigField::Company::product)) AddProductIds(company.Key(), id);
  }

  const XmlData table(ConfigName::Tech);
  for (const auto& [id, level] : data.Data) {
    // Refuses a negative level and an id that the save lists twice.
    if (level < 0 || techs_.Find(id)) Fail("the level of technology {} makes no sense", id.c_str());
    techs_.Set(id, ReadTechnology(table[id], level));
  }
  InitByConfig(table);

  for (StateData::UpdateSATDate& research : data.Update) {
    const Technology& tech = GetDataById(research.Id);
    // GetDaysLeft searches the entries accepted so far, so it has a value only if this technology
    // came up before. The finite test rejects a length that could never count down properly. Both
    // need the game date, which must be set before this object is built.
    if (!std::isfinite(DaysLeft(research, play_.GameTime())) || GetDaysLeft(tech.id)) {
      Fail("the research of technology {} makes no sense", tech.id);
    }
    update_.push_back(std::move(research));
  }
  JudgeOpen();
  SumBonuses();
}

// A technology that the save does not know yet starts at level 0, after those that it does.
void SATManage::InitByConfig(const XmlData& table) {
  for (const Row& row : table) {
    if (!techs_.Find(row.Key())) techs_.Set(row.Key(), ReadTechnology(row, 0));
  }
}

bool SATManage::AddUpdata(std::string_view id) {
  const Technology& tech = GetDataById(id);
  Company* company = play_.myPLine->GetComById(tech.company);
  // Without a company of this type there is no one to pay or to benefit.
  if (!company || tech.IsAtMax() || !FrontIsSatisfy(tech)) return false;
  if (company->GetAllMoney() < tech.cost) return play_.shell.Refuse("公司资金不足，无法升级或开启");
  // One technology has at most one entry under way. The test stands before the payment, so a
  // second request costs nothing.
  if (GetUpdateSATDate(id)) return false;

  company->UseMoney(tech.cost);
  update_.push_back({id, ToolExent::toSaveTime(play_.GameTime()), static_cast<float>(tech.time)});
  return true;
}

void SATManage::RefreshTime(Date now) {
  // Goes through a copy, because UpdataByID erases from update_. The copy also keeps the id that
  // is passed by reference alive during the erasing.
  for (const StateData::UpdateSATDate& research : std::vector(update_)) {
    // The current day counts as worked, so 1 day left means done tonight. A research of 3 days
    // begun on day 10 is completed when day 12 ends.
    if (DaysLeft(research, now) <= 1) UpdataByID(research.Id);
  }
}

void SATManage::UpdataByID(const std::string& id) {
  std::erase_if(update_, [&](const auto& research) { return research.Id == id; });
  // The id is known to exist: both the constructor and AddUpdata look it up before they file an
  // entry.
  Technology& tech = *techs_.Find(id);
  AddTo(tech.level, 1);
  // Listeners run at this point with the new level in place, but with the limits, product lists
  // and bonuses still as before.
  JudgeIsCompleteSat.Raise(tech.company);
  if (Company* company = play_.myPLine->GetComById(tech.company)) RaiseLimit(company->companyData, tech);
  JudgeOpen();
  SumBonuses();
  // Counted last, so that whoever sees a new number and looks a bonus up again finds the new sums.
  ++levelsCompleted_;
}

// Goes through all technologies each time; products already listed are skipped by AddProductIds.
// Only the first item of a technology is opened, so a NewProduct row has to name one.
void SATManage::JudgeOpen() {
  for (const auto& [id, tech] : techs_) {
    if (tech.effect == TechEffect::NewProduct && tech.level > 0) AddProductIds(tech.company, tech.items.front());
  }
}

void SATManage::AddProductIds(std::string_view comTypeId, std::string_view productId) {
  ProductList* list = products_.Find(comTypeId);
  if (!list) Fail("there is no company type \"{}\" to make item {}", comTypeId, productId);
  // Returns true only if the id is new to the list. Items that have a recipe are counted in the
  // same step, which keeps madeCount in line with ids.
  const auto add = [&](std::string_view id) {
    if (id == kNoValue || ListIsHave(list->ids, id)) return false;
    list->ids.emplace_back(id);
    if (itemConfig_[id][ConfigField::item::makeneed] != kNoValue) ++list->madeCount;
    return true;
  };
  if (!add(productId)) return;
  // An ingredient is written as its id, then '|' and more, and only the id matters here.
  // Ingredients of ingredients are not followed.
  for (const std::string& need : itemConfig_[productId].List(ConfigField::item::makeneed)) add(Split(need, '|')[0]);
}

bool SATManage::ListIsHave(const std::vector<std::string>& list, std::string_view id) {
  return std::ranges::find(list, id) != list.end();
}

// The lines keep what they have asked for until a level is completed, and the screens ask in every frame.
void SATManage::SumBonuses() {
  // Starts from nothing, as adding to the old sums would count earlier levels twice.
  bonusesByItem_ = {};
  for (const auto& [id, tech] : techs_) {
    if (!IsPercentage(tech.effect) || tech.level == 0) continue;
    for (const std::string& item : tech.items) {
      std::vector<ItemBonus>* bonuses = bonusesByItem_.Find(item);
      if (!bonuses) bonuses = &bonusesByItem_.Set(item, {});
      auto bonus = std::ranges::find(*bonuses, tech.company, &ItemBonus::company);
      // Inserting may move the elements, so the iterator is replaced by the one that insert
      // returns.
      if (bonus == bonuses->end()) bonus = bonuses->insert(bonus, {tech.company});
      // Bonuses grow in a straight line with the level and add up across technologies: 5 percent
      // at level 3 and another 2 percent at level 1 make 17.
      bonus->percent[PercentageIndex(tech.effect)] += tech.value * static_cast<float>(tech.level);
    }
  }
}

float SATManage::GetAdditionByType(std::string_view id, TechEffect type, std::string_view comtype) const {
  const std::vector<ItemBonus>* bonuses = bonusesByItem_.Find(id);
  if (!bonuses) return 0;
  const auto bonus = std::ranges::find(*bonuses, comtype, &ItemBonus::company);
  // Asking for an effect that is not a percentage makes at() throw, though only if the item has a
  // bonus for this company type.
  return bonus == bonuses->end() ? 0 : bonus->percent.at(PercentageIndex(type));
}

const SATManage::ProductList& SATManage::ProductsOf(std::string_view comTypeId) const {
  if (const ProductList* list = products_.Find(comTypeId)) return *list;
  Fail("there is no company type \"{}\"", comTypeId);
}

const std::vector<std::string>& SATManage::products(std::string_view comTypeId) const {
  return ProductsOf(comTypeId).ids;
}

int SATManage::GetUnluckItemNum(std::string_view comTypeId) const { return ProductsOf(comTypeId).madeCount; }

float SATManage::JudgeMaxLvByComId(std::string_view comTypeId) const {
  float all = 0;
  float completed = 0;
  for (const Technology* tech : GetAllSATData()) {
    if (tech->company != comTypeId) continue;
    ++all;
    if (tech->IsAtMax()) ++completed;
  }
  // With 3 of 4 technologies at their highest level this is 0.75. A type without technologies
  // gives 0 instead of a division by zero.
  return all == 0 ? 0 : completed / all;
}

SATManage::TechList SATManage::GetAllSATData() const {
  TechList list;
  // The pointers stay good because techs_ gets no new entries after the constructor; completions
  // only change levels in place.
  for (const auto& [id, tech] : techs_) list.push_back(&tech);
  return list;
}

const Technology& SATManage::GetDataById(std::string_view id) const {
  if (const Technology* tech = techs_.Find(id)) return *tech;
  Fail("there is no technology \"{}\"", id);
}

// True for a technology without prerequisites. One that names an unknown technology fails in
// GetDataById.
bool SATManage::FrontIsSatisfy(const Technology& tech) const {
  return std::ranges::all_of(tech.pre,
                             [&](const auto& needed) { return GetDataById(needed.id).level >= needed.level; });
}

const StateData::UpdateSATDate* SATManage::GetUpdateSATDate(std::string_view id) const {
  const auto research =
      std::ranges::find_if(update_, [id](const StateData::UpdateSATDate& research) { return research.Id == id; });
  // Points into update_, so it must not be kept across a call that starts or completes research.
  return research == update_.end() ? nullptr : &*research;
}

std::optional<int> SATManage::GetDaysLeft(std::string_view id) const {
  const StateData::UpdateSATDate* research = GetUpdateSATDate(id);
  if (!research) return std::nullopt;
  // Part days are dropped, so 2.5 becomes 2. A result of 0 still means under way, so test whether
  // there is a value, not the number.
  return Trunc(DaysLeft(*research, play_.GameTime()));
}

SATManage::TechList SATManage::GetOpenTechs(std::string_view comTypeId) const {
  return ReachableTechs(comTypeId, false);
}

SATManage::TechList SATManage::GetCompletedTechs(std::string_view comTypeId) const {
  return ReachableTechs(comTypeId, true);
}

SATManage::TechList SATManage::ReachableTechs(std::string_view comTypeId, bool isAtMax) const {
  TechList list = GetAllSATData();
  std::erase_if(list, [&](const Technology* tech) {
    return tech->company != comTypeId || tech->IsAtMax() != isAtMax || !FrontIsSatisfy(*tech);
  });
  return list;
}

SATManage::TechList SATManage::GetNextTech(const TechList& shown) const {
  TechList waiting;
  for (const Technology* awaited : shown) {
    // If A is at level 1 and B asks for level 3 of A, then B waits for A. B's other prerequisites
    // play no part.
    const auto isUnmet = [&](const auto& needed) { return needed.id == awaited->id && needed.level > awaited->level; };
    for (const auto& [id, tech] : techs_) {
      // A technology that waits for several of those shown is listed once.
      if (std::ranges::any_of(tech.pre, isUnmet) && !Contains(waiting, &tech)) waiting.push_back(&tech);
    }
  }
  return waiting;
}

StateData::SATData SATManage::Save() const {
  StateData::SATData data{.Update = update_};
  // Level 0 is written too, and the order of techs_ is kept, so loading restores the same order.
  for (const auto& [id, tech] : techs_) data.Data.push_back({id, tech.level});
  return data;
}

}  // namespace jiaye
