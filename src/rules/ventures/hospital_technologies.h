#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rules/ventures/technology.h"

namespace jiaye {

class HospitalBills;
class PlayerInfo;

// The three sets of newspapers that follow the father's death, by how far his son took medicine.
enum class Obituary { Breakthrough, Progress, Standstill };

// The upgrades of the hospital. Each level helps the father and raises one of the fees. Several may run at once.
class HospitalTechnologies {
 public:
  static constexpr std::string_view kWard = "101";
  static constexpr std::string_view kSurgery = "102";
  static constexpr std::string_view kMedicine = "103";
  static constexpr std::string_view kPillMaking = "104";

  static std::vector<StateData::HospitalSkill> FirstLevels();

  HospitalTechnologies(PlayerInfo& play, StateData::HospitalData& data, const HospitalBills& bills);

  // All but pill making, which is never on offer.
  std::vector<StateData::HospitalSkill> Offered() const;

  // The description has the effect of one level filled in.
  const TechnologySpec& Describe(std::string_view id) const { return list_.Describe(id); }
  const StateData::HospitalSkill& GetDataById(std::string_view id) const { return list_.Skill(id); }
  int CharmNeeded(std::string_view id) const;

  // The upgrade under way, or null.
  const StateData::UpdateSATDate* GetUpdateSATDate(std::string_view id) const;

  // Nothing while the technology is not being upgraded.
  std::optional<int> DaysLeft(std::string_view id) const;

  // Pays for the next level and starts on it today.
  bool AddUpdata(std::string_view id);

  Obituary ChooseObituary() const;

 private:
  friend class HospitalManage;

  void RefreshTime();
  void UpdataByID(std::string_view id);
  void TryToMakePill();
  void CaculMakeRatio();

  PlayerInfo& play_;
  StateData::HospitalData& data_;
  const HospitalBills& bills_;
  TechnologyList list_;
  int charmStep_;
  int makeMedratio_ = 0;  // The chance of making a pill, in percent.
};

}  // namespace jiaye
