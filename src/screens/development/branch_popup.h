#pragma once

#include "data/records/development.h"
#include "framework/row_pool.h"
#include "screens/development/company_popup.h"

namespace jiaye {

// What the two popups that list buildings have in common.
class BranchPopup : public CompanyPopup {
 public:
  using CompanyPopup::CompanyPopup;

 protected:
  // A row of the pool with the building's picture and address.
  template <class Row>
  static Row& AddBuilding(ItemManage<Row>& rows, const StateData::BuildData& build) {
    Row& row = rows.Instantiate();
    ShowBuilding(row, build);
    return row;
  }

  void AskToSell(const StateData::BuildData& build);

 private:
  static void ShowBuilding(BaseGmManage& row, const StateData::BuildData& build);
};

}  // namespace jiaye
