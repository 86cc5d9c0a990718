#pragma once

#include <string>
#include <vector>

#include "core/dialogs.h"
#include "framework/popup.h"
#include "framework/row_pool.h"

namespace jiaye {

// The one modal dialog. A dialog that opens while another is up takes the panel over, and closing it brings the
// earlier one back.
class HintPanel : public PopupUIbase, public Dialogs {
 public:
  using PopupUIbase::PopupUIbase;

  // Makes the panel under `parent`, unless there is one already.
  static void Provide(SceneObject& parent);

  void ShowHint(ShowContect dialog) override;

  // The help text of a row of "Describe", with `values` in its placeholders.
  void ShowDescribeHint(std::string_view id, const std::vector<std::string>& values = {}, Action callBack = {});

  // Closes the dialog on top.
  void HideView() override;

 private:
  void Present(const ShowContect& dialog);
  void ClearButton();

  std::vector<ShowContect> showStack_;
  ItemManage<> buttons_{Child("BG/Buttons/Button")};
};

// The registered dialog: `return Hint().Refuse("仓库已满");`
HintPanel& Hint();

// The main scene's keeper of popups. It sees to it that the hint dialog is there before anybody asks for it.
class PopupUIManage : public BaseGmManage {
 public:
  PopupUIManage(SceneObject& object, SceneObject& dialogParent);
};

}  // namespace jiaye
