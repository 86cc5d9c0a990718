#pragma once

#include <vector>

#include "core/date.h"
#include "data/records/ventures.h"

// The field of the robot race: the rivals, and the player's robot among them.
namespace jiaye::Robots {

using Robot = StateData::RobotoData;

constexpr int kAttributes = 5;
constexpr int kPodium = 3;
constexpr int kNoPlace = -1;

// The rivals in the order of their table, and then the player's robot.
std::vector<Robot> NewField(Date today);

// Throws unless every robot has a lane of its own, the player's is among them, and the rivals can fill the podium.
void CheckField(const std::vector<Robot>& field);

// From 1 to 9. The player's robot runs in the last.
int LaneOf(const Robot& robot);

bool IsPlayer(const Robot& robot);
bool IsOnPodium(const Robot& robot);
Robot& PlayerIn(std::vector<Robot>& field);
const Robot& PlayerIn(const std::vector<Robot>& field);

void RaiseAttribute(Robot& robot, int index);
// One point more in an attribute drawn at random.
void NPCRobotLevelUpWithoutJudge(Robot& robot);

// A rival gains one point every so many days.
void JudgeNpcUpdata(Robot& robot, Date today);

}  // namespace jiaye::Robots
