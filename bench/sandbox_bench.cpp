#include <benchmark/benchmark.h>

#include "core/random.h"
#include "data/bundles.h"
#include "rules/stock/sandbox_market.h"

namespace jiaye {
namespace {

// A jump of so many years with every stock listed. Its cost has to grow in step with its length, also when the
// histories are already full, as they are here from the second round on.
void SandboxJump(benchmark::State& state) {
  LoadTables(SandboxTables());
  RandomTool::Seed(1);
  StockListDemoClass sandbox;
  for (const StockRow* row : sandbox.GetUnlisted()) sandbox.UnlockTock(row->id);

  for (auto _ : state) {
    if (const auto refusal = sandbox.DemoStockTest(std::to_string(state.range()), "", "")) {
      state.SkipWithError(refusal->c_str());
      break;
    }
  }
  state.SetComplexityN(state.range());
}
BENCHMARK(SandboxJump)
    ->Arg(10)
    ->Arg(100)
    ->Arg(StockListDemoClass::kLongestJumpYears)
    ->Iterations(3)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jiaye
