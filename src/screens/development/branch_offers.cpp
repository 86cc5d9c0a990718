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

void SetUpButton(BaseGmManage& row, std::string_view caption, bool isInteractable, Action action) {
  row.ButtonAt("Button").SetCaption(caption);
  row.ButtonAt("Button").SetInteractable(isInteractable);
  row.OnClick("Button", std::move(action));
}

}  // namespace

void BuildPanel::Init() {
  BranchPopup::Init();
  SetType(Type::right);
  LinkAttention("refreshPanel/Toggle", &StateData::PlaySetting::BuildAttention);
  OnClick("refreshPanel/Button", [this] { AskForNewOffers(); });
  OnClick("buttons/buyBtn", [this] { ShowSide(Side::Buy, comid()); });
  OnClick("buttons/sellBtn", [this] { ShowSide(Side::Sell, comid()); });
  OnClick("buttons/extendBtn", [this] { GoToLicence(); });
}

void BuildPanel::ShowSide(Side side, std::string_view companyType) {
  side_ = side;
  ShowChild("buttons/buyBtn/selected", side == Side::Buy);
  ShowChild("buttons/sellBtn/selected", side == Side::Sell);
  Open(companyType);
  ScrollView(Child("Scroll View")).ScrollToTop();
}

void BuildPanel::Draw() {
  rows_.HideAll();
  if (side_ == Side::Buy) {
    for (const BuildData& build : Estate().GetBuildData().ShowID) AddOffer(build);
  } else {
    for (const BuildData& build : Estate().GetAllComBuild(comid())) AddOwned(build);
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

BaseGmManage& BuildPanel::AddRow(const BuildData& build, std::string_view priceChange) {
  const HouseType& house = Estate().GetHouse(build);
  BaseGmManage& row = AddBuilding(rows_, build);
  row.SetText("roomNum", fmt::format("容纳人数:{}", house.room));
  row.SetText("price", fmt::format("总价:{}{}", ToUnitString(Estate().GetValue(build)), priceChange));
  row.SetText("maintenance", fmt::format("维护费:{}/天", ToUnitString(house.maintenance)));
  return row;
}

void BuildPanel::AddOffer(const BuildData& build) {
  SetUpButton(AddRow(build, ""), build.IsSell ? "已售出" : "购买", !build.IsSell, [this, build] {
    Confirm("提示", "是否确定购买", [this, build] { Estate().BuyBuildData(build, comid()); });
  });
}

void BuildPanel::AddOwned(const BuildData& build) {
  const float change = Estate().GetValue(build) - Estate().GetLastValue(build);
  SetUpButton(AddRow(build, TrendSuffix(change, ToUnitString(std::abs(change)))), "出售", true,
              [this, build] { AskToSell(build); });
}

void BuildPanel::AskForNewOffers() {
  if (!Estate().CheckInvitation()) return;
  Confirm("系统提示", "将消耗一个商铺邀请函，是否确认使用", [this] {
    if (Estate().RefeshBuild()) InitBuyBuild(comid());
  });
}

// A licence is used in the storeroom, which afterwards leads back to where the player came from.
void BuildPanel::GoToLicence() {
  if (!Estate().CheckLicence(comid())) return;
  HideView();
  if (Center().commpanyList.Shown()) {
    Center().ShowColloctPanel(StoreroomCaller::CompanyList);
  } else {
    Center().ShowColloctPanel(StoreroomCaller::CompanyPage, comid());
  }
}

}  // namespace jiaye
