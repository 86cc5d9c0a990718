#pragma once

#include <string_view>

#include "framework/screen.h"

namespace jiaye {

class BuildPanel;
class BuyRawPanel;
class Company;
class ManagerPanel;
class ScienceAndTechnologyPanel;

// The popups that both the company list and the company page offer for a company, each with what has to hold before
// it opens and with its first-use tip. Either page has a set of its own.
class CompanyErrands {
 public:
  explicit CompanyErrands(TemplateHome home) : home_(home) {}

  // `RefreshIndustryInfo` runs after a purchase.
  void OpenPurchase(Company& company, Action RefreshIndustryInfo = {});
  void OpenResearch(const Company& company);
  void OpenBranches(const Company& company);
  void OpenManagers(const Company& company);

  BuildPanel& buildPanel();
  // Null while the purchase is not open.
  BuyRawPanel* ShownPurchase() const;

 private:
  TemplateHome home_;
  OnDemand<BuyRawPanel> buyRawPanel_ = home_;
  OnDemand<ScienceAndTechnologyPanel> satPanel_ = home_;
  OnDemand<BuildPanel> buildPanel_ = home_;
  OnDemand<ManagerPanel> managerPanel_ = home_;
};

// Shows the padlock of a button for as long as its feature has not opened.
void ShowLock(const SceneObject& button, std::string_view feature);

}  // namespace jiaye
