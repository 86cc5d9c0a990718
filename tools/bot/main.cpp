// jiaye-bot plays a new game with no window, and says how it ended.

#include <cstdlib>
#include <memory>

#include "bot/arguments.h"
#include "bot/game.h"
#include "bot/steady.h"
#include "core/faults.h"
#include "core/tick.h"
#include "data/paths.h"

namespace jiaye::Bot {
namespace {

constexpr std::string_view kUsage =
    "usage: jiaye-bot --difficulty easy|normal|hard --strategy idle|steady --seed N [--data-dir DIR] [--until-day D]";

// An empty difficulty, strategy or seed means that the option was not given. The other two may be
// left out: an empty folder means that nothing is saved.
struct Options {
  std::optional<DifficultyMode> difficulty;
  std::unique_ptr<Strategy> strategy;
  std::optional<int> seed;
  std::string dataFolder;
  int lastDay = Game::kNoLastDay;
};

std::unique_ptr<Strategy> ReadStrategy(std::string_view word) {
  if (word == "idle") return std::make_unique<Idle>();
  if (word == "steady") return std::make_unique<Steady>();
  Fail("there is no strategy \"{}\"", word);
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  // Options come in pairs of name and value. In "--seed 7 --until-day" the last name has no value,
  // which ends in the usage message.
  for (int at = 1; at < argc; at += 2) {
    const std::string_view name = argv[at];
    const std::string_view value = at + 1 < argc ? argv[at + 1] : "";
    if (value.empty()) Fail("{}", kUsage);
    if (name == "--difficulty") {
      options.difficulty = ReadDifficulty(value);
    } else if (name == "--strategy") {
      options.strategy = ReadStrategy(value);
    } else if (name == "--seed") {
      options.seed = ReadNumber(value);
    } else if (name == "--data-dir") {
      options.dataFolder = value;
    } else if (name == "--until-day") {
      options.lastDay = ReadNumber(value);
    } else {
      Fail("{}", kUsage);
    }
  }
  // Checked after the loop, so the options may come in any order. If one is repeated, the last
  // counts.
  if (!options.difficulty || !options.strategy || !options.seed) Fail("{}", kUsage);
  return options;
}

void Run(const Options& options) {
  Tick::SetTimers(Tick::Timers::ByHand);
  // Where saves go has to be settled before the game is built, since its constructor already
  // saves.
  if (options.dataFolder.empty()) {
    GlobalData::KeepNoSaves();
  } else {
    GlobalData::SetDataFolder(options.dataFolder);
  }

  Game game(*options.difficulty, *options.seed);
  game.PlayUntil(*options.strategy, options.lastDay);
  // The doubled braces print as single ones, which makes the result one JSON object on a line.
  fmt::print("{{\"outcome\":\"{}\",\"day\":{},\"companies\":{}}}\n", OutcomeName(game.GetOutcome()), game.Day(),
             game.CountCompanies());
}

}  // namespace
}  // namespace jiaye::Bot

int main(int argc, char** argv) {
  try {
    jiaye::Bot::Run(jiaye::Bot::ReadOptions(argc, argv));
    // Faults noted during play turn the exit code into a failure, even though the result has been
    // printed.
    return jiaye::TakeFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
