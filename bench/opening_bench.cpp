/*
 * Times how long the last click of a route takes to open its screen. A lambda that runs before
 * main registers one benchmark for each entry of Routes(). Open then starts a fresh game, plays
 * the earlier clicks with the clock paused and times only the last. Continue measures the step
 * from the title to the company list in the same way.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "driven_game.h"

namespace jiaye {
namespace {

// A fixed count also keeps the library from repeating a benchmark until its time is stable, which
// would mix later openings into the first.
constexpr int kRounds = 1;

// The clicks that lead from the company list to a screen, and something that is shown once it is open.
struct Route {
  std::string shown;
  // Must hold at least one click, since the last one is taken with back().
  std::vector<std::string> clicks;
};

std::vector<Route> Routes() {
  const std::string company = "CommpanyList/Scroll View/Viewport/Content/ComItem/Button";
  const std::string lines = "IndustryInfo/MakeAndSell/Viewport/Content/";
  const std::string hospital = "HomeFrame/Buttons/btnHospital";
  const std::string invest = "HomeFrame/Buttons/btnInvest";
  const std::string doors = "InvestPanel/Buttons/Scroll View/Viewport/Content/";
  const std::string collection = "HomeFrame/Buttons/btnStoreroom";
  return {
      {"HintPanel", {"CommpanyList/helpBtn"}},
      {"MessagePanel", {"HomeFrame/RollLabel"}},
      {"CreateComPanel", {"CommpanyList/btns/btnCreateCom"}},
      {"CreateComInOrOutPanel", {"CommpanyList/btns/btnmoneyIn"}},
      {"IndustryInfo", {company}},
      {"ChangeValuePanel", {company, "IndustryInfo/Com/btnOut"}},
      {"ManageStaffPanel", {company, "IndustryInfo/Com/Staffs/btnfire"}},
      {"ManageIndustryStaffPanel", {company, lines + "Staffs/Content/product/productPanel/manageBtn"}},
      {"BuyRawPanel", {company, lines + "Buy/head/batchBuy"}},
      {"StaffsAndBuildPanel", {company, "IndustryInfo/Com/btnBranches"}},
      {"ScienceAndTechnologyPanel", {company, "IndustryInfo/Bottom/researchBtn"}},
      {"BuildPanel", {company, "IndustryInfo/Bottom/houseBtn"}},
      {"ManagerPanel", {company, "IndustryInfo/Bottom/managerBtn"}},
      {"CooperPanel", {company, "IndustryInfo/Bottom/businessBtn"}},
      {"HospitalPanel", {hospital}},
      {"TechMedicinePanel", {hospital, "HospitalPanel/techMedicineBtn"}},
      {"RobotTechPanel", {hospital, "HospitalPanel/techRobatBtn"}},
      {"InvestPanel", {invest}},
      {"StockPanel", {invest, doors + "BtnStock"}},
      {"StockInfoPanel", {invest, doors + "BtnStock", "StockPanel/StockList/Scroll View/Viewport/Content/StockItem"}},
      {"RobotRacePanel", {invest, doors + "BtnHorse"}},
      {"AuctionPanel", {invest, doors + "BtnAuction"}},
      {"CollectionPanel", {collection}},
      {"AuctionPanel", {collection, "BtnStoreroom"}},
      {"AchievePanel", {collection, "BtnAchievement"}},
      {"ProductionPanel", {collection, "btnproduction"}},
      {"CodePanel", {collection, "btnCode"}},
      {"BarPanel", {"HomeFrame/Buttons/btnBar"}},
  };
}

// The first opening in a run of the program, which is the slowest: from the click until the window is drawn.
void Open(benchmark::State& state, const Route& route) {
  // Declared outside the loop so that the game is still there for the check after it, and is torn
  // down off the clock.
  std::optional<DrivenGame> game;
  for (auto _ : state) {
    state.PauseTiming();
    game.reset();
    game.emplace().Continue();
    // Stops one short of the end: of three clicks, steps 0 and 1 are played here and the third is
    // timed.
    for (size_t step = 0; step + 1 < route.clicks.size(); ++step) game->Click(route.clicks[step]);
    // The timed click goes straight to the driver. DrivenGame::Click would add its fixed wait to
    // the result and dismiss dialogs, among them the HintPanel that the first route expects to
    // find.
    state.ResumeTiming();
    (*game)->Click(route.clicks.back());
  }
  if (!(*game)->IsShown(route.shown)) state.SkipWithError("it did not open");
}

void Continue(benchmark::State& state) {
  std::optional<DrivenGame> game;
  for (auto _ : state) {
    state.PauseTiming();
    game.reset();
    game.emplace();
    state.ResumeTiming();
    (*game)->Click("StartScene/btnContinue");
  }
}
BENCHMARK(Continue)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool isRegistered = [] {
  for (const Route& route : Routes()) {
    const std::string& button = route.clicks.back();
    // The button is part of the name because two routes show AuctionPanel: they become
    // Open/AuctionPanel/BtnAuction and Open/AuctionPanel/BtnStoreroom. In a path without a slash,
    // rfind gives npos, adding 1 wraps it to 0, and the whole path is kept.
    const std::string name = "Open/" + route.shown + "/" + button.substr(button.rfind('/') + 1);
    benchmark::RegisterBenchmark(name.c_str(), Open, route)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace jiaye
