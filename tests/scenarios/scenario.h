#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "rules/shell.h"
#include "support/temp_folder.h"

namespace jiaye {

class PlayerInfo;

// For the rules while there is no window.
class NoScreens : public Shell {
  void ShowHint(ShowContect) override {}
};

// Plays the real game, with the shipped content, in a data folder of its own.
class Scenario : public testing::Test {
 protected:
  using Preparation = std::function<void(PlayerInfo&)>;

  // Starts the program anew on the same folder, and waits for the title screen.
  void Launch();

  // Saves a first day past the tutorial, with every tip seen and the advert reminder off, as `prepare` changes it
  // with no window. Then launches the game and continues that save.
  void ContinueFrom(const Preparation& prepare = {});
  void Continue();
  // From the open choice of difficulty, through the opening, to the signed notice that waits for its last click.
  void SignNotice(std::string_view difficulty);
  // The same, and that click, to the first tip.
  void StartNewGame(std::string_view difficulty);

  // Clicks or presses a key, and waits until any popup has opened or closed.
  void Click(std::string_view path);
  void Choose(std::string_view caption);
  void Key(std::string_view name);
  // Drags a slider all the way to the right.
  void DragToEnd(std::string_view path);
  // Clicks through the four front pages of an opening or an ending.
  void ReadNewspapers();

  // Lets the clock run until so many days have ended.
  void PassDays(int days);
  bool IsClockRunning();
  // Backs out of every dialog that has piled up.
  void DismissDialogs();

  // The text of the hint dialog, or nothing when it is closed.
  std::string Dialog() const;

  TempFolder folder;
  Driver::Options options = {.dataFolder = folder.Path()};
  std::unique_ptr<Driver> game;
};

// The game day on which the last feature opens.
int LastUnlockDay(const PlayerInfo& play);
// For a preparation: settles the days until every feature is open.
void UnlockEverything(PlayerInfo& play);

}  // namespace jiaye
