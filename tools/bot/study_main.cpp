// jiaye-study DIFFICULTY PLAYER SEED plays one game and prints its milestones in a line, for scripts/balance.sh.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bot/arguments.h"
#include "bot/books.h"
#include "bot/game.h"
#include "bot/steady.h"
#include "core/tick.h"
#include "data/paths.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital.h"

namespace jiaye::Bot {
namespace {

// A player who has not won after ten hours has given up.
constexpr int kLastDay = 3000;

// The day on which the incomes of the different players are compared. All of them live to see it.
constexpr int kCensusDay = 400;

const std::pair<std::string_view, Habits> kPlayers[] = {
    {"steady", {}},
    {"casual", {.deals = false, .slowness = 3}},
    {"no-research", {.research = false}},
    {"no-managers", {.managers = false}},
    {"no-branches", {.branches = false}},
    {"no-deals", {.deals = false}},
    {"little-charm", {.charm = false}},
    {"no-charm", {.auctions = false, .charm = false}},
};

std::unique_ptr<Strategy> ReadPlayer(std::string_view word) {
  if (word == "idle") return std::make_unique<Idle>();
  for (const auto& [name, habits] : kPlayers) {
    if (name == word) return std::make_unique<Steady>(habits);
  }
  Fail("there is no player \"{}\"", word);
}

// The longest run of days over which a count has stood still.
class Lull {
 public:
  void Note(int count) {
    days_ = std::exchange(count_, count) == count ? days_ + 1 : 0;
    longest_ = std::max(longest_, days_);
  }
  int longest() const { return longest_; }

 private:
  int count_ = 0;
  int days_ = 0;
  int longest_ = 0;
};

// It changes with every line, branch and level of research.
int SizeOfBusiness(const PlayerInfo& play) {
  int size = 0;
  for (const auto& company : play.myPLine->productLine) {
    size += static_cast<int>(company->industry.size()) + company->GetCanStaffs();
  }
  for (const auto& technology : play.SatManage->Save().Data) size += technology.Lv;
  return size;
}

void Study(std::string_view difficulty, std::string_view player, int seed) {
  Game game(ReadDifficulty(difficulty), seed);
  const std::unique_ptr<Strategy> strategy = ReadPlayer(player);
  std::vector<int> foundingDays;
  double censusIncome = 0;
  Lull growth;
  Lull care;
  while (game.GetOutcome() == Outcome::Running && game.Day() < kLastDay) {
    game.PlayUntil(*strategy, game.Day() + 1);
    foundingDays.resize(game.CountCompanies(), game.Day());
    if (game.Day() == kCensusDay) censusIncome = Income(game.play());
    growth.Note(SizeOfBusiness(game.play()));
    care.Note(static_cast<int>(game.play().hospital->State()));
  }

  fmt::print("{} {} {} {} {} {} {:.0f} {} {}", difficulty, player, seed, OutcomeName(game.GetOutcome()), game.Day(),
             game.CountCompanies(), censusIncome, growth.longest(), care.longest());
  for (size_t company = 1; company < foundingDays.size(); ++company) fmt::print(" {}", foundingDays[company]);
  fmt::print("\n");
}

}  // namespace
}  // namespace jiaye::Bot

int main(int argc, char** argv) {
  try {
    if (argc != 4) jiaye::Fail("usage: jiaye-study DIFFICULTY PLAYER SEED");
    jiaye::Tick::SetTimers(jiaye::Tick::Timers::ByHand);
    jiaye::GlobalData::KeepNoSaves();
    jiaye::Bot::Study(argv[1], argv[2], jiaye::Bot::ReadNumber(argv[3]));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
