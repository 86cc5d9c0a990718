#include "late_game.h"

#include "bot/game.h"
#include "bot/steady.h"
#include "core/faults.h"
#include "core/tick.h"
#include "data/paths.h"

namespace jiaye {
namespace {

constexpr uint64_t kSeed = 1;
// bench/count.sh counts the steps that follow this day.
constexpr int kLateDay = 850;

// Only the last day goes to the disk. The time-back list has been kept in memory all along.
struct PlayedGame {
  PlayedGame() {
    Tick::SetTimers(Tick::Timers::ByHand);
    GlobalData::KeepNoSaves();
    Bot::Game game(DifficultyMode::Easy, kSeed);
    Bot::Steady steady;
    game.PlayUntil(steady, kLateDay - 1);
    GlobalData::SetDataFolder(folder.Path());
    game.PlayUntil(steady, kLateDay);
    if (game.GetOutcome() != Bot::Outcome::Running) Fail("the game ended before day {}", kLateDay);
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
