/*
 * Lets the player choose a company and enters it in the robot race. The list is rebuilt on every
 * Update, so a click only has to store the id, and the highlight follows with the next rebuild.
 */
#include "screens/ventures/entrant_picker.h"

#include "framework/icons.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "rules/ventures/robot_race.h"
#include "screens/economy/company_list_page.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void BuildChangeSllot::Init() {
  OnClickMaskCallback([this] { HideView(); });
  OnClick("Cancel", [this] { HideView(); });
  OnClick("Ok", [this] {
    Player().robotManage->Enter(nowSelect_);
    HideView();
  });
}

void BuildChangeSllot::ShowSelectComView() {
  // Emptied so that RefreshList falls back on the first company.
  nowSelect_.clear();
  RefreshList();
  ShowView();
}

void BuildChangeSllot::RefreshList() {
  // A time-back can undo the founding of the chosen company.
  if (!Player().myPLine->isHaveTypeCom(nowSelect_)) nowSelect_.clear();
  rows_.HideAll();
  for (const auto& company : Player().myPLine->productLine) {
    const std::string& typeId = company->typeid_();
    // Runs before the highlight below, so the first row is marked in the same pass. Without any
    // company the choice stays empty.
    if (nowSelect_.empty()) nowSelect_ = typeId;
    BaseGmManage& row = rows_.Instantiate();
    row.SetSprite("icon", LoadComIcon(typeId));
    row.SetText("Text", company->name);
    row.SetText("money", FundsText(*company));
    row.ShowChild("bg", typeId == nowSelect_);
    row.OnClick([this, typeId] { nowSelect_ = typeId; });
  }
}

}  // namespace jiaye
