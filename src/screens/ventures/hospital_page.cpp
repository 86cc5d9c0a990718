/*
 * Presents the patient's health, the bills, the treatments and the robot laboratory, and opens the
 * popups that belong to them. RefreshView reads the rules' current state and rewrites each
 * section, then passes the refresh on to those popups and the inner auction screen that are
 * showing. The small functions at the top turn a state or number into a picture, colour or text,
 * and do not touch the page.
 */
#include "screens/ventures/hospital_page.h"

#include "core/number_text.h"
#include "data/unit.h"
#include "framework/icons.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"
#include "screens/shell/game_center.h"
#include "screens/ventures/auction_screen.h"
#include "screens/ventures/technology_popups.h"

namespace jiaye {
namespace {

using ToolExent::ToUnitString;

// The parts that SetButtonPanel shows and hides as one; a part missing here would stay as it was.
constexpr std::string_view kOwnParts[] = {"expressionPanel", "infoPanel",    "techMedicineBtn",
                                          "operationPanel",  "techRobatBtn", "btns"};

// The shares of full health above which the bar is green, and yellow.
constexpr double kGoodHealth = 0.8;
constexpr double kFairHealth = 0.4;

// Potencies 1 to 3 count as weakened.
constexpr int kLastWeakPotency = 3;

// The robot technology behind each of the five faces, by its position in the list.
constexpr size_t kExpressionOrder[] = {1, 2, 0, 4, 3};
constexpr int kFirstSmileLevel = 26;

// The qualifier is needed: this overload hides the two-argument one, so a plain call would not
// find it.
float HealthShare(const HospitalManage& hospital) { return jiaye::HealthShare(hospital.hosHp(), hospital.MaxHp()); }

// The order decides. Grace and surgery come before danger, so a critical patient under surgery
// gets the surgery picture, and danger comes before Stable, so a stable patient in danger still
// looks critical.
std::string_view WardPicture(const HospitalManage& hospital) {
  const IllnessState state = hospital.State();
  if (state == IllnessState::Grace) return "Scene/ward_frozen";
  if (state == IllnessState::InSurgery) return "Scene/ward_surgery";
  if (hospital.IsInDanger()) return "Scene/ward_critical";
  return state == IllnessState::Stable ? "Scene/ward_stable" : "Scene/ward_ill";
}

std::string MonthlyBill(float amount, Date month) {
  return fmt::format("{}(考拉{}年{}月账单)", ToUnitString(amount), YearOf(month) - Unit::offsetYear, MonthOf(month));
}

// An unpaid bill outranks everything and shows the last total with a warning. Then comes a bill
// still waiting, and otherwise the running total of this month.
std::string BillLine(const HospitalBills& bills, Date today) {
  if (!bills.isPay()) return ToUnitString(bills.lastTotalMoney()) + "(余额不足,设备停行)";
  // Going back by the day of the month lands on the last day of the month before, whatever its
  // length: 5 March less 5 days is the end of February.
  if (bills.IsBillWaiting()) return MonthlyBill(bills.lastTotalMoney(), AddDays(today, -DayOf(today)));
  return MonthlyBill(bills.totalMoney(), today);
}

// Reports the first skill in list order that has days left. Only when none has does it tell a
// finished laboratory from an idle one.
std::string LaboratoryStatus(const RobotResearch& research) {
  for (const StateData::HospitalSkill& skill : research.Skills()) {
    if (const std::optional<int> days = research.DaysLeft(skill.Id)) {
      return fmt::format("{}研究中，剩余{}天", research.Describe(skill.Id).name, *days);
    }
  }
  return research.IsTargetReached() ? "研究全部完成" : "实验室空闲，快去研究";
}

}  // namespace

// The casts keep the fraction: 45 of 60 gives 0.75, where integer division would give 0.
float HealthShare(int hp, int maxHp) { return static_cast<float>(hp) / static_cast<float>(maxHp); }

// A share of 0.75 is not above 0.8 but is above 0.4, so it comes out yellow.
Color HealthColor(double share) {
  if (share > kGoodHealth) return ConfigColor::greenColor;
  return share > kFairHealth ? ConfigColor::yellow : ConfigColor::red;
}

// A potency of 4 or more is normal, and zero or less has no effect left.
std::string_view PotencyNote(int potency) {
  if (potency > kLastWeakPotency) return "药效正常";
  return potency > 0 ? "药效衰退" : "已失效";
}

// The highest threshold is tested first, or a level at GameEndLv would already match the smile.
// Levels below 26 get icon 1.
std::string_view ExpressionIcon(int level) {
  if (level >= Unit::GameEndLv) return "3";
  return level >= kFirstSmileLevel ? "2" : "1";
}

void HospitalPanel::Init() {
  AddObject(*this);
  // A treatment refreshes the pages itself.
  OnClick("operationPanel/BtnMedcine", [] { Player().hospital->UseMedcine(); });
  OnClick("operationPanel/BtnOperation", [] { Player().hospital->UseOpeation(); });
  OnClick("techMedicineBtn", [this] { techMedicinePanel_->ShowView(); });
  // The tip belongs to the popup, so it comes after ShowView and only through the feature's own
  // action.
  BindFeature(ButtonAt("techRobatBtn"), ConfigId::UnLock::robotTech, [this] {
    robotTech_->ShowView();
    ShowFirstTip(ConfigId::firstID::robotTech);
  });
  BindTransfers("btns");
  OnClick("btns/btnUseItem", [this] { auctionPanel->InitCollect(); });
}

void HospitalPanel::InitShowView() {
  ShowView();
  ShowFirstTip(ConfigId::firstID::hospital);
  RefreshView();
}

void HospitalPanel::SetButtonPanel(bool isActive) {
  for (const std::string_view part : kOwnParts) ShowChild(part, isActive);
}

void HospitalPanel::HideRobotTech() {
  // Shown() yields nothing while the popup is not up, and the call then does nothing.
  if (RobotTechPanel* popup = robotTech_.Shown()) popup->HideView();
}

void HospitalPanel::RefreshView() {
  const HospitalManage& hospital = *Player().hospital;
  RefreshHealth(hospital);
  RefreshBill(hospital.bills());
  RefreshTreatments(hospital);
  RefreshExpression();
  RefreshLaboratory();
  RefreshCurScore();
  // These views hold figures from the same rules, so they are refreshed with the page, but only
  // when showing.
  if (TechMedicinePanel* popup = techMedicinePanel_.Shown()) popup->RefreshView();
  if (RobotTechPanel* popup = robotTech_.Shown()) popup->RefreshView();
  if (AuctionPanel* inner = auctionPanel.Shown()) inner->RefreshView();
}

void HospitalPanel::RefreshHealth(const HospitalManage& hospital) {
  SetSprite("infoPanel/ward", Resources::LoadSprite(WardPicture(hospital)));

  const float share = HealthShare(hospital);
  SceneObject& bar = Child("infoPanel/Progress/Image");
  // Length and colour come from the same share and so cannot disagree.
  Image(bar).SetFillAmount(share);
  bar.Set("color", HealthColor(share));

  // With 45 points, a daily loss of 3 and a maximum of 60 the text reads 45(-3)/60; in the grace
  // state the loss is left out and it reads 45/60.
  const std::string loss = hospital.State() == IllnessState::Grace ? "" : fmt::format("(-{})", hospital.hosDown());
  const std::string numbers = fmt::format("{}{}/{}", hospital.hosHp(), loss, hospital.MaxHp());
  // The same text goes to two labels, one of them a child of the bar's image, so both have to be
  // written together.
  SetText("infoPanel/Progress/hpB", numbers);
  SetText("infoPanel/Progress/Image/hpW", numbers);

  std::string state = hospital.StateDescription();
  if (hospital.State() == IllnessState::Worsened) state += fmt::format("(每日生命状态降低{}点)", hospital.hosDown());
  SetText("infoPanel/state", state);
}

void HospitalPanel::RefreshBill(const HospitalBills& bills) {
  // The colour follows the same isPay test that picks the warning in BillLine.
  SetText("infoPanel/Money", BillLine(bills, Player().GameTime()),
          bills.isPay() ? ConfigColor::Black : ConfigColor::red);
  SetText("infoPanel/deMoney", fmt::format("{}(共{}天)", ToUnitString(bills.totalDeMoney()), bills.deTime()));
  SetText("infoPanel/opMoney", fmt::format("{}(共{}次)", ToUnitString(bills.totalOpMoney()), bills.opTime()));
  SetText("infoPanel/medMoney", fmt::format("{}(共{}次)", ToUnitString(bills.totalMedMoney()), bills.medTime()));
}

void HospitalPanel::RefreshTreatments(const HospitalManage& hospital) {
  const HospitalBills& bills = hospital.bills();
  SetText("operationPanel/operation",
          fmt::format("费用:{}/次\n(效果:恢复{}点)", ToUnitString(bills.SurgeryCharge()), hospital.hosSurgery()));
  SetText("operationPanel/medcine",
          fmt::format("费用:{}/次\n(立即控制病情恶化，{})", ToUnitString(bills.MedicineCharge()),
                      PotencyNote(hospital.hosMedcine())));

  // Both buttons always answer, if only with the reason why not. The one that would help now stands out.
  const IllnessState state = hospital.State();
  const bool needsMedicine = state == IllnessState::Worsened || state == IllnessState::SurgeryFailed;
  // Surgery is advised only in the stable state, so it never stands out together with medicine. A
  // stable patient at 45 of 60 has a share of 0.75 and is advised to have it, provided the bills
  // are paid.
  const bool needsSurgery = state == IllnessState::Stable && HealthShare(hospital) <= kGoodHealth;
  Child("operationPanel/BtnMedcine").Set("advised", needsMedicine && bills.isPay());
  Child("operationPanel/BtnOperation").Set("advised", needsSurgery && bills.isPay());
}

void HospitalPanel::RefreshExpression() {
  const RobotResearch& research = Player().robotManage->research();
  for (size_t face = 0; face < std::size(kExpressionOrder); ++face) {
    // `face` numbers the scene object and the table gives the skill: face 0 shows skill 1 and face
    // 4 shows skill 3. at() throws if the list is shorter than the table expects, so the two must
    // change together.
    const StateData::HospitalSkill& skill = research.Skills().at(kExpressionOrder[face]);
    const std::string path = fmt::format("expressionPanel/expression ({})", face);
    SetSprite(path, LoadExpressionIocn(ExpressionIcon(skill.Lv)));
    SetText(path + "/name", research.Describe(skill.Id).name);
    SetText(path + "/level", fmt::format("{}/{}", skill.Lv, Unit::GameEndLv));
    Image(Child(path + "/progress")).SetFillAmount(static_cast<float>(skill.Lv) / Unit::GameEndLv);
    // A skill counts as under research while it has days left, the same test that LaboratoryStatus
    // uses.
    Child(path).Set("isResearched", research.DaysLeft(skill.Id).has_value());
  }
}

// Every day on which the laboratory stands idle puts the win off by a day, so that is what stands out.
void HospitalPanel::RefreshLaboratory() {
  const RobotResearch& research = Player().robotManage->research();
  const UnLockManage& unlocks = *Player().unLockManage;
  const bool isOpen = unlocks.GetUnLockState(ConfigId::UnLock::robotTech);
  // The goal is every skill at GameEndLv, so it grows with the number of skills.
  SetText("techRobatBtn/goal",
          fmt::format("唤醒进度:{}/{}", research.GetSATLvSum(), std::ssize(research.Skills()) * Unit::GameEndLv));
  // While the feature is locked, the line tells when it opens instead of what the laboratory is
  // doing.
  SetText("techRobatBtn/status",
          isOpen ? LaboratoryStatus(research) : unlocks.GetOpenPlayTime(ConfigId::UnLock::robotTech));
  // Idle needs all three: the feature is open, nothing is being researched and the target is not
  // yet reached. A locked or finished laboratory therefore does not call for attention.
  Child("techRobatBtn").Set("isIdle", isOpen && !research.GetNowUpdata() && !research.IsTargetReached());
}

void HospitalPanel::RefreshCurScore() {
  RobotManager& race = *Player().robotManage;
  // Grade is stored in the player's data, so it is worked out anew before it is read below; this
  // is why the manager is not const here.
  race.CaculeRobotGraid(race.GetplayerData());
  SetText("techRobatBtn/curScoreText", "当前分数:" + Fixed(race.GetplayerData().Grade, 0));
}

}  // namespace jiaye
