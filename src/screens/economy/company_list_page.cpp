/*
 * Fills the first page with a card for each of the player's companies and routes the card buttons
 * to the company page or to the popups of errands_. RefreshList() rebuilds the cards from the
 * player's list and subscribes each card's funds text to OnRefresh, which a per-frame tween raises
 * while the page is enabled. Between rebuilds only the funds follow the company; names, ages,
 * warnings and locks wait for the next RefreshList().
 */
#include "screens/economy/company_list_page.h"

#include "core/number_text.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "screens/economy/company_chooser.h"
#include "screens/economy/company_page.h"
#include "screens/economy/founding.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

std::string AgeText(const Company& company) {
  const int founded = company.companyData.Time->Year;
  // The offset is taken off only for the year that is shown; the age is the difference of the two
  // years as stored. With an offset of 2000, a founding in 2005 and a game year of 2008, this
  // gives year 5 and age 3.
  return fmt::format("创立于{}年，距今{}年", founded - Unit::offsetYear, YearOf(Player().GameTime()) - founded);
}

}  // namespace

std::string FundsText(const Company& company) { return "可用资产:" + ToolExent::ToUnitString(company.GetAllMoney()); }

void CommpanyList::Init() {
  OnClick("helpBtn", [] { Hint().ShowDescribeHint("comListPanel"); });
  OnClick("btns/btnmoneyIn", [] { Center().companyChooser->CreatPanel(true); });
  OnClick("btns/btnmoneyOut", [] { Center().companyChooser->CreatPanel(false); });
  OnClick("btns/btnCreateCom", [this] { createPanel_->ShowView(); });
}

void CommpanyList::ShowView() {
  BaseGmManage::ShowView();
  RefreshList();
}

void CommpanyList::RefreshView() {
  RefreshList();
  if (CreateComPanel* founding = createPanel_.Shown()) founding->RefreshView();
}

void CommpanyList::StartRefresh() {
  refreshing_ = EachFrame(*this, [this] {
    OnRefresh.Raise();
    return true;
  });
}

// Needs at least one card, since at(0) throws on an empty list.
ButtonExtend& CommpanyList::GetFirstItmeButton() const { return rows_.ActiveRows().at(0)->ButtonAt("Button"); }

void CommpanyList::RefreshList() {
  // The old subscriptions write to rows that are about to be reused, and each card subscribes anew
  // below, so they have to go first.
  OnRefresh.Clear();
  rows_.HideAll();
  for (const auto& company : Player().myPLine->productLine) initCommpanyItem(rows_.Instantiate(), *company);
}

void CommpanyList::initCommpanyItem(BaseGmManage& row, Company& company) {
  row.SetText("name", company.name);
  row.SetText("time", AgeText(company));
  row.SetSprite("Image", LoadComIcon(company.typeid_()));
  row.ShowChild("warningsImage", company.HasIdleLine());
  ShowLock(row.Child("houseBtn"), ConfigId::UnLock::mybuild);
  ShowLock(row.Child("managerBtn"), ConfigId::UnLock::peopleManage);

  const auto showFunds = [&row, &company] { row.SetText("Property", FundsText(company)); };
  showFunds();
  OnRefresh.Subscribe(company, showFunds);

  row.OnClick("Button", company.Bind([&company] {
    Center().HideAllPanel();
    Center().industryInfo->InitIndustry(company);
  }));
  row.OnClick("houseBtn", company.Bind([this, &company] { errands_.OpenBranches(company); }));
  row.OnClick("researchBtn", company.Bind([this, &company] { errands_.OpenResearch(company); }));
  row.OnClick("managerBtn", company.Bind([this, &company] { errands_.OpenManagers(company); }));
  row.OnClick("purchaseBtn", company.Bind([this, &company] { errands_.OpenPurchase(company); }));
}

}  // namespace jiaye
