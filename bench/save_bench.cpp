/*
 * Measures turning a large save into text and back, writing it as the main save, and appending to
 * and loading the time-back list. The text benchmarks work in memory alone, while the others first
 * build a FullFolder, which makes a temporary folder the data folder and fills the list before the
 * clock starts.
 */
#include <benchmark/benchmark.h>

#include "data/paths.h"
#include "data/records.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/time_back_file.h"
#include "support/sample_save.h"
#include "support/temp_folder.h"

namespace jiaye {
namespace {

// About 100 kB of text, much of it price histories, like the save of a long game.
SaveData::PlayerData LargeSave() { return SampleSave(10, 120); }

// A save folder whose time-back list is full.
struct FullFolder {
  FullFolder() {
    GlobalData::SetDataFolder(folder.Path());
    // The bound is inclusive, so the list is saved to MaxBankDay + 1 times.
    for (int day = 0; day <= Unit::MaxBankDay; ++day) list.SaveBank(text);
  }

  // Declared first, so it is destroyed last, after the list that was filled in it.
  TempFolder folder;
  std::string text = BsonHelper::ToJson(LargeSave());
  TimeBackFile list;
};

void WriteSaveText(benchmark::State& state) {
  const SaveData::PlayerData save = LargeSave();
  for (auto _ : state) benchmark::DoNotOptimize(BsonHelper::ToJson(save));
  // Converted once more after the loop, so that counting the bytes costs no measured time.
  state.counters["bytes"] = static_cast<double>(BsonHelper::ToJson(save).size());
}
BENCHMARK(WriteSaveText)->Unit(benchmark::kMillisecond);

void ReadSaveText(benchmark::State& state) {
  const std::string text = BsonHelper::ToJson(LargeSave());
  for (auto _ : state) benchmark::DoNotOptimize(BsonHelper::FromJson<SaveData::PlayerData>(text));
}
BENCHMARK(ReadSaveText)->Unit(benchmark::kMillisecond);

void WriteMainSave(benchmark::State& state) {
  const FullFolder saves;
  for (auto _ : state) RWLocalFile::SaveString(saves.text, GlobalData::SavePath(), FileName::SaveFile);
}
// Waiting for the disk uses hardly any processor time, so the wall clock is what counts here.
BENCHMARK(WriteMainSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void AppendToTimeBackFile(benchmark::State& state) {
  FullFolder saves;
  for (auto _ : state) saves.list.SaveBank(saves.text);
}
BENCHMARK(AppendToTimeBackFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadTimeBackFile(benchmark::State& state) {
  FullFolder saves;
  for (auto _ : state) saves.list.LoadBank();
}
BENCHMARK(LoadTimeBackFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace jiaye
