/*
 * Draws the employed manager's card and one row for each candidate on the market, and leads each
 * button through Confirm before the manager service changes anything. Some actions ask twice: the
 * first answer merely opens the second question, and the change is made in the innermost callback.
 * Handlers carry ids and look the records up again, since a redraw or a new market can come
 * between drawing and clicking.
 */
#include "screens/development/manager_popup.h"

#include "core/number_text.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/development/managers.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "screens/development/charm_text.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

ManagerManage& Managers() { return *Player().managers; }

// The daily wage is the value held in Likeid.
std::string WageText(const StateData::ManagerData& manager) {
  return fmt::format("工资:{} / 天", ToolExent::ToUnitString(manager.Likeid));
}

// Any manager keeps the lines supplied, but a skill counts only in its own trade.
void ShowFit(SceneObject& card, bool fits) {
  card.Set("fits", fits);
  Label(card.Find("fit")).SetText(fits ? "本公司适用" : "能力对本公司无效");
}

}  // namespace

// Requires that the company still exists, as the lookup is dereferenced untested. Draw meets this
// because RefreshView closes the popup before drawing when the company is not found.
const Company& ManagerPanel::Employer() const { return *Player().myPLine->GetComById(comid()); }

void ManagerPanel::Init() {
  CompanyPopup::Init();
  SetType(Type::right);
  LinkAttention("root/refreshPanel/Toggle", &StateData::PlaySetting::ManagerAttention);
  OnClick("root/refreshPanel/refresh", [this] { AskForNewCandidates(); });
  OnClick("root/curManager/Button", [this] { AskToDismiss(); });
  OnClick("helpBtn", [] { Hint().ShowDescribeHint("managerPanel"); });
}

void ManagerPanel::Draw() {
  // GetManager can return null, which ShowCurManager takes to mean that nobody is employed.
  ShowCurManager(Managers().GetManager(Employer().manager().Id));
  candidates_.HideAll();
  for (const StateData::ManagerData& candidate : Managers().talent()) AddCandidate(candidate);
}

void ManagerPanel::ShowCurManager(const StateData::ManagerData* manager) {
  // The card and the hint exclude each other, so one of the two is always on show.
  ShowChild("root/curManager", manager != nullptr);
  ShowChild("root/hint", manager == nullptr);
  if (!manager) return;
  const ManagerProfile& profile = Managers().GetProfile(manager->Id);
  SetSprite("root/curManager/Image", LoadHeadIcon(profile.icon));
  SetText("root/curManager/name", profile.name + " " + profile.level);
  SetText("root/curManager/power", fmt::format("能力:{}{}%", profile.skillDesc, General(manager->Value)));
  SetText("root/curManager/like", WageText(*manager));
  ShowFit(Child("root/curManager"), profile.skillCompany == comid());
}

void ManagerPanel::AddCandidate(const StateData::ManagerData& candidate) {
  const ManagerProfile& profile = Managers().GetProfile(candidate.Id);
  BaseGmManage& row = candidates_.Instantiate();
  row.SetSprite("Image", LoadHeadIcon(profile.icon));
  row.SetText("name", profile.name + "    " + profile.level);
  row.SetText("power", fmt::format("能力:{} {}%", profile.skillDesc, General(candidate.Value)));
  row.SetText("price", "招募费:" + ToolExent::ToUnitString(profile.price));
  row.SetText("like", WageText(candidate) + "\n" + CharmNeededText(profile.needCharm, Player().GetCharm()));
  ShowFit(row.GetSceneObject(), profile.skillCompany == comid());
  // The row outlives the loop's reference to the candidate, so its handler owns a copy of the id.
  row.OnClick("Button", [this, id = candidate.Id] { Invite(id); });
}

void ManagerPanel::Invite(const std::string& id) {
  const ManagerProfile& profile = Managers().GetProfile(id);
  // The price is copied here because the question may be built later, after an answer about the
  // mismatch. It is the figure that the player is shown, while OfficeManager receives just the id
  // and the company.
  const Action askForPrice = [this, id, price = profile.price] {
    Confirm("系统提示", "招募经理需要花费" + ToolExent::ToUnitString(price),
            [this, id] { Managers().OfficeManager(id, comid()); });
  };
  // A matching skill leads straight to the price. Otherwise the player first accepts that the
  // skill will have no effect, and only then sees the price.
  if (profile.skillCompany == comid()) return askForPrice();
  Confirm("", "公司类型不匹配,特殊效果将失效", askForPrice);
}

void ManagerPanel::AskForNewCandidates() {
  Confirm("", fmt::format("刷新将消耗公司资金{}", Managers().refreshMoney()),
          [this] { Managers().BuyNewTalentMarket(comid()); });
}

void ManagerPanel::AskToDismiss() {
  Confirm("提示", "是否确定解雇职业经理", [this] {
    // A first yes opens this second question and dismisses nobody. The employer is looked up after
    // the second yes, so the manager passed on is the one employed at that moment.
    Confirm("提示", "职业经理解雇后无法自动采购材料", [this] { Managers().FireManager(Employer().manager()); });
  });
}

}  // namespace jiaye
