/*
 * Runs the research on the player's robot through a TechnologyList that works directly on the
 * skill records in the race's saved data. AddUpdata takes the payment and stores the running
 * upgrade in that data. RefeshUpDataTeach, once the days are up, turns it into a level and a point
 * of the matching robot attribute, then clears it. A filled data_.Updata is what marks research as
 * under way, so only one technology can run at a time. When the average level reaches
 * Unit::GameEndLv, the game is stopped and a message leads on to PassGame.
 */
#include "rules/ventures/robot_research.h"

#include <string>

#include "core/number_text.h"
#include "data/xml_data.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/robots.h"

namespace jiaye {
namespace {

// Technology "1" raises the robot's first attribute, and so on.
int AttributeOf(std::string_view id) { return MyConvert::StringToInt(id) - 1; }

std::vector<TechnologySpec> ReadTechnologies() {
  namespace column = ConfigField::RobotTech;
  std::vector<TechnologySpec> table;
  for (const Row& row : XmlData(ConfigName::RobotTech)) {
    const int attribute = AttributeOf(row[column::id]);
    // RefeshUpDataTeach later uses this number as an index into the robot's attributes. With five
    // of them, id "5" gives 4 and passes, while "6" gives 5 and fails here.
    if (attribute < 0 || attribute >= Robots::kAttributes) Fail("RobotTech row {} names no attribute", row.Key());
    table.push_back({.id = row[column::id],
                     .name = row[column::name],
                     .desc = row[column::desc],
                     .price = row.Int(column::price),
                     .grow = row.Int(column::grow),
                     .days = row.Int(column::days),
                     .icon = row[column::icon]});
  }
  // IsTargetReached divides by the number of records, which TechnologyList holds equal to the
  // number of rows, so there must be at least one.
  if (table.empty()) Fail("the table RobotTech has no rows");
  return table;
}

void PassGame(PlayerInfo& play) {
  play.ReportOutcome(true);
  play.JudgePassedGameWithOneCompany.Raise();
  play.JudgePassedGameWithUnlockAllTech.Raise();

  // The first win of the first edition brings a word of thanks, and the newspapers wait for the player to read it.
  if (play.IsFirstpackage() && !play.achieves.IsComplete(Unit::firstpackageAchieveID)) {
    play.donationAction = [&play] { play.shell.ShowEnd(); };
  } else {
    play.shell.ShowEnd();
  }
  play.JudgeGamePass.Raise(static_cast<int>(Unit::nowDifficulty) + 1);
}

}  // namespace

std::vector<StateData::HospitalSkill> RobotResearch::InitRobotSkill() {
  return TechnologyList::FirstLevels(ReadTechnologies());
}

RobotResearch::RobotResearch(PlayerInfo& play, StateData::RobotRaceData& data)
    : play_(play), data_(data), list_(ReadTechnologies(), data.Skill) {
  // The list has checked only the skill records by now. An upgrade restored from a save is checked
  // here, before LevelUp has to look up its id.
  if (data.Updata) list_.CheckUpgrade(*data.Updata);
}

bool RobotResearch::IsAtLastLevel(std::string_view id) const { return list_.Skill(id).Lv >= Unit::GameEndLv; }

std::optional<int> RobotResearch::DaysLeft(std::string_view id) const {
  const auto& running = GetNowUpdata();
  if (!running || running->Id != id) return std::nullopt;
  return UpgradeDaysLeft(*running, play_.GameTime());
}

int RobotResearch::GetSATLvSum() const { return SumOfLevels(data_.Skill); }

// Whole-number division rounds the average down: with five records, a sum of 49 counts as 9 and a
// sum of 50 as 10.
bool RobotResearch::IsTargetReached() const { return GetSATLvSum() / std::ssize(data_.Skill) >= Unit::GameEndLv; }

bool RobotResearch::AddUpdata(std::string_view id) {
  if (GetNowUpdata()) return play_.shell.Refuse("尚有机器人科技正在研发中，无法开始新的研发");
  // Has comes first because Skill throws for an unknown id, and the payment comes last, so that a
  // refusal costs nothing.
  if (!list_.Has(id) || !play_.PayOrOfferAngelFund(list_.Skill(id).Money)) return false;
  data_.Updata = list_.BeginUpgrade(id, play_.GameTime());
  return true;
}

void RobotResearch::RefeshUpDataTeach() {
  if (!GetNowUpdata() || UpgradeDaysLeft(*data_.Updata, play_.GameTime()) > 0) return;
  list_.LevelUp(data_.Updata->Id);
  Robots::RaiseAttribute(Robots::PlayerIn(data_.NpcRobot), AttributeOf(data_.Updata->Id));
  // Both calls above read the id from the upgrade, so it is cleared only after them. It is cleared
  // before the event, so that listeners find no research under way.
  data_.Updata.reset();
  OnJudgeRobotSAT.Raise(GetSATLvSum());

  if (IsTargetReached()) {
    // The news waits for the player, however long that takes, and no more days pass meanwhile.
    play_.shell.StopGame(ClockHold::Ending);
    play_.message->Announce(MessageType::Hospital, ConfigId::Message::hospital_GameEnd,
                            play_.Bind([&play = play_] { PassGame(play); }));
  } else {
    play_.message->addMessage("机器人科技研发完成", MessageType::RobotTech);
  }
}

}  // namespace jiaye
