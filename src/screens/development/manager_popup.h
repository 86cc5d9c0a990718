/*
 * Opens by company type id and leaves the timing of redraws to CompanyPopup, whose Draw hook fills
 * the manager's card and the pooled candidate rows.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/records/development.h"
#include "framework/row_pool.h"
#include "screens/development/company_popup.h"

namespace jiaye {

class Company;

// A company's professional manager, over the candidates of the talent market.
class ManagerPanel : public CompanyPopup {
 public:
  using CompanyPopup::CompanyPopup;

  void Init() override;
  void InitShowView(std::string_view companyType) { Open(companyType); }

 private:
  // Valid only while the company exists.
  const Company& Employer() const;
  void Draw() override;
  // Null shows the hint in place of the card.
  void ShowCurManager(const StateData::ManagerData* manager);
  void AddCandidate(const StateData::ManagerData& candidate);

  void Invite(const std::string& id);
  void AskForNewCandidates();
  void AskToDismiss();

  ItemManage<> candidates_{Child("root/Scroll View/Viewport/Content/ManagerPanel")};
};

}  // namespace jiaye
