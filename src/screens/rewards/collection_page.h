#pragma once

#include "framework/screen.h"

namespace jiaye {

class AchievePanel;
class AuctionPanel;
class ProductionPanel;

// The page of what the player keeps: the way into the storeroom, the achievements, and the settings.
class CollectionPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void ShowView() override;
  void HideView() override;
  void RefreshView() override;

  // Shows the three boxes, or makes room for the storeroom.
  void SetButtonPanel(bool isActive);
  void RefreshAuction();
  void InitCollectauctionPanel();

 private:
  void InitSettings();
  void OpenStoreroom();
  void RefreshAchievementPanel();

  BaseGmManage& boxes_ = Child("Buttons/Scroll View/Viewport/Content").As<BaseGmManage>();
  OnDemand<AuctionPanel> auctionPanel_ = AsPage();
  OnDemand<AchievePanel> achievePanel_ = AsPopup();
  OnDemand<ProductionPanel> productionPanel_ = AsPopup();
};

}  // namespace jiaye
