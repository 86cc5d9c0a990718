#pragma once

#include <memory>
#include <string_view>

#include "drive/driver.h"
#include "late_game.h"

namespace jiaye {

// The real game at its title screen, with a late save to continue.
class DrivenGame {
 public:
  DrivenGame();

  Driver* operator->() const { return driver_.get(); }

  // Waits out the start-up picture.
  void WaitForTitle();
  // From the title to the company list.
  void Continue();
  // Clicks, waits for what opens, and backs out of the dialogs that have come up meanwhile.
  void Click(std::string_view path);
  void DismissDialogs();

 private:
  LateGameFolder folder_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace jiaye
