#pragma once

#include <string>

#include "engine/tween.h"
#include "framework/screen.h"
#include "screens/ventures/venture_bar.h"

namespace jiaye {

class BuildChangeSllot;
class RobotManager;

// The robot race, inside the invest page. When the player has taken part, the results are unveiled once, from the
// third place up.
class RobotRacePanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;
  void ShowView() override;
  void HideView() override;
  void RefreshView() override { InitShow(); }

  // Shows the race as it stands, and starts to unveil results that the player has not seen.
  void InitShow();

 private:
  void Draw();
  void DrawLanes(const RobotManager& race);
  void DrawJoinButton(const RobotManager& race);
  void DrawPodium(const RobotManager& race);
  void DrawStakes(const RobotManager& race);

  void RandRobot();
  void ResetMask(int place, int flashesLeft);
  void RevealPlace(int place);
  void FinishReveal();
  void SetOverAllHouse();
  void StopReveal();
  void ShowPlayerRank();

  // The picker stands beside this screen, on the invest page.
  OnDemand<BuildChangeSllot> selCom_{{ResourcePath::UIPopupPath, *GetSceneObject().Parent(), "ChangeSllot"}};
  VentureBar bar_{*this};
  Toggle& isAttention_ = Child("Toggle").As<Toggle>();
  Tween nextRevealStep_;
  std::string spotlight_;  // The id of the robot that the reveal is pointing at.
};

}  // namespace jiaye
