// jiaye-count goes on with the game in a data folder, played by the steady bot, for a number of days. Under a profiler
// that counts instructions, it gives the cost of a logic step and of a day change on the same inputs every time: see
// bench/count.sh.

#include <cstdlib>

#include "bot/arguments.h"
#include "bot/game.h"
#include "bot/steady.h"
#include "core/faults.h"
#include "core/tick.h"
#include "data/paths.h"

namespace jiaye {
namespace {

constexpr uint64_t kSeed = 1;

void Run(const std::string& folder, int days) {
  Tick::SetTimers(Tick::Timers::ByHand);
  GlobalData::SetDataFolder(folder);
  Bot::Game game(kSeed);
  Bot::Steady steady;
  game.PlayUntil(steady, game.Day() + days);
  if (game.GetOutcome() != Bot::Outcome::Running) Fail("the game ended on day {}", game.Day());
}

}  // namespace
}  // namespace jiaye

int main(int argc, char** argv) {
  try {
    if (argc != 3) jiaye::Fail("usage: jiaye-count DATA_FOLDER DAYS");
    jiaye::Run(argv[1], jiaye::Bot::ReadNumber(argv[2]));
    return jiaye::TakeFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
