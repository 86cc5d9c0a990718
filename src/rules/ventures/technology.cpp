/*
 * Joins a table of technologies, which the list owns, with the records of level and price, which
 * belong to the caller and are changed in place. The constructor matches the two by id and throws
 * if they disagree. An upgrade is not kept here: BeginUpgrade returns one for the caller to store,
 * and once UpgradeDaysLeft has run down, the caller passes its id to LevelUp. That raises the
 * level and sets the price of the next.
 */
#include "rules/ventures/technology.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/contains.h"
#include "core/faults.h"
#include "core/numbers.h"
#include "rules/economy/money.h"

namespace jiaye {

using StateData::HospitalSkill;
using StateData::UpdateSATDate;

namespace {

// Far beyond what can be paid for, and small enough that no sum of levels overflows.
constexpr int kHighestLevel = 1'000'000;

}  // namespace

std::vector<HospitalSkill> TechnologyList::FirstLevels(const std::vector<TechnologySpec>& table) {
  std::vector<HospitalSkill> skills;
  skills.reserve(table.size());
  for (const TechnologySpec& technology : table) {
    // Money is the price of the next level, not a sum already spent, so a technology at level 0
    // starts with the price from its table.
    skills.push_back({technology.id, 0, static_cast<float>(technology.price)});
  }
  return skills;
}

TechnologyList::TechnologyList(std::vector<TechnologySpec> table, std::vector<HospitalSkill>& skills)
    : table_(std::move(table)), skills_(skills) {
  // Together with the lookup of each id below, equal sizes leave no room for a stray or doubled
  // record, provided that the ids in the table differ.
  if (skills_.size() != table_.size()) Fail("{} technologies are recorded, not {}", skills_.size(), table_.size());
  for (const TechnologySpec& technology : table_) {
    const HospitalSkill& skill = Skill(technology.id);
    if (skill.Lv < 0 || skill.Lv > kHighestLevel || skill.Money < 0 || !IsBalance(skill.Money)) {
      Fail("technology {} has an impossible level or price", technology.id);
    }
  }
}

bool TechnologyList::Has(std::string_view id) const { return Contains(table_, id, &TechnologySpec::id); }

const TechnologySpec& TechnologyList::Describe(std::string_view id) const {
  const auto found = std::ranges::find(table_, id, &TechnologySpec::id);
  if (found == table_.end()) Fail("there is no technology {}", id);
  return *found;
}

const HospitalSkill& TechnologyList::Skill(std::string_view id) const {
  const auto found = std::ranges::find(skills_, Text(id), &HospitalSkill::Id);
  if (found == skills_.end()) Fail("technology {} has no record", id);
  return *found;
}

HospitalSkill& TechnologyList::Skill(std::string_view id) {
  // The cast only removes the const that as_const added, since skills_ refers to a vector that may
  // be changed.
  return const_cast<HospitalSkill&>(std::as_const(*this).Skill(id));
}

UpdateSATDate TechnologyList::BeginUpgrade(std::string_view id, Date today) const {
  return {id, ToolExent::toSaveTime(today), static_cast<float>(Describe(id).days)};
}

void TechnologyList::CheckUpgrade(const UpdateSATDate& upgrade) const {
  // Describe also serves as the check here, because it throws when the upgrade names an unknown
  // technology.
  const std::string& id = Describe(upgrade.Id).id;
  CheckDate(upgrade.StratTime);
  if (!IsAmount(upgrade.Time)) Fail("the upgrade of technology {} has an impossible length", id);
}

void TechnologyList::LevelUp(std::string_view id) {
  HospitalSkill& skill = Skill(id);
  ++skill.Lv;
  // A price of 1000 that grows by 20 percent gives a product of 20000 and rises by 200. At 1200
  // the product is 24000, or 2.4 hundreds, and the rise is again 200. A price of 200 gives only
  // 0.4 hundreds and stays as it is. The sum is capped at kMaxBalance.
  const float rise = PriceRise(skill.Money * static_cast<float>(Describe(id).grow));
  skill.Money = std::min(skill.Money + rise, static_cast<float>(kMaxBalance));
}

int SumOfLevels(const std::vector<HospitalSkill>& skills) {
  int sum = 0;
  for (const HospitalSkill& skill : skills) sum += skill.Lv;
  return sum;
}

int UpgradeDaysLeft(const UpdateSATDate& upgrade, Date today) {
  // An upgrade of 5 days that began 3 days ago has 2 left. After 7 days the result is -2, so one
  // that was not collected on its day still counts as due.
  return Trunc(upgrade.Time - static_cast<float>(DaysSince(*upgrade.StratTime, today)));
}

// Halves go to the even neighbour.
float PriceRise(float priceTimesGrow) { return std::nearbyint(priceTimesGrow * 0.01f * 0.01f) * 100; }

}  // namespace jiaye
