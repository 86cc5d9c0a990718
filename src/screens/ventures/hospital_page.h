#pragma once

#include "framework/screen.h"

namespace jiaye {

class AuctionPanel;
class HospitalBills;
class HospitalManage;
class RobotTechPanel;
class TechMedicinePanel;

// The father's ward: his health, the bill, the two treatments, and the way to the technologies that keep him alive
// and that will wake him.
class HospitalPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void InitShowView();
  void ShowView() override;
  void HideView() override;
  void RefreshView() override;

  // Shows the page's own parts, or gives their room to the storeroom.
  void SetButtonPanel(bool isShown);

  // Rebuilds the storeroom, if it is open.
  void InitCollectauctionPanel();
  void HideRobotTech();

 private:
  void OpenRobotTech();
  void RefreshHealth(const HospitalManage& hospital);
  void RefreshBill(const HospitalBills& bills);
  void RefreshTreatments(const HospitalManage& hospital);
  void RefreshExpression();
  void RefreshCurScore();

  OnDemand<TechMedicinePanel> techMedicinePanel_ = AsPopup();
  OnDemand<RobotTechPanel> robotTech_ = AsPopup();
  OnDemand<AuctionPanel> auctionPanel_ = AsPage();
};

}  // namespace jiaye
