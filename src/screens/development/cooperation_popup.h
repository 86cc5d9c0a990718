#pragma once

#include <string>
#include <string_view>

#include "framework/row_pool.h"
#include "screens/development/company_popup.h"

namespace jiaye {

// The deals that a company has signed, over this week's offers of cooperation.
class CooperPanel : public CompanyPopup {
 public:
  using CompanyPopup::CompanyPopup;
  using CompanyPopup::ShowView;

  void Init() override;
  void ShowView(std::string_view companyType) { Open(companyType); }

 private:
  void Draw() override;
  void RefreshMyCoomperation();
  void RefreshUnCoomperation();
  void ShowDeal(const std::string& slot, const std::string& id);
  void AddOffer(const std::string& id);

  void Sign(const std::string& id);
  void AskForNewOffers();

  ItemManage<> offers_{Child("root/Cooper/Viewport/Content/CooperItem")};
};

}  // namespace jiaye
