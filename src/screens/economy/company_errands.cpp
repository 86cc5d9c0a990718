/*
 * Opens the popups that a company's page leads to, each after the check that applies to it.
 * Purchases need room, while branches and managers need their feature unlocked; a failed check
 * ends the errand before any popup opens. Research, branches and managers also report their
 * first-visit tip once the popup has been opened.
 */
#include "screens/economy/company_errands.h"

#include "rules/economy/company.h"
#include "rules/economy/purchasing.h"
#include "rules/journal/unlocks.h"
#include "rules/player_info.h"
#include "screens/development/branch_offers.h"
#include "screens/development/manager_popup.h"
#include "screens/development/research_popup.h"
#include "screens/economy/raw_purchase.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void CompanyErrands::OpenPurchase(Company& company, Action RefreshIndustryInfo) {
  if (!CheckRoomToBuy(company)) return;
  // Set before InitView, so the panel already has this page's callback when it starts up.
  buyRawPanel_->RefreshIndustryInfo = std::move(RefreshIndustryInfo);
  buyRawPanel_->InitView(company);
}

void CompanyErrands::OpenResearch(const Company& company) {
  satPanel_->InitShowScienceInfo(company.typeid_());
  Player().unLockManage->SetShowFirstTips(ConfigId::firstID::science);
}

void CompanyErrands::OpenBranches(const Company& company) {
  if (!Player().unLockManage->CheckUnlocked(ConfigId::UnLock::mybuild)) return;
  buildPanel_->InitBuyBuild(company.typeid_());
  // Placed after the unlock check, so a refused click does not touch the tip.
  Player().unLockManage->SetShowFirstTips(ConfigId::firstID::myBuild);
}

void CompanyErrands::OpenManagers(const Company& company) {
  if (!Player().unLockManage->CheckUnlocked(ConfigId::UnLock::peopleManage)) return;
  managerPanel_->InitShowView(company.typeid_());
  Player().unLockManage->SetShowFirstTips(ConfigId::firstID::peopleManage);
}

BuildPanel& CompanyErrands::buildPanel() { return *buildPanel_; }

BuyRawPanel* CompanyErrands::ShownPurchase() const { return buyRawPanel_.Shown(); }

void ShowLock(const SceneObject& button, std::string_view feature) {
  // Affects the picture alone; clicks are turned away by CheckUnlocked in OpenBranches and
  // OpenManagers.
  button.Find("lock").SetActive(!Player().unLockManage->GetUnLockState(feature));
}

}  // namespace jiaye
