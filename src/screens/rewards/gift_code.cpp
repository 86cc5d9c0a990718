/*
 * Sends the typed code to UseGift from the button or the enter key, and opens with an empty field.
 */
#include "screens/rewards/gift_code.h"

#include "rules/rewards/bridge.h"

namespace jiaye {

void CodePanel::Init() {
  const Action send = [this] { AndroidSDK::GetSinagle().UseGift(inputCode_.Text()); };
  OnClick("back", send);
  inputCode_.OnEnter(*this, send);
  OnClickMaskCallback([this] { HideView(); });
}

void CodePanel::InitShow() {
  inputCode_.SetText("");
  ShowView();
}

}  // namespace jiaye
