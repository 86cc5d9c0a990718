/*
 * Declares a popup that fills a pool of text rows from the log whenever it is shown or refreshed.
 */
#pragma once

#include "framework/popup.h"
#include "framework/row_pool.h"

namespace jiaye {

// The message log, newest first.
class MessagePanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
  void ShowView() override;
  void RefreshView() override;

 private:
  ItemManage<> rows_{Child("Scroll View/Viewport/Content/Text")};
};

}  // namespace jiaye
