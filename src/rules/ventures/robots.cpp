/*
 * Creates the robots of the race, checks them and raises their attributes. NewField turns the
 * Competition table into rivals and adds the player's robot, which is known from then on by its id
 * alone. CheckField tests what the other functions rely on, such as ids of one digit and the
 * presence of the player's robot. A rival's growth and the player's research both end in
 * RaiseAttribute.
 */
#include "rules/ventures/robots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/faults.h"
#include "core/numbers.h"
#include "data/xml_data.h"

namespace jiaye::Robots {
namespace {

constexpr std::string_view kPlayerId = "9";
constexpr int kLanes = 9;
// JudgeNpcUpdata returns at once for a negative interval, which keeps the player's robot out of
// the rivals' growth.
constexpr int kNeverGrows = -1;

Robot NewRobot(std::string_view id, std::string_view name, int level, int score, int daysToGrow, Date today) {
  Robot robot;
  robot.Id = id;
  robot.Name = name;
  robot.Upgrade = daysToGrow;
  robot.LastTime = ToolExent::toSaveTime(today);
  robot.Attribute.assign(kAttributes, level);
  robot.Score = score;
  robot.Grade = robot.histryGrade = score;
  return robot;
}

bool IsSound(const Robot& robot) {
  // The order matters: LaneOf reads the first character of the id, so the size is tested before
  // it, and min needs the attributes to be there.
  return robot.Id.size() == 1 && LaneOf(robot) >= 1 && LaneOf(robot) <= kLanes && robot.Rank >= kNoPlace &&
         robot.Rank < kLanes && std::ssize(robot.Attribute) == kAttributes && std::ranges::min(robot.Attribute) >= 0 &&
         std::isfinite(robot.Grade) && std::isfinite(robot.histryGrade);
}

}  // namespace

std::vector<Robot> NewField(Date today) {
  namespace column = ConfigField::Competition;
  std::vector<Robot> field;
  for (const Row& row : XmlData(ConfigName::Competition)) {
    field.push_back(NewRobot(row[column::id], row[column::name], row.Int(column::level), row.Int(column::score),
                             row.Int(column::upgrade), today));
  }
  const int score = DefaultValue(ConfigField::DefaultValue::robot_score).Int();
  field.push_back(NewRobot(kPlayerId, "玩家", 1, score, kNeverGrows, today));
  // Places count from 0, so 0 would mean first. kNoPlace keeps IsOnPodium false.
  field.back().Rank = kNoPlace;
  return field;
}

void CheckField(const std::vector<Robot>& field) {
  for (const Robot& robot : field) {
    const std::string& id = robot.Id;
    if (!IsSound(robot) || std::ranges::count(field, robot.Id, &Robot::Id) > 1) Fail("robot {} cannot race", id);
    CheckDate(robot.LastTime);
  }
  // The field counts the player's robot too: four robots pass with three rivals, and three robots
  // fail.
  if (std::ranges::none_of(field, IsPlayer) || std::ssize(field) <= kPodium) {
    Fail("the race needs the player's robot and {} rivals", kPodium);
  }
}

int LaneOf(const Robot& robot) { return robot.Id.front() - '0'; }

bool IsPlayer(const Robot& robot) { return robot.Id == kPlayerId; }

bool IsOnPodium(const Robot& robot) { return robot.Rank != kNoPlace && robot.Rank < kPodium; }

// The field must contain the player's robot, as CheckField demands, because the result of the
// search is dereferenced directly.
Robot& PlayerIn(std::vector<Robot>& field) { return *std::ranges::find_if(field, IsPlayer); }

const Robot& PlayerIn(const std::vector<Robot>& field) { return *std::ranges::find_if(field, IsPlayer); }

void RaiseAttribute(Robot& robot, int index) { AddTo(robot.Attribute.at(static_cast<size_t>(index)), 1); }

void NPCRobotLevelUpWithoutJudge(Robot& robot) { RaiseAttribute(robot, RandomTool::GetRandom(0, kAttributes)); }

void JudgeNpcUpdata(Robot& robot, Date today) {
  // With an interval of 3 and a last gain on day 10, day 12 is too early and day 13 brings a
  // point. The count then restarts from today, so a late call gives one point and not one for each
  // interval that went by.
  if (robot.Upgrade < 0 || DaysSince(*robot.LastTime, today) < robot.Upgrade) return;
  NPCRobotLevelUpWithoutJudge(robot);
  robot.LastTime = ToolExent::toSaveTime(today);
}

}  // namespace jiaye::Robots
