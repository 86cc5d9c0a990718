/*
 * Draws the robot race from what RobotManager holds and plays the unveiling of its results.
 * InitShow first settles whether a reveal has to start, then Draw rewrites the labels, lanes and
 * stands. The reveal is a chain of delayed calls: RandRobot starts it, ResetMask moves the
 * spotlight until its flashes run out, RevealPlace makes one robot known and goes on to the next
 * better place, and FinishReveal closes with the player's result. nextRevealStep_ holds the
 * pending call and spotlight_ the lit robot, and StopReveal resets both together.
 */
#include "screens/ventures/race_screen.h"

#include <vector>

#include "core/number_text.h"
#include "core/random.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "framework/pop.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"
#include "screens/ventures/entrant_picker.h"
#include "screens/ventures/race_lane.h"

namespace jiaye {
namespace {

using Robots::Robot;

constexpr std::string_view kRules =
    "规则：报名并选择代表公司后，比赛结束日可查看结果；\n"
    "1.赢得比赛后，所代表的公司将会获得更多的关注度；\n"
    "2.并有机会获得一份神秘奖励，请及时查看通知；";

constexpr std::string_view kPlaceTitles[Robots::kPodium] = {"冠军", "亚军", "季军"};

// A place takes 9 flashes of 0.1 seconds, then holds for 0.3, or for 0.3 + 0.5 at the first place.
// Three places thus last about 2.7 + 0.6 + 0.8 = 4.1 seconds.
constexpr int kFlashesPerPlace = 9;
constexpr float kFlashSeconds = 0.1f;
constexpr float kPlaceSeconds = 0.3f;
constexpr float kApplauseSeconds = 0.5f;
constexpr float kArrivalScale = 2.2f;

RobotManager& Race() { return *Player().robotManage; }

std::string StandPath(int place) { return fmt::format("Podium/place{}", place + 1); }

// An entrant that won nothing gets no effect line at all, while a race that is not run yet or was
// not entered says that there is no effect.
std::string EffectLine(const RobotManager& race) {
  if (race.nowSkip() != RaceStep::Results || !race.HasEntered()) return "\n当前效果:无";
  if (!race.WinningPlace()) return "";
  return fmt::format("\n当前效果:{}所有产品销量增加{}%", race.EntrantName(), race.GetAddition(race.RaceData().Comid));
}

std::string PodiumText(const RobotManager& race) {
  std::string text;
  for (int place = 0; place < Robots::kPodium; ++place) {
    const Robot* robot = race.OnPodium(place);
    // One empty place discards the lines already written, so the list is either complete or
    // replaced by this fallback.
    if (!robot) return "无上期信息";
    const std::string& name = robot->Name;
    text +=
        fmt::format("{}{}:{}({}分)", text.empty() ? "" : "\n", kPlaceTitles[place], name, Fixed(robot->histryGrade, 0));
  }
  return text;
}

std::string ScheduleText(const RobotManager& race) {
  const bool isRun = race.nowSkip() == RaceStep::Results;
  // Once the results are out, the date that matters is the next phase; until then it is the day of
  // the results.
  const Date date = isRun ? race.NextPhaseDate() : race.ResultsDate();
  return fmt::format("{}:{}月{}日\n{}", isRun ? "下期日期" : "开赛日期", MonthOf(date), DayOf(date),
                     race.HasEntered() ? "参赛代表:" + race.EntrantName() : "暂未参与");
}

// Null when there is no other robot left to point at.
const Robot* RandHouse(const RobotManager& race, const std::string& lastId) {
  std::vector<const Robot*> hidden;
  for (const Robot& robot : race.RaceData().NpcRobot) {
    // The last robot is left out so that the light moves with each flash. If the only hidden robot
    // is also the last one lit, the list stays empty and the caller gets null.
    if (!robot.showover && robot.Id != lastId) hidden.push_back(&robot);
  }
  if (hidden.empty()) return nullptr;
  // The index must stay below the size, so this relies on GetRandom leaving out its upper bound.
  return hidden[static_cast<size_t>(RandomTool::GetRandom(0, static_cast<int>(hidden.size())))];
}

}  // namespace

void RobotRacePanel::Init() {
  OnClick("helpbtn", [] { Hint().ShowDescribeHint("uiRobotRacePanelhelp"); });
  OnClick("HouseGrid/ClickJoin", [this] { selCom_->ShowSelectComView(); });
  isAttention_.onValueChanged.Subscribe(*this, [](bool isOn) { Player().setting.HouseAttention = isOn; });
}

void RobotRacePanel::ShowView() {
  BaseGmManage::ShowView();
  bar_.Open(VentureBar::Tools::Race, [this] { HideView(); });
  InitShow();
}

void RobotRacePanel::HideView() {
  // The picker is no child of this screen, so hiding the screen alone would leave it open.
  if (BuildChangeSllot* picker = selCom_.Shown()) picker->HideView();
  BaseGmManage::HideView();
  // Leaving in the middle of a reveal drops its pending step and makes all results known, without
  // the closing notice.
  SetOverAllHouse();
  bar_.Close();
}

void RobotRacePanel::InitShow() {
  // A player who did not enter gets the results without a reveal, so they must be made known
  // before RandRobot asks for unseen ones.
  if (!Race().HasEntered()) SetOverAllHouse();
  RandRobot();
  Draw();
}

void RobotRacePanel::Draw() {
  const RobotManager& race = Race();
  isAttention_.SetOn(Player().setting.HouseAttention);
  SetText("Title", fmt::format("第{}期", race.RaceData().PhaseNum));
  SetText("time", ScheduleText(race));
  DrawLanes(race);
  DrawJoinButton(race);
  DrawPodium(race);
  SetText("info", PodiumText(race));
  SetText("Result", std::string(kRules) + EffectLine(race));
  DrawStakes(race);
}

void RobotRacePanel::DrawLanes(const RobotManager& race) {
  for (const Robot& robot : race.RaceData().NpcRobot) {
    auto& lane = Child(fmt::format("HouseGrid/lane{}", Robots::LaneOf(robot))).As<HouseItem>();
    // The player's own robot is in this list too. Its lane stays hidden until entry, under the
    // opposite condition to the join button.
    lane.SetActive(race.HasEntered() || !Robots::IsPlayer(robot));
    // The winners found so far stay lit until the last of them is known.
    lane.InitShow(robot, race.nowSkip(), robot.Id == spotlight_ || (!spotlight_.empty() && robot.showover));
  }
}

void RobotRacePanel::DrawJoinButton(const RobotManager& race) {
  const bool isOpen = race.nowSkip() != RaceStep::Results;
  const bool isLate = race.nowSkip() == RaceStep::RaceDay;
  ShowChild("HouseGrid/ClickJoin", !race.HasEntered());
  ButtonAt("HouseGrid/ClickJoin").SetInteractable(isOpen);
  // The race day also counts as open, so isLate has to be tested first.
  SetText("HouseGrid/ClickJoin/money", isLate ? "补报名\n(观看广告)" : isOpen ? "点击报名" : "报名\n已截止");
  SetText("HouseGrid/ClickJoin/odds", fmt::format("费用:{}", race.applyMoney()));
  ShowChild("HouseGrid/ClickJoin/odds", isOpen);
}

// The last winners keep their stands until the next race is run.
void RobotRacePanel::DrawPodium(const RobotManager& race) {
  for (int place = 0; place < Robots::kPodium; ++place) {
    const Robot* robot = race.OnPodium(place);
    // During a reveal a stand appears only for a robot already shown. With nothing left unseen,
    // each place that has a robot is filled at once.
    const bool isKnown = robot && (robot->showover || !race.HasUnseenResults());
    ShowChild(StandPath(place), isKnown);
    if (isKnown) SetSprite(StandPath(place), LoadRobotIcon(robot->Id));
  }
}

void RobotRacePanel::DrawStakes(const RobotManager& race) {
  const SceneObject& stakes = bar_.Child("Robotbtn");
  stakes.Find("without").SetActive(!race.HasEntered());
  stakes.Find("btns").SetActive(race.HasEntered());
  Label(stakes.Find("btns/xiaoshou/Text")).SetText(race.EntrantName());

  const std::string& prize = race.RaceData().playergift;
  const bool hasPrize = !prize.empty();
  stakes.Find("btns/reward/had").SetActive(hasPrize);
  stakes.Find("btns/reward/not").SetActive(!hasPrize);
  Label(stakes.Find("btns/reward/Text")).SetText(hasPrize ? prize : "神秘奖励");
}

// Results that the player has not seen are unveiled from the third place up, unless that is under way already.
void RobotRacePanel::RandRobot() {
  if (!Race().HasUnseenResults()) return StopReveal();
  // Each refresh passes through here, so a running reveal is left alone; otherwise it would begin
  // again. Places count from zero, which makes kPodium - 1 the lowest one.
  if (!nextRevealStep_.IsRunning()) ResetMask(Robots::kPodium - 1, kFlashesPerPlace);
}

// One step of the reveal: the spotlight wanders on, or after its last flash it finds the robot of `place`.
void RobotRacePanel::ResetMask(int place, int flashesLeft) {
  // Starting from 9, the calls with 9 down to 1 light a lane each, and the call with 0 reveals the
  // place.
  if (flashesLeft == 0) return RevealPlace(place);
  const Robot* robot = RandHouse(Race(), spotlight_);
  if (!robot) {
    // The reveal stops where it is, and no lane is left in the spotlight.
    StopReveal();
    return DrawLanes(Race());
  }
  spotlight_ = robot->Id;
  nextRevealStep_ = Delay(*this, kFlashSeconds, [this, place, flashesLeft] { ResetMask(place, flashesLeft - 1); });
  DrawLanes(Race());
}

void RobotRacePanel::RevealPlace(int place) {
  RobotManager& race = Race();
  // A time-back may have taken the results away since the last step.
  const Robot* robot = race.HasUnseenResults() ? race.OnPodium(place) : nullptr;
  if (!robot) return StopReveal();
  spotlight_ = robot->Id;
  // DrawPodium hides a robot that is not known yet, so the reveal must come before Draw, and the
  // pop after it, when the stand is visible.
  race.Reveal(spotlight_);
  // The place counts down 2, 1, 0. The first two lead to another round of flashes, and 0 leads to
  // the end after the longer wait.
  nextRevealStep_ = place > 0 ? Delay(*this, kPlaceSeconds, [this, place] { ResetMask(place - 1, kFlashesPerPlace); })
                              : Delay(*this, kPlaceSeconds + kApplauseSeconds, [this] { FinishReveal(); });
  Draw();
  Pop(Child(StandPath(place)), kArrivalScale);
}

void RobotRacePanel::FinishReveal() {
  // This also makes known the robots that no place revealed, and it clears the spotlight, so Draw
  // has to follow it.
  SetOverAllHouse();
  Draw();
  ShowPlayerRank();
}

// Every lane shows its result, and none is lit.
void RobotRacePanel::SetOverAllHouse() {
  StopReveal();
  Race().RevealAll();
}

void RobotRacePanel::StopReveal() {
  nextRevealStep_.Kill();
  // DrawLanes keeps found winners lit only while a spotlight is set, so clearing it puts out their
  // lights as well.
  spotlight_.clear();
}

void RobotRacePanel::ShowPlayerRank() {
  const RobotManager& race = Race();
  const int place = race.GetplayerData().Rank + 1;
  const std::string& prize = race.RaceData().playergift;
  Hint().Notice("大赛结束", race.WinningPlace() ? fmt::format("恭喜您获得了{}名，已获得奖励\n {}", place, prize)
                                                : fmt::format("很遗憾本次只有{}名，未获得奖励，请再接再厉。", place));
}

}  // namespace jiaye
