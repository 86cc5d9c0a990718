/*
 * Draws a company's signed deals into fixed slots and the present offers into pooled rows, then
 * turns their buttons into calls on the deal manager. Handlers keep a deal's id rather than its
 * terms. Signing and asking for new offers end in a full redraw here and on the page below, while
 * letting a partner go redraws just the slots and that page.
 */
#include "screens/development/cooperation_popup.h"

#include "core/number_text.h"
#include "core/text.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/development/cooperation.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "screens/development/charm_text.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

using ToolExent::ToUnitString;

CoomperatorManager& Deals() { return *Player().coompManage; }

// A discount helps the company that buys the material, whichever company has signed for it.
void ShowFit(const BaseGmManage& row, const DealTerms& terms, std::string_view signer) {
  const bool fits = Player().myPLine->isHaveTypeCom(terms.com);
  // The signer changes the wording alone. A deal for another type that the player owns still fits,
  // and is shown under that type's name.
  const std::string company = terms.com == signer ? "本公司" : Player().catalog->Type(terms.com).name + "公司";
  row.GetSceneObject().Set("fits", fits);
  row.SetText("fit", fits ? company + "适用" : "尚无" + company + "，用不上");
}

}  // namespace

void CooperPanel::Init() {
  CompanyPopup::Init();
  LinkAttention("root/refreshPanel/Toggle", &StateData::PlaySetting::CooperationAttention);
  OnClick("root/refreshPanel/Button", [this] { AskForNewOffers(); });
  OnClick("helpBtn", [] { Hint().ShowDescribeHint("cooperPanel"); });
}

void CooperPanel::Draw() {
  RefreshMyCoomperation();
  RefreshUnCoomperation();
}

void CooperPanel::RefreshMyCoomperation() {
  const auto deals = Deals().GetCoomperationByComTypeId(comid());
  // The loop covers the empty slots too, so one that held a deal at the last draw is hidden again.
  // With one deal, slot 0 is shown and the later ones are hidden.
  for (int index = 0; index < CoomperatorManager::kDealsPerCompany; ++index) {
    const std::string slot = fmt::format("root/myCooperPanel/cooper ({})", index);
    const bool isTaken = index < std::ssize(deals);
    ShowChild(slot, isTaken);
    if (isTaken) ShowDeal(slot, deals[index].Id);
  }
  ShowChild("root/myCooperPanel/hint", deals.empty());
}

void CooperPanel::RefreshUnCoomperation() {
  offers_.HideAll();
  for (const StateData::CoomperatorItem& offer : Deals().offers()) AddOffer(offer.Id);
}

void CooperPanel::ShowDeal(const std::string& slot, const std::string& id) {
  const DealTerms& terms = Deals().GetTerms(id);
  SetText(slot + "/info", Unescape(fmt::format("合作：{}  商务金：{}/天\n能力：{}", terms.name,
                                               ToUnitString(terms.maintenance), terms.desc)));
  // The offers stay as they were drawn: a partner let go can be signed again once they are drawn anew.
  OnClick(slot + "/Button", [this, id] {
    Deals().RemoveCoomperation(id);
    RefreshMyCoomperation();
    Center().RefeshView();
  });
}

void CooperPanel::AddOffer(const std::string& id) {
  const DealTerms& terms = Deals().GetTerms(id);
  BaseGmManage& row = offers_.Instantiate();
  row.SetSprite("Image", LoadCooperIocn(terms.icon));
  row.SetText("name", terms.name);
  row.SetText("needCharm", CharmNeededText(terms.needCharm, Player().GetCharm()));
  row.SetText("info", fmt::format("效果:{}\n商务金:{}/天\n费用:{}", Unescape(terms.desc),
                                  ToUnitString(terms.maintenance), ToUnitString(Deals().GetShownSignFee(id))));
  ShowFit(row, terms, comid());

  // The offers list is drawn whole, signed deals included; a signed one keeps its row but its
  // button is disabled.
  const bool isSigned = Deals().ISCoomperation(id);
  row.ButtonAt("Button").SetCaption(isSigned ? "已合作" : "合作");
  row.ButtonAt("Button").SetInteractable(!isSigned);
  row.OnClick("Button", [this, id] { Sign(id); });
}

void CooperPanel::Sign(const std::string& id) {
  // Room is checked ahead of the question, so the player is not asked about a deal that has no
  // place to go.
  if (!Deals().CheckRoomForDeal(comid())) return;
  // The id is copied into the action, which may run from Confirm long after this method has
  // returned.
  const Action sign = [this, id] { Deals().StartCoomperation(comid(), id); };
  if (!Player().myPLine->isHaveTypeCom(Deals().GetTerms(id).com)) {
    return Confirm("", "未拥有合同上涉及到的公司，确定要购买吗？", sign);
  }
  sign();
  // Confirm calls ShowChange after its action, so only this direct path has to do it here.
  ShowChange();
}

void CooperPanel::AskForNewOffers() {
  // Without an invitation to spend, the question is not put at all.
  if (!Deals().CheckInvitation()) return;
  Confirm("系统提示", "将消耗一个邀请函，是否确认使用", [] { Deals().RefeshComCooomperation(); });
}

}  // namespace jiaye
