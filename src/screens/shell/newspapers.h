#pragma once

#include "core/date.h"
#include "framework/popup.h"
#include "screens/shell/stories.h"

namespace jiaye {

// One newspaper's front page.
class NewPaperPanel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void InitShow(const NewPaperData& data, Date time);
};

// Tells the opening and the endings as four newspapers that land on a desk, one per click.
class StartAnimationPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;

  // Ends with a notice to sign, which starts the game.
  void ShowStart();
  // These two end the game after their last page.
  void ShowEnd();
  void ShowOver();

 private:
  void Tell(const Story& story, Date time, Action afterLastPage);
  // Fills the pages, hidden, with the story as it stands on that date.
  void InitPaper(const Story& story, Date time);
  void PlayNextPage();
  void Land(SceneObject& sheet, Action onClick);
  void Sign();
  void AwaitClick(Action action);

  size_t papaerIndex_ = 0;
  Action afterLastPage_;
};

// The thanks of the first-package edition to a player who has won. The winning newspapers wait for it.
class DonationPanel : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override;
};

}  // namespace jiaye
