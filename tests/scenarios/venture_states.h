#pragma once

#include <functional>

#include "rules/player_info.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

// For preparations: the hospital and the robots, loaded anew from an edited copy of their records.
namespace jiaye {

inline void EditHospital(PlayerInfo& play, const std::function<void(StateData::HospitalData&)>& edit) {
  StateData::HospitalData data = play.hospital->Save();
  edit(data);
  play.hospital = std::make_unique<HospitalManage>(play, std::move(data));
}

inline void EditRobots(PlayerInfo& play, const std::function<void(StateData::RobotRaceData&)>& edit) {
  StateData::RobotRaceData data = play.robotManage->SaveData();
  edit(data);
  play.robotManage = std::make_unique<RobotManager>(play, std::move(data));
}

// The father is out of his grace, loses two points a day and will not get worse by himself.
inline void SetIllness(PlayerInfo& play, IllnessState state, int hp) {
  EditHospital(play, [&](StateData::HospitalData& data) {
    data.NowState = std::to_string(static_cast<int>(state));
    data.HpValue = hp;
    data.Hosdown = 2;
    data.WorsenDay = 1000;
  });
}

}  // namespace jiaye
