#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ventures/robot_research.h"
#include "rules/ventures/robots.h"

namespace jiaye {

class PlayerInfo;

// The numbers are those of the saves.
enum class RaceStep { Registration, RaceDay, Results };

// The robot race, which comes round every few days, and the research that improves the player's robot.
// A place on the podium brings a prize and, until the next race opens, faster sales for the company that entered.
class RobotManager {
 public:
  explicit RobotManager(PlayerInfo& play);
  RobotManager(PlayerInfo& play, StateData::RobotRaceData data);

  const StateData::RobotRaceData& SaveData() const { return data_; }
  const StateData::RobotRaceData& RaceData() const { return data_; }

  RobotResearch& research() { return research_; }
  const RobotResearch& research() const { return research_; }

  // The game is won.
  bool gameisOver() const { return research_.IsTargetReached(); }

  RaceStep nowSkip() const { return static_cast<RaceStep>(data_.NowSkip); }
  int applyMoney() const { return applyMoney_; }
  Date ResultsDate() const;
  Date NextPhaseDate() const;

  const Robots::Robot& GetplayerData() const { return Robots::PlayerIn(data_.NpcRobot); }
  Robots::Robot& GetplayerData() { return Robots::PlayerIn(data_.NpcRobot); }

  // Gives a robot the grade that it would race with today.
  void CaculeRobotGraid(Robots::Robot& robot) const;

  // Who came first (0), second or third in the last race. Null before the first results.
  const Robots::Robot* OnPodium(int place) const;

  bool HasEntered() const { return !data_.Comid.empty(); }

  // The name of the company that has entered, which ends in "公司". Empty when none has.
  std::string EntrantName() const;

  // The player's place, from 0, while the results stand and only if it is on the podium.
  std::optional<int> WinningPlace() const;

  // The bonus to the speed of sales, in percent, that the race gives a company type.
  int GetAddition(std::string_view com) const;

  // The player's choice of a company. On race day it leads through an advert, whose reward is ApplyRace.
  bool Enter(std::string_view comid);
  bool ApplyRace(std::string_view comid);

  // Marks results as seen, so that they are unveiled only once. There is nothing to mark before they are out.
  void Reveal(std::string_view robotId);
  void RevealAll();
  bool HasUnseenResults() const;

  void Accounts();

 private:
  struct Winnings {
    int salesBonus = 0;
    std::vector<std::string> gifts;  // One is drawn. An empty id is a blank.
  };

  static StateData::RobotRaceData NewRecord(Date today);
  static void InitNPCRobot(StateData::RobotRaceData& data, Date today);

  bool MayEnter(std::string_view comid) const;
  int DaysIntoPhase() const;
  // Every rival whose time has come gains a point.
  void NPCRobotLevelUp();
  void BeginStep(RaceStep step);
  void OpenPhase();
  void PublishResults();
  void CaCuleAllRobotGraid();
  void GetResult();
  // Draws the prize of a place, which may be none.
  void GetRandomGift(int place);
  void AddPlayerData();

  PlayerInfo& play_;
  StateData::RobotRaceData data_;
  RobotResearch research_;

  int unlockDay_;  // Also the length of a phase.
  int upgradeScore_;
  int applyMoney_;
  std::array<Winnings, Robots::kPodium> podium_;
};

}  // namespace jiaye
