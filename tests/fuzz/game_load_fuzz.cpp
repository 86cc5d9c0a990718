// A save text as the game loads it, on the shipped tables: a text that reads but makes no sense is refused with the
// readers' error, and a game that loads saves a text that loads again, and comes to saving the same.
#include <memory>

#include "core/date.h"
#include "core/random.h"
#include "core/tick.h"
#include "data/bundles.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "fuzz/fuzz.h"
#include "fuzz/silent_shell.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "support/temp_folder.h"

namespace jiaye {
namespace {

// The tables, the data folder and the real time stay the same for every input.
void PrepareOnce() {
  static const TempFolder folder = [] {
    LoadTables(CommonTables());
    LoadTables(DifficultyTables(DifficultyMode::Easy));
    PinUnixSeconds(1'700'000'000);
    return TempFolder();
  }();
  GlobalData::SetDataFolder(folder.Path().string());
  Unit::nowDifficulty = DifficultyMode::Easy;
}

// Loads the text, and gives what the game then saves. Nothing when the text is refused. Loading may draw new offers,
// so each load draws from the same seed.
std::optional<std::string> LoadAndSave(Shell& shell, std::string_view text) {
  RandomTool::Seed(7);
  AchievesManage achievements(shell);
  std::unique_ptr<PlayerInfo> play;
  if (!Fuzz::Accepts([&] { play = std::make_unique<PlayerInfo>(shell, achievements, text); })) return std::nullopt;
  achievements.setPlayInfo(*play);
  play->SaveData();
  play.reset();
  TickManage::Pump();
  return RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SaveFile));
}

}  // namespace
}  // namespace jiaye

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  PrepareOnce();
  Fuzz::SilentShell shell;
  const std::optional<std::string> first = LoadAndSave(shell, Fuzz::Bytes(data, size));
  if (!first) return 0;
  // Loading may put right what it finds, drawing from the seed as it does so. Once the game has saved, a load
  // changes nothing more.
  const std::optional<std::string> saved = LoadAndSave(shell, *first);
  Fuzz::Require(saved.has_value(), "a game that loads saves a text that loads again");
  Fuzz::Require(LoadAndSave(shell, *saved) == saved, "a game that is saved and loaded again saves the same text");
  return 0;
}
