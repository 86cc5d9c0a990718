/*
 * Shows the estate agent's popup, a single list of rows that holds either the buildings on offer
 * or the company's own. The buttons switch views through ShowSide, which records the side and
 * opens the popup for a company type, and Draw fills the rows for that side. Figures, purchases
 * and the checks for invitations and licences come from the BulidManage behind Estate. The code
 * here formats them, asks for confirmation and leads to other screens.
 */
#include "screens/development/branch_offers.h"

#include <cmath>

#include "core/number_text.h"
#include "framework/trend.h"
#include "rules/development/real_estate.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "screens/economy/company_list_page.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

using StateData::BuildData;
using ToolExent::ToUnitString;

BulidManage& Estate() { return *Player().buildManage; }

}  // namespace

void BuildItem::InitShowBuy(const BuildData& build, Action buy) {
  ShowFigures(build, "");
  // A sold building keeps its row, but its caption says so and its button cannot be pressed.
  SetUpButton(build.IsSell ? "已售出" : "购买", !build.IsSell, std::move(buy));
}

void BuildItem::InitShowSell(const BuildData& build, Action sell) {
  const float change = Estate().GetValue(build) - Estate().GetLastValue(build);
  // The signed change goes along with an amount that has no sign: a value of 500 after 700 passes
  // -200 and the text for 200.
  ShowFigures(build, TrendSuffix(change, ToUnitString(std::abs(change))));
  SetUpButton("出售", true, std::move(sell));
}

void BuildItem::ShowFigures(const BuildData& build, std::string_view priceChange) {
  SetText("roomNum", fmt::format("容纳人数:{}", Estate().GetHouse(build).room));
  SetText("price", fmt::format("总价:{}{}", ToUnitString(Estate().GetValue(build)), priceChange));
  SetText("maintenance", fmt::format("维护费:{}/天", ToUnitString(Estate().GetMaintenanceById(build.Id))));
}

// Sets caption, state and action together, so that a row which served the other view keeps nothing
// of it.
void BuildItem::SetUpButton(std::string_view caption, bool isInteractable, Action action) {
  ButtonAt("Button").SetCaption(caption);
  ButtonAt("Button").SetInteractable(isInteractable);
  OnClick("Button", std::move(action));
}

void BuildPanel::Init() {
  BranchPopup::Init();
  SetType(Type::right);
  LinkAttention("refreshPanel/Toggle", &StateData::PlaySetting::BuildAttention);
  OnClick("refreshPanel/Button", [this] { AskForNewOffers(); });
  InitButtons();
}

// The two views and the way to a licence.
void BuildPanel::InitButtons() {
  OnClick("buttons/buyBtn", [this] { ShowSide(Side::Buy, comid()); });
  OnClick("buttons/sellBtn", [this] { InitSellOrSellView(); });
  OnClick("buttons/extendBtn", [this] { GoToLicence(); });
}

void BuildPanel::ShowSide(Side side, std::string_view companyType) {
  // RefreshButtons and Draw both read side_, so it has to be set before either runs.
  side_ = side;
  RefreshButtons();
  Open(companyType);
  ScrollView(Child("Scroll View")).ScrollToTop();
}

void BuildPanel::RefreshButtons() {
  ShowChild("buttons/buyBtn/selected", side_ == Side::Buy);
  ShowChild("buttons/sellBtn/selected", side_ == Side::Sell);
}

void BuildPanel::Draw() {
  // Clears away the previous drawing first, so that a shorter list leaves no old rows showing.
  rows_.HideAll();
  if (side_ == Side::Buy) {
    for (const BuildData& build : Estate().GetBuildData().ShowID) {
      // The building is captured by copy because the click comes after the loop, when the list of
      // offers may have changed. The company is read only when the purchase is confirmed.
      AddBuilding(rows_, build).InitShowBuy(build, [this, build] {
        Confirm("提示", "是否确定购买", [this, build] { Estate().BuyBuildData(build, comid()); });
      });
    }
  } else {
    for (const BuildData& build : Estate().GetAllComBuild(comid())) {
      AddBuilding(rows_, build).InitShowSell(build, [this, build] { AskToSell(build); });
    }
  }
  ShowChild("dec", side_ == Side::Sell && Estate().GetBuildData().BuyID.empty());
  RefreshInfo();
}

void BuildPanel::RefreshInfo() {
  const int limit = Player().myPLine->GetComById(comid())->GetBuildMaxNum();
  SetText("infoPanel/numText", fmt::format("分店数量：{}/{}", Estate().GetComBuildNum(comid()), limit));
  SetText("infoPanel/totalPriceText", "分店总价：" + ToUnitString(Estate().GetValueWithCom(comid())));
  SetText("infoPanel/maintenanceText", "分店开支：" + ToUnitString(Estate().GetMaintenanceWithCom(comid())) + "/天");
}

void BuildPanel::AskForNewOffers() {
  // The invitation is checked before the question is put, and RefeshBuild runs only on a yes. If
  // it returns false, the view stays as it is. If it succeeds, the popup turns to the buying side,
  // even when the request came from the selling side.
  if (!Estate().CheckInvitation()) return;
  Confirm("系统提示", "将消耗一个商铺邀请函，是否确认使用", [this] {
    if (Estate().RefeshBuild()) InitBuyBuild(comid());
  });
}

// A licence is used in the storeroom, which afterwards leads back to where the player came from.
void BuildPanel::GoToLicence() {
  if (!Estate().CheckLicence(comid())) return;
  HideView();
  // The caller passed to the storeroom tells it where to return. The company list needs no more
  // than that, while a company's page also needs the company type.
  if (Center().commpanyList.Shown()) {
    Center().ShowColloctPanel(StoreroomCaller::CompanyList);
  } else {
    Center().ShowColloctPanel(StoreroomCaller::CompanyPage, comid());
  }
}

}  // namespace jiaye
