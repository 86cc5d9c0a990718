/*
 * Gives the branch popups their common parts: the icon and address in a building's row, and a sale
 * that goes through only after a question naming the agent's fee.
 */
#include "screens/development/branch_popup.h"

#include "framework/icons.h"
#include "rules/development/real_estate.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void BranchPopup::ShowBuilding(BaseGmManage& row, const StateData::BuildData& build) {
  const BulidManage& estate = *Player().buildManage;
  row.SetSprite("Image", LoadBuildIcon(estate.GetHouse(build).icon));
  row.SetText("address", "地址:" + estate.GetAddressString(build));
}

void BranchPopup::AskToSell(const StateData::BuildData& build) {
  const int fee = Player().buildManage->houseFee();
  // The action holds its own copy of the building, so it does not depend on the caller's reference
  // when the answer comes.
  Confirm("提示", fmt::format("无住处的员工将在次日辞职，\n出售后将抽取{}%的中介费\n是否确实出售", fee),
          [build] { Player().buildManage->SellBuildData(build); });
}

}  // namespace jiaye
