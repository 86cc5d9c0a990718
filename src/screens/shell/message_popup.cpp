/*
 * Fills the list afresh from the player's log at each showing, scrolled to the top, where the
 * newest message stands.
 */
#include "screens/shell/message_popup.h"

#include "core/backwards.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "screens/shell/game_center.h"

namespace jiaye {

void MessagePanel::Init() {
  OnClickMaskCallback([this] { HideView(); });
}

void MessagePanel::ShowView() {
  PopupUIbase::ShowView();
  ScrollView(Child("Scroll View")).ScrollToTop();
  RefreshView();
}

void MessagePanel::RefreshView() {
  // Rows are reused: without this, a second refresh would add the log below the rows already
  // shown.
  rows_.HideAll();
  for (const StateData::MessageData& message : Backwards(Player().message->message())) {
    Label(rows_.Instantiate().GetSceneObject()).SetText(MessageManage::MessageToString(message));
  }
}

}  // namespace jiaye
