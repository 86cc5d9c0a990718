#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "bot/game.h"
#include "core/atomic_file.h"
#include "core/faults.h"
#include "core/tick.h"
#include "data/paths.h"
#include "late_game.h"
#include "rules/day_cycle.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t kSeed = 1;

// Nobody looks after the game meanwhile, so both benchmarks are over before the father or a warehouse could notice.
constexpr int kSteps = 3000;
constexpr int kDays = 15;

// The budget is 30 microseconds.
void LogicStep(benchmark::State& state) {
  const LateGameFolder folder;
  const Bot::Game game(kSeed);
  for (auto _ : state) {
    game.play().day->OnLogicAction();
    TickManage::Pump();
  }
}
BENCHMARK(LogicStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void WriteAndSync(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const bool isWritten = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
  if (close(file) != 0 || !isWritten) Fail("cannot write {}", path);
}

// How long it takes to put a copy of the three save files on the disk in the plainest way.
Clock::duration TimePlainWriting() {
  Clock::duration time{};
  for (const std::string_view name : {FileName::SaveFile, FileName::BankFile, FileName::SettingFile}) {
    const std::string path = GlobalData::SaveFilePath(name);
    const std::string bytes = ReadWholeFile(path).value();
    const Clock::time_point start = Clock::now();
    WriteAndSync(path + ".plain", bytes);
    time += Clock::now() - start;
  }
  return time;
}

// The budget is 16 ms of processor time, and twice the wall time of plain writing.
void DayChange(benchmark::State& state) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const LateGameFolder folder;
  const Bot::Game game(kSeed);
  TimePlainWriting();

  Milliseconds dayChanges{};
  Milliseconds plainWriting{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    game.play().day->GOToNextDay();
    TickManage::Pump();
    dayChanges += Clock::now() - start;

    state.PauseTiming();
    plainWriting += TimePlainWriting();
    state.ResumeTiming();
  }
  state.counters["plain_ms"] = plainWriting.count() / kDays;
  state.counters["times_plain"] = dayChanges / plainWriting;
}
BENCHMARK(DayChange)->Iterations(kDays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jiaye
