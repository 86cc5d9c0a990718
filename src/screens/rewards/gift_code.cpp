#include "screens/rewards/gift_code.h"

#include "rules/rewards/bridge.h"

namespace jiaye {

void CodePanel::Init() {
  OnClick("back", [this] { AndroidSDK::GetSinagle().UseGift(inputCode_.Text()); });
  OnClickMaskCallback([this] { HideView(); });
}

void CodePanel::InitShow() {
  inputCode_.SetText("");
  ShowView();
}

}  // namespace jiaye
