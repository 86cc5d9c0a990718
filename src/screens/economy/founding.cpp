/*
 * Fills the popup with a row for each foundable kind of company and passes the chosen one to the
 * player's companies. A click on a row stores its id in chosenType_ and rebuilds the rows, which
 * moves the mark; Found() reads that id later.
 */
#include "screens/economy/founding.h"

#include "core/number_text.h"
#include "framework/icons.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void CreateComPanel::Init() {
  OnClick("btnCreate", [this] { Found(); });
  OnClick("btnCancel", [this] { HideView(); });
  OnClickMaskCallback([this] { HideView(); });
}

void CreateComPanel::ShowView() {
  RefreshView();
  PopupUIbase::ShowView();
}

void CreateComPanel::RefreshView() {
  const CompanyManage& companies = *Player().myPLine;
  rows_.HideAll();
  for (const CompanyType* type : companies.FoundableTypes()) InitButton(rows_.Instantiate(), *type);
}

void CreateComPanel::InitButton(BaseGmManage& row, const CompanyType& type) {
  const bool isOwned = Player().myPLine->isHaveTypeCom(type.id);
  row.SetText("type", fmt::format("{}公司{}", type.name, isOwned ? "(已创办)" : ""));
  row.SetText("money", "资金:" + ToolExent::ToUnitString(type.minMoney));
  row.SetSprite("icon", LoadComIcon(type.id));
  row.GetSceneObject().Set("faded", isOwned);
  row.ShowChild("Image", type.id == chosenType_);
  row.OnClick([this, typeId = type.id] {
    chosenType_ = typeId;
    RefreshView();
  });
}

void CreateComPanel::Found() {
  // A refusal leaves the popup open with the choice kept; only a founding closes it and refreshes
  // the pages.
  if (!Player().myPLine->Found(chosenType_)) return;
  HideView();
  Center().RefeshView();
}

}  // namespace jiaye
