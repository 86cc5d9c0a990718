#pragma once

#include <filesystem>

#include "support/temp_folder.h"

namespace jiaye {

// A data folder with a game that the bot has played on easy until day 850, shortly before the win: eight companies with
// 46 lines, full price histories and a full time-back list. The game is played once, for the first of these.
// Making one also makes it the program's data folder, so that Bot::Game or the driver can continue the game.
class LateGameFolder {
 public:
  LateGameFolder();

  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TempFolder folder_;
};

}  // namespace jiaye
