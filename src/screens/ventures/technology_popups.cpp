/*
 * Fills two popups with a row for each technology and starts an upgrade when its button is
 * pressed. Both rebuild their rows from the player's data whenever they are shown or refreshed, so
 * a row keeps no state of its own. A row offers its button only while it has no status to report,
 * such as the days left. After a successful start the hospital list redraws itself, while the
 * robot list asks the game center for a refresh.
 */
#include "screens/ventures/technology_popups.h"

#include "core/number_text.h"
#include "data/unit.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// The callbacks keep a reference to the popup and a view of the help id, so both must last as long
// as the buttons do. The callers pass string literals, which do.
void WireBackAndHelp(PopupUIbase& popup, std::string_view helpId) {
  popup.OnClick("backBtn", [&popup] { popup.HideView(); });
  popup.OnClick("helpBtn", [helpId] { Hint().ShowDescribeHint(helpId); });
}

// A row has either its button or, in the same place, the reason why it has none.
void ShowButtonOrStatus(const BaseGmManage& row, std::string_view statusPath, std::string_view status) {
  row.ShowChild("Button", status.empty());
  row.ShowChild(statusPath, !status.empty());
  row.SetText(statusPath, status);
}

// No days means an empty text, which ShowButtonOrStatus takes as the sign to show the button.
std::string DaysLeftText(std::optional<int> days) { return days ? fmt::format("剩余{}天", *days) : ""; }

}  // namespace

void TechMedicinePanel::Init() { WireBackAndHelp(*this, "techMedicinePanel"); }

void TechMedicinePanel::ShowView() {
  PopupUIbase::ShowView();
  RefreshView();
}

void TechMedicinePanel::RefreshView() {
  rows_.HideAll();
  int position = 0;
  for (const StateData::HospitalSkill& skill : Player().hospital->technologies().Offered()) {
    BaseGmManage& row = rows_.Instantiate();
    // Names are given again from zero on each refresh, so they follow the position in the list and
    // not the technology.
    row.GetSceneObject().SetName(fmt::format("item ({})", position++));
    InitItemTranfrom(row, skill);
  }
}

void TechMedicinePanel::InitItemTranfrom(BaseGmManage& row, const StateData::HospitalSkill& skill) {
  const HospitalTechnologies& technologies = Player().hospital->technologies();
  const std::string& id = skill.Id;
  const TechnologySpec& technology = technologies.Describe(id);
  row.SetSprite("icon", LoadTechIcon("hospital_" + id));
  row.SetText("name", technology.name);
  // The stored level counts from zero here: a Lv of 0 is shown as 1. The robot's list shows its Lv
  // unchanged.
  row.SetText("lvText", fmt::format("等级:{}", skill.Lv + 1));
  row.SetText("info", fmt::format("{}\n花费:{}\n魅力值需求:{}", technology.desc, ToolExent::ToUnitString(skill.Money),
                                  technologies.CharmNeeded(id)));
  const std::optional<int> daysLeft = technologies.DaysLeft(id);
  ShowButtonOrStatus(row, "Maxlv", DaysLeftText(daysLeft));
  ButtonExtend& button = row.ButtonAt("Button");
  button.SetCaption(daysLeft ? "升级中" : "升级");
  button.SetInteractable(!daysLeft);
  // The id is copied, as the callback runs long after the reference into the skill was taken. Only
  // a successful start changes the list, so a refused one redraws nothing.
  row.OnClick("Button", [this, id] {
    if (Player().hospital->technologies().AddUpdata(id)) RefreshView();
  });
}

void RobotTechPanel::Init() {
  WireBackAndHelp(*this, "techRobotPanel");
  // The race screen's toggle writes the same setting, so a change made on one appears on the other
  // when it is next drawn.
  isAttention_.onValueChanged.Subscribe(*this, [](bool isOn) { Player().setting.HouseAttention = isOn; });
}

void RobotTechPanel::ShowView() {
  PopupUIbase::ShowView();
  RefreshView();
}

void RobotTechPanel::RefreshView() {
  isAttention_.SetOn(Player().setting.HouseAttention);
  itemlist_.HideAll();
  for (const StateData::HospitalSkill& skill : Player().robotManage->research().Skills()) {
    InitItem(itemlist_.Instantiate(), skill);
  }
}

void RobotTechPanel::InitItem(BaseGmManage& row, const StateData::HospitalSkill& skill) {
  const RobotResearch& research = Player().robotManage->research();
  const std::string& id = skill.Id;
  const TechnologySpec& technology = research.Describe(id);
  const bool isFinished = research.IsAtLastLevel(id);
  row.SetSprite("icon", LoadTechIcon(technology.icon));
  row.SetText("name", fmt::format("{}    等级:{}", technology.name, skill.Lv));
  // The level is made a float before the division so that the share keeps its fraction: half of
  // GameEndLv fills half of the bar.
  Image(row.Child("progress")).SetFillAmount(static_cast<float>(skill.Lv) / Unit::GameEndLv);

  const std::string terms =
      fmt::format("\n研究费用:{}\n研究耗时:{}天", ToolExent::ToUnitString(skill.Money), technology.days);
  row.SetText("info", isFinished ? technology.desc : technology.desc + terms);
  // The last level is checked first. Its text is not empty, so a finished technology never shows a
  // button, and its price and duration are left out above.
  ShowButtonOrStatus(row, "lastTime", isFinished ? "已满级" : DaysLeftText(research.DaysLeft(id)));
  // The page behind shows the laboratory too.
  row.OnClick("Button", [id] {
    if (Player().robotManage->research().AddUpdata(id)) Center().RefeshView();
  });
}

}  // namespace jiaye
