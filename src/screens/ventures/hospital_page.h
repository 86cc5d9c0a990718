#pragma once

#include "screens/ventures/venture_page.h"

namespace jiaye {

class HospitalBills;
class HospitalManage;
class RobotTechPanel;
class TechMedicinePanel;

// The father's ward: his health, the bill, the two treatments, and the way to the technologies that keep him alive
// and that will wake him.
class HospitalPanel : public VenturePage {
 public:
  using VenturePage::VenturePage;

  void Init() override;
  void InitShowView();
  void RefreshView() override;

  void SetButtonPanel(bool isActive) override;

  void HideRobotTech();

 private:
  void RefreshHealth(const HospitalManage& hospital);
  void RefreshBill(const HospitalBills& bills);
  void RefreshTreatments(const HospitalManage& hospital);
  void RefreshExpression();
  void RefreshLaboratory();
  void RefreshCurScore();

  OnDemand<TechMedicinePanel> techMedicinePanel_ = AsPopup("techMedicinePanel");
  OnDemand<RobotTechPanel> robotTech_ = AsPopup();
};

}  // namespace jiaye
