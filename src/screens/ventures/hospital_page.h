#pragma once

#include <string_view>

#include "core/color.h"
#include "screens/ventures/venture_page.h"

namespace jiaye {

class HospitalBills;
class HospitalManage;
class RobotTechPanel;
class TechMedicinePanel;

// The share of full health that fills the bar, in single precision.
float HealthShare(int hp, int maxHp);
// Green above four fifths and yellow above two fifths, as the filled share compares in double precision.
Color HealthColor(double share);
// How well the medicine still works, by its potency.
std::string_view PotencyNote(int potency);
// The name of a face's icon, by the level of its robot technology.
std::string_view ExpressionIcon(int level);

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
