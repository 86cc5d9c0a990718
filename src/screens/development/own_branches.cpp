/*
 * Lists a company's buildings with their value and a button to sell each, and leads to the offers
 * for buying more. The check for at least one building runs before opening and again on each draw,
 * so the popup also closes when the last one is gone. While the offers are open, drawing is put
 * off until they hide.
 */
#include "screens/development/own_branches.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "framework/hint_panel.h"
#include "rules/development/real_estate.h"
#include "rules/economy/lines.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "screens/development/branch_offers.h"
#include "screens/economy/company_page.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

constexpr std::string_view kBuyButton = "build/Viewport/Content/buyBuild";

}  // namespace

void StaffsAndBuildPanel::ShowView(std::string_view companyType, IndustryInfo& page) {
  if (!CheckOwnsBuilding(companyType)) return;
  // The handler holds a reference to the page, which therefore has to live as long as this button
  // can be clicked.
  OnClick(kBuyButton, [this, &page] { ShowOffers(page); });
  Open(companyType);
  ScrollView(Child("build")).ScrollToTop();
}

bool StaffsAndBuildPanel::CheckOwnsBuilding(std::string_view companyType) {
  if (Player().buildManage->GetComBuildNum(companyType) > 0) return true;
  HideView();
  return Hint().Refuse("暂未购置分店");
}

void StaffsAndBuildPanel::Draw() {
  // The offers lie over this list and may empty it. It is drawn again when they close.
  if ((offers_ && offers_->IsShow()) || !CheckOwnsBuilding(comid())) return;

  const BulidManage& estate = *Player().buildManage;
  rows_.HideAll();
  for (const StateData::BuildData& build : estate.GetAllComBuild(comid())) {
    BaseGmManage& row = AddBuilding(rows_, build);
    row.SetText("roomNum", fmt::format("容纳员工:{}个", estate.GetHouse(build).room));
    row.SetText("price", "总价:" + ToolExent::ToUnitString(Trunc(estate.GetValue(build))));
    // The building is captured by value, as the handler runs after the loop is over.
    row.OnClick("Button", [this, build] { AskToSell(build); });
  }
  // The button shares its parent with the rows, so it is moved behind them after they are laid
  // out.
  Child(kBuyButton).SetAsLastSibling();
}

void StaffsAndBuildPanel::ShowOffers(IndustryInfo& page) {
  BuildPanel& offers = page.ShowBuildCenter();
  offers_ = &offers;
  offers.OnHideViewCallback(Bind([this] {
    if (GetSceneObject().IsShown()) RefreshView();
  }));
}

}  // namespace jiaye
