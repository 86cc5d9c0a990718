#pragma once

#include "screens/ventures/venture_page.h"

namespace jiaye {

class AchievePanel;
class ProductionPanel;

// The page of what the player keeps: the way into the storeroom, the achievements, and the settings.
class CollectionPanel : public VenturePage {
 public:
  using VenturePage::VenturePage;

  void Init() override;
  void RefreshView() override;

  void SetButtonPanel(bool isActive) override;
  void RefreshAuction();

 private:
  void InitSettings();
  void RefreshAchievementPanel();
  void RefreshSound();

  BaseGmManage& boxes_ = Child("Buttons/Scroll View/Viewport/Content").As<BaseGmManage>();
  OnDemand<AchievePanel> achievePanel_ = AsPopup();
  OnDemand<ProductionPanel> productionPanel_ = AsPopup();
};

}  // namespace jiaye
