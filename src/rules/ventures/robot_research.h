#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "rules/ventures/technology.h"

namespace jiaye {

class PlayerInfo;

// The robot technologies, researched one level at a time. Bringing all five to the last level wins the game.
class RobotResearch {
 public:
  // The technologies of a new game, each at its first level.
  static std::vector<StateData::HospitalSkill> InitRobotSkill();

  RobotResearch(PlayerInfo& play, StateData::RobotRaceData& data);

  const std::vector<StateData::HospitalSkill>& Skills() const { return data_.Skill; }
  const TechnologySpec& Describe(std::string_view id) const { return list_.Describe(id); }
  bool IsAtLastLevel(std::string_view id) const;
  // The research under way, if any.
  const Nullable<StateData::UpdateSATDate>& GetNowUpdata() const { return data_.Updata; }

  // Nothing unless this is the technology being researched.
  std::optional<int> DaysLeft(std::string_view id) const;

  int GetSATLvSum() const;
  bool IsTargetReached() const;

  // Pays for the next level and starts on it today.
  bool AddUpdata(std::string_view id);

  // Completes the research if it is due.
  void RefeshUpDataTeach();

  // A research is complete. Carries the sum of all levels.
  Event<int> OnJudgeRobotSAT;

 private:
  PlayerInfo& play_;
  StateData::RobotRaceData& data_;
  TechnologyList list_;
};

}  // namespace jiaye
