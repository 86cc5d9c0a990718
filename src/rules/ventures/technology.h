#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "data/records/ventures.h"

// What the hospital's technologies and the robot's have in common: levels bought one at a time, at a rising price.
namespace jiaye {

// A technology as its table describes it.
struct TechnologySpec {
  std::string id;
  std::string name;
  std::string desc;
  int price = 0;  // Of the first level.
  int grow = 0;   // What each level adds to the price, in percent.
  int days = 0;   // How long each level takes.

  std::string icon;  // The robot's only.
  int value = 0;     // The hospital's only: the effect of one level.
  int medpct = 0;    // The hospital's only: the weight in the chance of making a pill.
};

// The technologies of one table, joined with the levels that a game has reached in them.
class TechnologyList {
 public:
  // The records of a new game.
  static std::vector<StateData::HospitalSkill> FirstLevels(const std::vector<TechnologySpec>& table);

  // Throws unless there is exactly one sound record for each technology.
  TechnologyList(std::vector<TechnologySpec> table, std::vector<StateData::HospitalSkill>& skills);

  const std::vector<TechnologySpec>& table() const { return table_; }
  bool Has(std::string_view id) const;

  // These throw for an unknown id.
  const TechnologySpec& Describe(std::string_view id) const;
  const StateData::HospitalSkill& Skill(std::string_view id) const;
  StateData::HospitalSkill& Skill(std::string_view id);

  StateData::UpdateSATDate BeginUpgrade(std::string_view id, Date today) const;
  void CheckUpgrade(const StateData::UpdateSATDate& upgrade) const;
  void LevelUp(std::string_view id);

 private:
  std::vector<TechnologySpec> table_;
  std::vector<StateData::HospitalSkill>& skills_;
};

int SumOfLevels(const std::vector<StateData::HospitalSkill>& skills);

// An upgrade is due once this is 0 or less.
int UpgradeDaysLeft(const StateData::UpdateSATDate& upgrade, Date today);

// The rise of a price, from the product of that price and its growth in percent. Prices rise by whole hundreds.
float PriceRise(float priceTimesGrow);

}  // namespace jiaye
