/*
 * Fills one lane for one robot: icon, name and spotlight mark are set in each case, followed by
 * either the final grade and place or a waiting text, depending on the phase and on whether this
 * robot's result is already shown.
 */
#include "screens/ventures/race_lane.h"

#include "core/number_text.h"
#include "framework/icons.h"

namespace jiaye {

void HouseItem::InitShow(const Robots::Robot& robot, RaceStep step, bool isInSpotlight) {
  const bool isRun = step == RaceStep::Results;
  const std::string& name = robot.Name;
  const std::string& id = robot.Id;
  SetSprite("icon", LoadRobotIcon(id));
  SetText("num", name);
  ShowChild("choose", isInSpotlight);
  if (isRun && robot.showover) return ShowRank(robot, isInSpotlight);
  SetText("money", isRun ? "比赛中..." : "准备中...");
  SetText("odds", "");
  ShowChild("mask", !isInSpotlight);
}

void HouseItem::ShowRank(const Robots::Robot& robot, bool isInSpotlight) {
  SetText("money", Fixed(robot.histryGrade, 0));
  // Rank counts from zero, so a Rank of 0 is written as 1.
  SetText("odds", std::to_string(robot.Rank + 1));
  ShowChild("mask", !isInSpotlight && !Robots::IsOnPodium(robot));
}

}  // namespace jiaye
