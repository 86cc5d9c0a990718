#include "late_game.h"

#include <algorithm>

#include "bot/game.h"
#include "bot/steady.h"
#include "core/tick.h"
#include "data/paths.h"
#include "rules/economy/catalog.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

constexpr uint64_t kSeed = 1;
constexpr size_t kLinesPerCompany = 6;

bool HasEveryLine(const PlayerInfo& play) {
  const auto& companies = play.myPLine->productLine;
  const auto isComplete = [](const auto& company) { return company->industry.size() == kLinesPerCompany; };
  return companies.size() == play.catalog->Types().size() && std::ranges::all_of(companies, isComplete);
}

// Only the last day goes to the disk. The time-back list has been kept in memory all along.
struct PlayedGame {
  PlayedGame() {
    Tick::SetTimers(Tick::Timers::ByHand);
    GlobalData::KeepNoSaves();
    Bot::Game game(DifficultyMode::Easy, kSeed);
    Bot::Steady steady;
    while (!HasEveryLine(game.play())) {
      game.PlayUntil(steady, game.Day() + 1);
      if (game.GetOutcome() != Bot::Outcome::Running) Fail("the game ended before every line was built");
    }
    GlobalData::SetDataFolder(folder.Path());
    game.PlayUntil(steady, game.Day() + 1);
  }

  TempFolder folder;
};

}  // namespace

LateGameFolder::LateGameFolder() {
  static const PlayedGame played;
  std::filesystem::copy(played.folder.Path(), Path(), std::filesystem::copy_options::recursive);
  GlobalData::SetDataFolder(Path());
}

}  // namespace jiaye
