/*
 * Runs the page of one company, which it knows by typeId_ and looks up through industry() when it
 * needs the object. InitIndustry() sets the id and fills in what stays the same; Update() then
 * rewrites funds, staff, goods and lines in every frame, and leaves for the company list once the
 * lookup fails. Init() wires the buttons, whose handlers find the current company at the click.
 * lineRows_ mirrors the company's lines and is rebuilt when the two differ.
 */
#include "screens/economy/company_page.h"

#include <algorithm>
#include <utility>

#include "core/number_text.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/development/real_estate.h"
#include "rules/development/staffing.h"
#include "rules/economy/company_list.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "screens/development/branch_offers.h"
#include "screens/development/cooperation_popup.h"
#include "screens/development/hiring.h"
#include "screens/development/line_staff.h"
#include "screens/development/own_branches.h"
#include "screens/economy/quantity_dialog.h"
#include "screens/economy/raw_purchase.h"
#include "screens/shell/game_center.h"
#include "screens/shell/tutorial.h"

namespace jiaye {
namespace {

namespace Tip = ConfigId::firstID;

// The path of something in the part of the page that scrolls.
std::string Scrolling(std::string_view path) { return "MakeAndSell/Viewport/Content/" + std::string(path); }

void ShowTip(std::string_view id, Action then = {}) { Player().unLockManage->SetShowFirstTips(id, std::move(then)); }

}  // namespace

void IndustryInfo::Init() {
  OnClick("helpBtn", [] { Hint().ShowDescribeHint("comInfoPanel"); });
  OnClick("Bottom/Back", [] { Center().GoTo(Page::Companies); });
  WireCompanyButtons();
  WireDevelopmentButtons();
}

void IndustryInfo::WireCompanyButtons() {
  // typeId_ is read at the click, so this one wiring serves whichever company the page shows by
  // then.
  OnClick("Com/btnInto", [this] {
    Center().changeValuePanel->ShowIntoMoney(typeId_);
    ShowTip(Tip::moneyInto);
  });
  OnClick("Com/btnOut", [this] {
    Center().changeValuePanel->ShowOutMoney(typeId_);
    ShowTip(Tip::moneyOut);
  });
  OnCompanyClick("Com/Staffs/btnhire", [this](Company& company) {
    if (!CheckRoomToHire(company)) return;
    managestaff_->ShowMakeStaffHire(company);
    ShowTip(Tip::staffsHire);
  });
  OnCompanyClick("Com/Staffs/btnfire", [this](Company& company) {
    managestaff_->ShowMakeStaffFire(company);
    ShowTip(Tip::staffsFire);
  });
  OnCompanyClick(Scrolling("Buy/head/batchBuy"),
                 [this](Company& company) { errands_.OpenPurchase(company, [this] { RefreshProductline(); }); });
  OnCompanyClick(Scrolling("Buy/foldBtn"), [this](Company& company) { goods_.ToggleFold(company); });
  OnCompanyClick(Scrolling("addLine/productLine"), [](Company& company) {
    if (company.BuyProductLine()) ShowTip(Tip::addLine);
  });
  OnCompanyClick(Scrolling("addLine/marketLine"), [](Company& company) {
    if (company.BuySellLine()) ShowTip(Tip::addLine);
  });
}

void IndustryInfo::WireDevelopmentButtons() {
  OnClick("Com/btnBranches", [this] { ShowMyBuild(); });
  OnCompanyClick("Bottom/researchBtn", [this](Company& company) { errands_.OpenResearch(company); });
  OnCompanyClick("Bottom/houseBtn", [this](Company& company) { errands_.OpenBranches(company); });
  OnCompanyClick("Bottom/managerBtn", [this](Company& company) { errands_.OpenManagers(company); });
  OnClick("Bottom/businessBtn", [this] {
    if (!Player().unLockManage->CheckUnlocked(ConfigId::UnLock::coomperation)) return;
    ShowIsCoomperationPanel();
    ShowTip(Tip::coomperation);
  });
}

void IndustryInfo::ShowMyBuild() { staffsAndBuildPanel_->ShowView(typeId_, *this); }

void IndustryInfo::ShowIsCoomperationPanel() { coomperationPanel_->ShowView(typeId_); }

BuildPanel& IndustryInfo::ShowBuildCenter() {
  BuildPanel& offers = errands_.buildPanel();
  offers.InitBuyBuild(typeId_);
  ShowTip(Tip::buyBuild);
  return offers;
}

void IndustryInfo::OnCompanyClick(std::string_view path, std::function<void(Company&)> action) {
  OnClick(path, [this, action = std::move(action)] {
    // The lookup gives null once the company is gone, and the click then does nothing. The
    // reference is meant for this call, so work that runs later has to look the company up again,
    // as the purchase callback does through RefreshProductline().
    if (Company* company = industry()) action(*company);
  });
}

Company* IndustryInfo::industry() const { return Player().myPLine->GetComById(typeId_); }

void IndustryInfo::InitIndustry(Company& company) {
  // Set first, because the lookups behind RefreshView() go by this id. ShowView() has to precede
  // RefreshView() as well, which does nothing on a hidden page.
  typeId_ = company.typeid_();
  ShowView();
  SetText("titleText", company.type.name);
  SetText("Com/title", company.name);
  SetSprite("Com/icon", LoadComIcon(typeId_));
  goods_.Open(company);
  BuildLineRows(company);
  ScrollView(Child("MakeAndSell")).ScrollToTop();
  RefreshView();
  // PointAtPurchase() follows the tip, and goes through Delay() instead of running directly in the
  // tip's callback.
  ShowTip(Tip::MakeAndSell, Bind([this] { Delay(*this, 0, [this] { PointAtPurchase(); }); }));
}

void IndustryInfo::PointAtPurchase() {
  if (Guide::IsTutorialRunning()) Center().guide->ShowGuide(ButtonAt(Scrolling("Buy/head/batchBuy")));
}

void IndustryInfo::Update() {
  const Company* company = industry();
  if (!company) return Center().GoTo(Page::Companies);
  RefreshComponyInfo(*company);
  RefreshProductline();
  ShowLock(Child("Bottom/houseBtn"), ConfigId::UnLock::mybuild);
  ShowLock(Child("Bottom/managerBtn"), ConfigId::UnLock::peopleManage);
  ShowLock(Child("Bottom/businessBtn"), ConfigId::UnLock::coomperation);
}

void IndustryInfo::RefreshView() {
  if (IsActive()) RefreshLabel();
}

void IndustryInfo::RefreshLabel() {
  RefreshProductline();
  // A popup that is not showing gives null here and is passed over, so a refresh does not bring
  // one up.
  if (BuyRawPanel* purchase = errands_.ShownPurchase()) purchase->RefreshView();
  if (ChangeValuePanel* dialog = Center().changeValuePanel.Shown()) dialog->OnRefresh();
}

void IndustryInfo::RefreshProductline() {
  const Company* company = industry();
  if (!company) return;
  goods_.Refresh(*company);
  // Has to come before the loop: a line may have been bought, removed or replaced since the last
  // refresh, and the old rows would then miss it or point at nothing.
  if (!HasRowForEachLine(*company)) BuildLineRows(*company);
  for (LineRow* row : lineRows_) row->RefreshView();
}

void IndustryInfo::RefreshComponyInfo(const Company& company) {
  using ToolExent::ToUnitString;
  SetText("Com/info", fmt::format("流动资产:{}\n分店数量:{}/{}", ToUnitString(company.GetAllMoney()),
                                  company.play.buildManage->GetComBuildNum(typeId_), company.GetBuildMaxNum()));
  SetText("Com/Staffs/staff",
          fmt::format("员工数量:{}/{}(空闲: {}人)\n每日开支:{}/日", company.GetAllStaff(), company.GetCanStaffs(),
                      company.staffs().Num, ToUnitString(company.GetDailyExpenses())));
  SetText(Scrolling("addLine/count"), fmt::format("产线 {}/{}", company.industry.size(), company.companyData.MaxLine));
}

bool IndustryInfo::HasRowForEachLine(const Company& company) const {
  // Compares the two lists by length, order and address, with each row giving the line it points
  // at. Two rows against three lines differ in length; after a time-back the rows give null, which
  // matches no line of the company.
  return std::ranges::equal(lineRows_, company.industry, {}, &LineRow::line, &std::unique_ptr<Industry>::get);
}

void IndustryInfo::BuildLineRows(const Company& company) {
  staffsItem_.HideAll();
  sellItem_.HideAll();
  lineRows_.clear();
  int productionRows = 0;
  for (const auto& line : company.industry) {
    LineRow& row = line->IsMarket() ? static_cast<LineRow&>(sellItem_.Instantiate()) : staffsItem_.Instantiate();
    // Moves the production rows to the front of the parent they share with the sales rows. For the
    // lines production, sales, production, the two production rows get the indexes 0 and 1, and
    // the sales row ends up below them. lineRows_ still keeps the company's order, which
    // HasRowForEachLine() relies on.
    if (!line->IsMarket()) row.GetSceneObject().SetSiblingIndex(productionRows++);
    row.onManage = [this](Industry& managed) { manageIndustrystaff_->ShowMakeStaff(managed); };
    row.InitView(*line);
    lineRows_.push_back(&row);
  }
}

}  // namespace jiaye
