/*
 * Stops the game when the prompt opens, and hides it only once ConfirmPlayName accepts the text
 * sent by button or enter key.
 */
#include "screens/rewards/name_entry.h"

#include "rules/rewards/player_name.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void PlayNamePanel::Init() {
  OnClick("back", [this] { OnclickBackBtn(); });
  InputField(Child("Code")).OnEnter(*this, [this] { OnclickBackBtn(); });
}

void PlayNamePanel::InitShow() {
  Center().StopGame(ClockHold::Pause);
  ShowView();
}

void PlayNamePanel::OnclickBackBtn() {
  if (ConfirmPlayName(Player(), InputField(Child("Code")).Text())) HideView();
}

}  // namespace jiaye
