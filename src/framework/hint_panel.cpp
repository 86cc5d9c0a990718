#include "framework/hint_panel.h"

#include <algorithm>

#include "core/text.h"
#include "data/xml_data.h"
#include "framework/icons.h"

namespace jiaye {

void HintPanel::Provide(SceneObject& parent) {
  if (!GetObject<HintPanel>()) AddObject(LoadResourceByPath<HintPanel>(ResourcePath::UIPopupPath, parent));
}

void HintPanel::ShowHint(ShowContect dialog) { Present(showStack_.emplace_back(std::move(dialog))); }

void HintPanel::ShowDescribeHint(std::string_view id, const std::vector<std::string>& values, Action callBack) {
  namespace Column = ConfigField::Describe;
  const XmlData table(ConfigName::Describe);
  const Row& row = table[id];
  ShowHint({.title = row[Column::title],
            .contect = FillIn(row[Column::content], values),
            .buttons = {{"确定", std::move(callBack)}},
            .isLeft = row[Column::isleft] == "1"});
}

void HintPanel::HideView() {
  if (!showStack_.empty()) showStack_.pop_back();
  PopupUIbase::HideView();
  if (!showStack_.empty()) Present(showStack_.back());
}

void HintPanel::Present(const ShowContect& dialog) {
  SetText("BG/Hand", dialog.title);
  SetText("BG/contect", Unescape(dialog.contect));
  const bool hasIcon = dialog.index != kNoValue;
  SetSprite("BG/icon", hasIcon ? LoadMessageIcon(dialog.index) : Sprite());
  ShowChild("BG/icon", hasIcon);
  GetSceneObject().Set("flushLeft", dialog.isLeft);
  GetSceneObject().Set("buttonCount", static_cast<int>(dialog.buttons.size()));
  ScrollView(Child("BG/contect")).ScrollToTop();

  ClearButton();
  for (const DialogButton& button : dialog.buttons) {
    BaseGmManage& row = buttons_.Instantiate();
    row.SetText("Text", button.caption);
    row.OnClick([this, button] {
      if (button.closes) HideView();
      if (button.action) button.action();
    });
  }
  // The main action is the first one that does not merely back out.
  const auto isMain = [](const DialogButton& button) { return button.caption != "取消"; };
  const auto main = std::ranges::find_if(dialog.buttons, isMain);
  if (main != dialog.buttons.end()) {
    buttons_.ActiveRows()[main - dialog.buttons.begin()]->GetSceneObject().Set("kind", std::string("main"));
  }

  // The newspapers may have opened over a panel that was already up.
  IsShow() ? BringToFront() : ShowView();
}

// The buttons are new for each dialog, so that a press on the last one cannot end as a click on this one.
void HintPanel::ClearButton() { buttons_.ClearAll(); }

HintPanel& Hint() { return ObjectManage::Require<HintPanel>(); }

PopupUIManage::PopupUIManage(SceneObject& object, SceneObject& dialogParent) : BaseGmManage(object) {
  AddObject(*this);
  HintPanel::Provide(dialogParent);
}

}  // namespace jiaye
