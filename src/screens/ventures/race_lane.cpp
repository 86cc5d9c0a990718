#include "screens/ventures/race_lane.h"

#include "core/number_text.h"
#include "framework/icons.h"

namespace jiaye {

void HouseItem::InitShow(const Robots::Robot& robot, RaceStep step, bool isInSpotlight) {
  const bool isRun = step == RaceStep::Results;
  const bool isRevealed = isRun && robot.showover;
  const std::string& name = robot.Name;
  const std::string& id = robot.Id;
  SetSprite("icon", LoadRobotIcon(id));
  SetText("num", name);
  SetText("money", isRevealed ? Fixed(robot.histryGrade, 0) : isRun ? "比赛中..." : "准备中...");
  SetText("odds", isRevealed ? std::to_string(robot.Rank + 1) : "");
  ShowChild("mask", !isInSpotlight && !(isRevealed && Robots::IsOnPodium(robot)));
  ShowChild("choose", isInSpotlight);
}

}  // namespace jiaye
