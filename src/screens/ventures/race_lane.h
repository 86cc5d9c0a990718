#pragma once

#include "framework/screen.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {

// One lane of the robot race. It stays dim unless its robot is known to have reached the podium.
class HouseItem : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  // While the results are being unveiled, a spotlight wanders over the lanes.
  void InitShow(const Robots::Robot& robot, RaceStep step, bool isInSpotlight);

 private:
  // The robot's grade and place. Only the podium is left undimmed.
  void ShowRank(const Robots::Robot& robot, bool isInSpotlight);
};

}  // namespace jiaye
