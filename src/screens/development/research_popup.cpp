/*
 * Shows a company's technologies as open or completed rows, followed by locked rows for what they
 * lead to. The view flag decides which list Draw fetches, and both view buttons reopen the popup
 * through InitShowScienceInfo. A row keeps only its technology's id and reads the rest anew when
 * refreshed, then shows either a button to start research or a status in its place.
 */
#include "screens/development/research_popup.h"

#include "core/number_text.h"
#include "core/text.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/development/research.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

SATManage& Research() { return *Player().SatManage; }

}  // namespace

void SATInstanceItem::InitShow(const Technology& tech) {
  id_ = tech.id;
  GetSceneObject().SetName(tech.id);
  OnClick("Button", [this] { Start(); });
  RefreshView();
}

void SATInstanceItem::RefreshView() {
  const Technology& tech = Research().GetDataById(id_);
  SetSprite("icon", LoadTechIcon(tech.icon));
  SetText("Name", fmt::format("{}  {}/{}", tech.name, tech.level, tech.max));
  SetText("info", fmt::format("{}\n研发费用:  {}\n研发时间:  {}天", Unescape(tech.desc),
                              ToolExent::ToUnitString(tech.cost), tech.time));
  SetText("Button/Text", tech.level == 0 ? "开启" : "升级");

  // Being at the maximum is tested first, then running research; what remains can be started.
  if (tech.IsAtMax()) {
    ShowStatus("已满级");
    Image(Child("progress")).SetFillAmount(1);
  } else if (const std::optional<int> daysLeft = Research().GetDaysLeft(tech.id)) {
    ShowStatus(fmt::format("剩余:{}天", *daysLeft));
    // The bar fills as the days run down: with 4 of 10 days left it stands at 1 - 0.4 = 0.6. The
    // casts keep the division from being cut to a whole number.
    Image(Child("progress")).SetFillAmount(1 - static_cast<float>(*daysLeft) / static_cast<float>(tech.time));
  } else {
    ShowStatus("");
    Image(Child("progress")).SetFillAmount(0);
  }
}

void SATInstanceItem::ShowStatus(std::string_view status) {
  ShowChild("Button", status.empty());
  ShowChild("Maxlv", !status.empty());
  SetText("Maxlv", status);
}

void SATInstanceItem::Start() {
  // When the research is not accepted, the row keeps its button and nothing is refreshed.
  if (!Research().AddUpdata(id_)) return;
  // Research that has just begun has its full time ahead, so that time is shown as the days left.
  ShowStatus(fmt::format("剩余{}天", Research().GetDataById(id_).time));
  Center().RefeshView();
}

void ScienceAndTechnologyPanel::Init() {
  // The popup leads to its completed view by a button of its own, so a click beside it does not close it.
  closesOnMask = false;
  CompanyPopup::Init();
  OnClick("btnShowResearch", [this] { InitShowScienceInfo(comid(), false); });
  OnClick("btnShowCompelet", [this] { InitShowPopup(comid()); });
}

void ScienceAndTechnologyPanel::InitShowPopup(std::string_view kindid) {
  InitShowScienceInfo(kindid, true);
  // Opening has already drawn the list by now, so an empty pool means that nothing is complete.
  if (rows_.ActiveRows().empty()) Hint().Notice("提示", "暂无满级科学研究");
}

void ScienceAndTechnologyPanel::InitShowScienceInfo(std::string_view kindid, bool isShowCompelet) {
  // Set before Open, which draws at once and picks its list by this flag.
  isShowCompelet_ = isShowCompelet;
  ShowChild("btnShowResearch/selected", !isShowCompelet);
  ShowChild("btnShowCompelet/selected", isShowCompelet);
  Open(kindid);
  ScrollView(Child("Scroll View")).ScrollToTop();
}

void ScienceAndTechnologyPanel::Draw() {
  rows_.HideAll();
  lockedRows_.HideAll();
  const auto techs = isShowCompelet_ ? Research().GetCompletedTechs(comid()) : Research().GetOpenTechs(comid());
  for (const Technology* tech : techs) AddInstance(*tech);
  // The locked rows are derived from the technologies listed above them, in either view.
  for (const Technology* tech : Research().GetNextTech(techs)) AddLockedRow(*tech);
}

// A row of the last showing is used again where there is one.
void ScienceAndTechnologyPanel::AddInstance(const Technology& tech) { rows_.Instantiate().InitShow(tech); }

void ScienceAndTechnologyPanel::AddLockedRow(const Technology& tech) {
  std::string needs;
  // Every prerequisite is listed with its level, without a test of whether it is already met.
  for (const auto& [id, level] : tech.pre) {
    needs += fmt::format("{} 达到{}级\n", Research().GetDataById(id).name, level);
  }
  BaseGmManage& row = lockedRows_.Instantiate();
  // Pooled rows may lie anywhere among their siblings. Moving each to the end in turn puts the
  // locked ones below the open ones, in the order they were given.
  row.GetSceneObject().SetAsLastSibling();
  row.SetSprite("icon", LoadTechIcon(tech.icon));
  row.SetText("Name", tech.name);
  row.SetText("info", needs);
}

}  // namespace jiaye
