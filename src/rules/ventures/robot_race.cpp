/*
 * Runs the robot contest as a cycle of registration, race day and results, all dated from
 * LastTime, the day on which the phase opened. Accounts moves the cycle on once a day and also
 * advances the research and the rival robots. The player joins through Enter, which leaves the
 * company's id in Comid until the next phase opens. PublishResults grades and ranks the field,
 * records the player's result and draws a gift for a place on the podium. While the results stand,
 * GetAddition gives the entered company its sales bonus.
 */
#include "rules/ventures/robot_race.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/numbers.h"
#include "data/xml_data.h"
#include "rules/economy/company_list.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/ventures/auction.h"

namespace jiaye {

using Robots::Robot;

namespace {

namespace setting = ConfigField::DefaultValue;

// Days after a phase has opened.
constexpr int kRaceDay = 1;
constexpr int kResultsDay = 2;

// Days after the race has opened.
constexpr int kFirstGrowthDay = 3;

constexpr size_t kResultsKept = 3;

}  // namespace

RobotManager::RobotManager(PlayerInfo& play) : RobotManager(play, NewRecord(play.GameTime())) {}

// Static, because the record has to exist before the manager that will hold it.
StateData::RobotRaceData RobotManager::NewRecord(Date today) {
  StateData::RobotRaceData data;
  InitNPCRobot(data, today);
  data.Skill = RobotResearch::InitRobotSkill();
  return data;
}

// The field lines up afresh, and the first phase waits for the race to open.
void RobotManager::InitNPCRobot(StateData::RobotRaceData& data, Date today) {
  data.NowSkip = static_cast<int>(RaceStep::Registration);
  data.Comid = "";
  data.LastTime = ToolExent::toSaveTime(today);
  data.NpcRobot = Robots::NewField(today);
}

// Reads the settings and the podium's prizes, then refuses a record whose field, date, step or
// company does not hold up.
RobotManager::RobotManager(PlayerInfo& play, StateData::RobotRaceData data)
    : play_(play),
      data_(std::move(data)),
      research_(play, data_),
      unlockDay_(XmlData(ConfigName::Unlock)[ConfigId::UnLock::horseRace].Int(ConfigField::Unlock::days)),
      upgradeScore_(DefaultValue(setting::upgrade_score).Int()),
      applyMoney_(DefaultValue(setting::horse_bet).Int()) {
  const std::vector<int> bonuses = DefaultValue(setting::horse_win).IntList();
  // The loop below takes one bonus per place by index, so a shorter list would be read past its
  // end.
  if (bonuses.size() < podium_.size()) Fail("DefaultValue {} needs a bonus for each place", setting::horse_win);
  const XmlData gifts(ConfigName::Gift);
  for (size_t place = 0; place < podium_.size(); ++place) {
    // Places count from 0 but the gift rows from 1, so the winner, place 0, gets row "1".
    podium_[place] = {bonuses[place], gifts[std::to_string(place + 1)].List(ConfigField::Gift::auclist)};
  }

  Robots::CheckField(data_.NpcRobot);
  CheckDate(data_.LastTime);
  if (nowSkip() < RaceStep::Registration || nowSkip() > RaceStep::Results) Fail("a race has no step {}", data_.NowSkip);
  if (HasEntered() && !XmlData(ConfigName::company).Find(data_.Comid)) Fail("an unknown company has entered the race");
}

Date RobotManager::ResultsDate() const { return AddDays(ToolExent::ToDateTime(*data_.LastTime), kResultsDay); }

Date RobotManager::NextPhaseDate() const {
  // The unlock day doubles as the distance between two phases. It is raised to at least 3 days
  // because Accounts uses days 1 and 2 for the race and the results: a setting of 30 gives 30, a
  // setting of 2 gives 3.
  return AddDays(ToolExent::ToDateTime(*data_.LastTime), std::max(unlockDay_, kResultsDay + 1));
}

int RobotManager::DaysIntoPhase() const { return DaysSince(*data_.LastTime, play_.GameTime()); }

// The geometric mean rewards a robot that is good all round.
void RobotManager::CaculeRobotGraid(Robot& robot) const {
  // With two attributes, 4 and 9, the product is 36 and the mean 6, which counts as 12 in place of
  // their sum of 13. That is multiplied by the points per upgrade, and Score is added on top. A
  // single attribute of 0 wipes out the whole first part.
  float product = 1;
  for (const int attribute : robot.Attribute) product *= static_cast<float>(attribute);
  const float mean = std::pow(product, 1.0f / Robots::kAttributes);
  robot.Grade = mean * Robots::kAttributes * static_cast<float>(upgradeScore_) + static_cast<float>(robot.Score);
}

// The grades of the day are the ones that the results will remember.
void RobotManager::CaCuleAllRobotGraid() {
  for (Robot& robot : data_.NpcRobot) {
    CaculeRobotGraid(robot);
    robot.histryGrade = robot.Grade;
  }
}

const Robot* RobotManager::OnPodium(int place) const {
  // Until the first results are out, no race has given the robots a rank. Later the ranks of the
  // last race stay valid through the next registration and race day.
  if (data_.PhaseNum <= 1 && nowSkip() != RaceStep::Results) return nullptr;
  // The pointer leads into the field, which GetResult sorts anew, so it should not be kept until
  // the next results.
  const auto found = std::ranges::find(data_.NpcRobot, place, &Robot::Rank);
  return found == data_.NpcRobot.end() ? nullptr : &*found;
}

std::string RobotManager::EntrantName() const {
  const Company* company = play_.myPLine->GetComById(data_.Comid);
  return company ? company->name : std::string();
}

// Counted from 0, so first place is a value and not "nothing". It ends with the results step, and
// the sales bonus ends with it.
std::optional<int> RobotManager::WinningPlace() const {
  if (nowSkip() != RaceStep::Results || !HasEntered()) return std::nullopt;
  const Robot& robot = GetplayerData();
  return Robots::IsOnPodium(robot) ? std::optional(robot.Rank) : std::nullopt;
}

int RobotManager::GetAddition(std::string_view com) const {
  if (com != data_.Comid) return 0;
  const std::optional<int> place = WinningPlace();
  return place ? podium_[static_cast<size_t>(*place)].salesBonus : 0;
}

// An entry that could not take part would only lose its fee.
bool RobotManager::MayEnter(std::string_view comid) const {
  // Changes nothing itself, so both Enter and ApplyRace can ask it.
  Shell& shell = play_.shell;
  if (nowSkip() == RaceStep::Results) return shell.Refuse("本期大赛报名已截止");
  if (HasEntered()) return shell.Refuse("本期大赛已报名，无需重复报名");
  // Until the first phase opens, the record waits in registration with no race day to follow.
  if (nowSkip() == RaceStep::Registration && DaysIntoPhase() >= kRaceDay) return shell.Refuse("大赛尚未开始报名");
  return play_.myPLine->isHaveTypeCom(comid) || shell.Refuse("请选择代表公司");
}

bool RobotManager::Enter(std::string_view comid) {
  // During registration the entry is paid for directly. On race day this method takes no fee and
  // leaves Comid alone: it notes the chosen company and opens the award window.
  if (nowSkip() != RaceStep::RaceDay) return ApplyRace(comid);
  if (!MayEnter(comid)) return false;
  Unit::nowRobotSelect = comid;
  play_.ShowRobotAward();
  return true;
}

bool RobotManager::ApplyRace(std::string_view comid) {
  // The fee is asked for only after the entry has been allowed, and the company is set only after
  // the fee has been paid.
  if (!MayEnter(comid) || !play_.PayOrOfferAngelFund(applyMoney_)) return false;
  data_.Comid = comid;
  play_.shell.RefeshView();
  return true;
}

void RobotManager::Reveal(std::string_view robotId) {
  if (nowSkip() != RaceStep::Results) return;
  const auto robot = std::ranges::find(data_.NpcRobot, Text(robotId), &Robot::Id);
  if (robot != data_.NpcRobot.end()) robot->showover = true;
}

void RobotManager::RevealAll() {
  // Goes through Reveal, so outside the results step it has no effect.
  for (const Robot& robot : data_.NpcRobot) Reveal(robot.Id);
}

bool RobotManager::HasUnseenResults() const {
  // BeginStep clears the marks, so freshly published results count as unseen until each robot has
  // been revealed.
  return nowSkip() == RaceStep::Results && !std::ranges::all_of(data_.NpcRobot, &Robot::showover);
}

void RobotManager::Accounts() {
  // Research goes on even before the contest is unlocked, so it must stay ahead of the early
  // return.
  research_.RefeshUpDataTeach();

  const int daysSinceUnlock = Unit::GameDay(play_.GameTime()) - unlockDay_;
  if (daysSinceUnlock < 0) return;
  // The rivals stand still until the first race has been run. Then, once only, everybody gains a point, the
  // player's robot too.
  if (daysSinceUnlock >= kFirstGrowthDay) NPCRobotLevelUp();
  if (daysSinceUnlock == kFirstGrowthDay) std::ranges::for_each(data_.NpcRobot, Robots::NPCRobotLevelUpWithoutJudge);

  const int days = DaysIntoPhase();
  // With an unlock day of 30, phase 1 opens on day 30, the race is on day 31, the results come on
  // day 32 and phase 2 opens on day 60. The results and the race are tested before the opening, so
  // a short unlock setting cannot cut a running phase off.
  if (days == kResultsDay) {
    PublishResults();
  } else if (days == kRaceDay) {
    BeginStep(RaceStep::RaceDay);
  } else if (daysSinceUnlock == 0 || days >= unlockDay_) {
    OpenPhase();
  }
}

void RobotManager::NPCRobotLevelUp() {
  for (Robot& robot : data_.NpcRobot) Robots::JudgeNpcUpdata(robot, play_.GameTime());
}

void RobotManager::BeginStep(RaceStep step) {
  data_.NowSkip = static_cast<int>(step);
  // Each step starts without a gift and with all robots unrevealed, so anything that belongs to
  // the new step has to be set after this call.
  data_.playergift = nullptr;
  for (Robot& robot : data_.NpcRobot) robot.showover = false;
}

void RobotManager::OpenPhase() {
  BeginStep(RaceStep::Registration);
  // Raised before the message, which names the new phase.
  AddTo(data_.PhaseNum, 1);
  // The race, the results and the next phase are all counted from this date.
  data_.LastTime = ToolExent::toSaveTime(play_.GameTime());
  data_.Comid = "";
  play_.message->addMessage("第{0}期机器人大赛开始报名", MessageType::Horse, ConfigId::Message::raceJoin, {},
                            {std::to_string(data_.PhaseNum)});
}

void RobotManager::PublishResults() {
  play_.message->addMessage("第{0}期机器人大赛结果公布", MessageType::Horse, ConfigId::Message::raceOver, {},
                            {std::to_string(data_.PhaseNum)});
  // Grades come first, since the ranking sorts by them. The step must be Results before
  // WinningPlace is asked, or it would find no winner. The gift is drawn last, because BeginStep
  // clears it.
  CaCuleAllRobotGraid();
  BeginStep(RaceStep::Results);
  GetResult();
  data_.IsJoin = HasEntered();
  if (data_.IsJoin) AddPlayerData();
  if (const std::optional<int> place = WinningPlace()) GetRandomGift(*place);
}

// A tie goes to whoever did better last time.
void RobotManager::GetResult() {
  std::ranges::stable_sort(data_.NpcRobot, std::greater(), &Robot::Grade);
  int place = 0;
  for (Robot& robot : data_.NpcRobot) {
    // A player's robot that was not entered gets no place and uses up no number: if it is graded
    // second of three, the others take places 0 and 1.
    robot.Rank = Robots::IsPlayer(robot) && !HasEntered() ? Robots::kNoPlace : place++;
  }
}

void RobotManager::GetRandomGift(int place) {
  const std::vector<std::string>& gifts = podium_[static_cast<size_t>(place)].gifts;
  const std::string& id = gifts[static_cast<size_t>(RandomTool::GetRandom(0, static_cast<int>(gifts.size())))];
  // An empty entry in the list is a draw without a prize, and playergift stays null as BeginStep
  // left it.
  if (id.empty()) return;
  const std::string& name = play_.auction->GetItem(id).name;
  data_.playergift = name;
  play_.AddCollect(id, 1);
  // The place counts from 0 here, while the player reads it from 1.
  play_.message->addMessage(fmt::format("赢得机器人大赛第{}名，获得额外奖励{}X1", place + 1, name), MessageType::Horse);
}

void RobotManager::AddPlayerData() {
  auto& results = data_.playerRonotData;
  // The oldest result stands at the front and makes room: after phases 4, 5 and 6, phase 7 leaves
  // 5, 6 and 7. Phases without an entry are not recorded.
  if (results.size() >= kResultsKept) results.erase(results.begin());
  results.push_back({data_.PhaseNum, GetplayerData().Rank, GetplayerData().Grade});
}

}  // namespace jiaye
