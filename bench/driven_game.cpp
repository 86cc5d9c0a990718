/*
 * Plays the game by clicks and waits: the constructor starts a driver on the late save's folder
 * and sits out the start-up, and each click is followed by a pause and a sweep of dialogs.
 */
#include "driven_game.h"

#include <algorithm>

namespace jiaye {
namespace {

constexpr int kStartUpMilliseconds = 3200;
constexpr int kPopupMilliseconds = 350;

}  // namespace

DrivenGame::DrivenGame() {
  driver_ = std::make_unique<Driver>(Driver::Options{.dataFolder = folder_.Path()});
  WaitForTitle();
}

void DrivenGame::WaitForTitle() { driver_->Wait(kStartUpMilliseconds); }

void DrivenGame::Continue() { Click("StartScene/btnContinue"); }

void DrivenGame::Click(std::string_view path) {
  driver_->Click(path);
  driver_->Wait(kPopupMilliseconds);
  DismissDialogs();
}

void DrivenGame::DismissDialogs() {
  // Closing one dialog can bring up another, so the panel is looked for again after each wait.
  while (driver_->IsShown("HintPanel")) {
    const bool canCancel =
        std::ranges::any_of(driver_->Tree("HintPanel"), [](const Driver::Node& node) { return node.text == "取消"; });
    canCancel ? driver_->Choose("取消") : driver_->Click("HintPanel/BG/Buttons/Button");
    driver_->Wait(kPopupMilliseconds);
  }
}

}  // namespace jiaye
