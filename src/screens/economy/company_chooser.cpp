/*
 * Lets the player pick one company and hands its type id to a callback set at opening. The same
 * list serves several purposes: the purpose text goes into the heading and the refusal, and the
 * callback decides what follows. Clicking a row only marks it; Confirm checks the choice, hides
 * the panel and calls back. Update rewrites the funds without rebuilding the rows.
 */
#include "screens/economy/company_chooser.h"

#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "screens/economy/company_list_page.h"
#include "screens/economy/quantity_dialog.h"
#include "screens/shell/game_center.h"
#include "screens/ventures/auction_screen.h"

namespace jiaye {
namespace {

// Serves as the key between rows and companies: type id "a" gives "company_a", which the funds and
// the mark are matched by.
std::string RowName(std::string_view typeId) { return fmt::format("company_{}", typeId); }

}  // namespace

void CreateComInOrOutPanel::Init() {
  OnClick("btnCreate", [this] { Confirm(); });
  OnClick("btnCancel", [this] { Cancel(); });
  OnClickMaskCallback([this] { Cancel(); });
}

void CreateComInOrOutPanel::CreatPanel(bool iscomIn) {
  Open(iscomIn ? "转入" : "转出", [iscomIn](const std::string& typeId) {
    ChangeValuePanel& dialog = *Center().changeValuePanel;
    iscomIn ? dialog.ShowIntoMoney(typeId) : dialog.ShowOutMoney(typeId);
  });
  if (AuctionPanel* auction = Center().RunningAuction()) auction->PauseAuction(false);
}

void CreateComInOrOutPanel::Open(std::string purpose, Choice onChosen) {
  purpose_ = std::move(purpose);
  onChosen_ = std::move(onChosen);
  // Cleared before the list is drawn, so that a choice from the last opening is not marked again.
  chosenType_.clear();
  SetText("head", fmt::format("选择要{}的公司", purpose_));
  RefreshList();
  ShowView();
}

void CreateComInOrOutPanel::RefreshList() {
  rows_.HideAll();
  for (const auto& company : Player().myPLine->productLine) initCommpanyItem(rows_.Instantiate(), *company);
  UpdateComMoney();
  MarkChoice();
}

void CreateComInOrOutPanel::initCommpanyItem(BaseGmManage& row, const Company& company) {
  const std::string& typeId = company.typeid_();
  row.GetSceneObject().SetName(RowName(typeId));
  row.SetText("type", company.name);
  row.SetSprite("icon", LoadComIcon(typeId));
  // typeId is a reference to the company's own string, but the capture makes a copy that the row
  // can keep.
  row.OnClick([this, typeId] {
    chosenType_ = typeId;
    MarkChoice();
  });
}

// The funds move while the player chooses.
void CreateComInOrOutPanel::UpdateComMoney() {
  for (const auto& company : Player().myPLine->productLine) {
    for (BaseGmManage* row : rows_.ActiveRows()) {
      // Matching by name and not by position keeps each sum on its own row even if the company
      // list changes while the panel is open. A company without a row is passed over.
      if (row->GetSceneObject().Name() == RowName(company->typeid_())) row->SetText("money", FundsText(*company));
    }
  }
}

void CreateComInOrOutPanel::MarkChoice() {
  for (BaseGmManage* row : rows_.ActiveRows())
    row->ShowChild("Image", row->GetSceneObject().Name() == RowName(chosenType_));
}

void CreateComInOrOutPanel::Confirm() {
  // Catches both a missing choice and a chosen company that has gone since the list was drawn. The
  // panel stays open for another try.
  if (!Player().myPLine->isHaveTypeCom(chosenType_)) {
    Hint().Refuse(fmt::format("请选择需要{}的公司", purpose_));
    return;
  }
  HideView();
  onChosen_(chosenType_);
}

void CreateComInOrOutPanel::Cancel() {
  // Only cancelling releases the auction here. Confirm leaves it paused, since the quantity dialog
  // comes next.
  if (AuctionPanel* auction = Center().RunningAuction()) auction->ReleaseAuction();
  HideView();
}

}  // namespace jiaye
