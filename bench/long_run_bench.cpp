#include <benchmark/benchmark.h>
#include <malloc.h>

#include "driven_game.h"
#include "rules/day_cycle.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

constexpr std::string_view kFirstCompany = "CommpanyList/Scroll View/Viewport/Content/ComItem/Button";
constexpr int kDaysPerYear = 365;

// What the program has allocated and not freed, which shows a leak long before the resident size does.
double HeapMebibytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Game seconds per second of the driver, on a company's page.
void DriverSpeed(benchmark::State& state) {
  constexpr int kSeconds = 12;
  DrivenGame game;
  game.Continue();
  game.Click(kFirstCompany);
  for (auto _ : state) {
    game->Wait(kSeconds * 1000);
    game.DismissDialogs();
  }
  state.counters["times_real_time"] = {kSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(DriverSpeed)->Iterations(10)->Unit(benchmark::kMillisecond);

void VisitEveryPage(DrivenGame& game) {
  for (const Page page : {Page::Hospital, Page::Invest, Page::Storeroom, Page::Bar, Page::Companies}) {
    Center().GoTo(page);
    game->Wait(DayCycle::kLogicInterval);
    game.DismissDialogs();
  }
  game.Click(kFirstCompany);
}

// Of each day only the first steps are played, and the father never gets worse, so that the game goes on.
void PlayYear(DrivenGame& game) {
  static const StateData::HospitalData health = Player().hospital->Save();
  VisitEveryPage(game);
  for (int day = 0; day < kDaysPerYear; ++day) {
    Player().hospital = std::make_unique<HospitalManage>(Player(), health);
    Player().day->GOToNextDay();
    game->Wait(3 * DayCycle::kLogicInterval);
    game.DismissDialogs();
    game->TakeCalls();  // The driver would otherwise keep the report of every bankruptcy.
  }
}

void PlayAndEndGame(DrivenGame& game) {
  game.Continue();
  VisitEveryPage(game);
  Center().OverGame();
  game.WaitForTitle();
}

// The early rounds fill the caches, and the rest should add nothing.
void MeasureGrowth(benchmark::State& state, DrivenGame& game, void (*round)(DrivenGame&)) {
  round(game);
  state.counters["first_MiB"] = HeapMebibytes();
  benchmark::IterationCount rounds = 0;
  for (auto _ : state) {
    round(game);
    if (++rounds == state.max_iterations / 2) state.counters["middle_MiB"] = HeapMebibytes();
  }
  state.counters["last_MiB"] = HeapMebibytes();
}

void TenYears(benchmark::State& state) {
  DrivenGame game;
  game.Continue();
  MeasureGrowth(state, game, PlayYear);
}
BENCHMARK(TenYears)->Iterations(9)->Unit(benchmark::kSecond);

void TwentyGames(benchmark::State& state) {
  DrivenGame game;
  MeasureGrowth(state, game, PlayAndEndGame);
}
BENCHMARK(TwentyGames)->Iterations(19)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace jiaye
