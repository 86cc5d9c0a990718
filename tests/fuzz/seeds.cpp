// Writes the first inputs of every fuzz target into a folder of its name: files as the game writes them, the bundles
// of the build, the tables of the content, and the answers that the desktop host gives.
// jiaye-fuzz-seeds SEEDS SHARE TABLES
#include <filesystem>
#include <iostream>

#include <QSettings>

#include "core/text.h"
#include "data/bundles.h"
#include "data/paths.h"
#include "data/records.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/time_back_file.h"
#include "fuzz/fuzz.h"
#include "fuzz/silent_shell.h"
#include "host/ledger.h"
#include "rules/day_cycle.h"
#include "rules/new_game.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "support/sample_save.h"
#include "support/temp_folder.h"

namespace jiaye {
namespace {

namespace fs = std::filesystem;
using BsonHelper::ToJson;

void WriteText(const fs::path& path, std::string_view text) { Fuzz::PutFile(path.string(), text); }

// SaveString takes a name without its extension, and is the way the main save is replaced. The
// other records go through WriteFile, which needs the full file name.
void WriteSaves(const fs::path& seeds) {
  RWLocalFile::SaveString(ToJson(SaveData::PlayerData()), seeds / "game_save", "new");
  RWLocalFile::SaveString(ToJson(SampleSave()), seeds / "game_save", "sample");
  RWLocalFile::WriteFile(seeds / "settings_save", "new.sav", ToJson(SaveData::Achieves()));
  RWLocalFile::WriteFile(seeds / "settings_save", "sample.sav", ToJson(SampleSave<SaveData::Achieves>()));
  RWLocalFile::WriteFile(seeds / "delivery_save", "new.sav", ToJson(SaveData::DeliveryData()));
  RWLocalFile::WriteFile(seeds / "delivery_save", "sample.sav", ToJson(SampleSave<SaveData::DeliveryData>()));

  // The game writes the time-back list piece by piece, and once wrote it whole.
  const TempFolder folder;
  // TimeBackFile writes to the path of BankFile under the data folder, so the list is built in a
  // temporary folder and copied out from there.
  GlobalData::SetDataFolder(folder.Path().string());
  TimeBackFile file;
  // Of neighbouring texts of one day the list keeps only the last, so both saves stay in it only
  // if their days differ.
  file.SaveBank(ToJson(SampleSave(1, 1)));
  file.SaveBank(ToJson(SaveData::PlayerData()));
  fs::copy_file(GlobalData::SaveFilePath(FileName::BankFile), seeds / "time_back" / "two.sav");
  RWLocalFile::WriteFile(seeds / "time_back", "whole.sav", R"({"Data":["{ \"_t\" : \"PlayerData\" }"]})");
}

// A new game as the game saves it, and the same a month later.
void WriteGames(const fs::path& seeds) {
  LoadTables(CommonTables());
  LoadTables(DifficultyTables(DifficultyMode::Easy));
  const TempFolder folder;
  GlobalData::SetDataFolder(folder.Path().string());
  Fuzz::SilentShell shell;
  AchievesManage achievements(shell);
  const std::unique_ptr<PlayerInfo> play = InitPlayerInfo(shell, achievements);
  // The game takes the achievements when it is built, so they can be pointed back at the game only
  // afterwards. The load target keeps the same order.
  achievements.setPlayInfo(*play);
  // One state feeds two targets. The game_save target puts its input down as a file and reads
  // that, so it gets the file itself; game_load hands its input straight to PlayerInfo, so it gets
  // the text as read. The copy does not overwrite, so a name must not be one that WriteSaves has
  // used in game_save.
  const auto save = [&](std::string_view name) {
    play->SaveData();
    fs::copy_file(GlobalData::SaveFilePath(FileName::SaveFile), seeds / "game_save" / fmt::format("{}.sav", name));
    WriteText(seeds / "game_load" / name, *RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SaveFile)));
  };
  save("new-game");
  // Ends each day at once instead of running its seconds. Thirty turns lead from day 1 to day 31.
  for (int day = 0; day < 30; ++day) play->day->GOToNextDay();
  save("a-month-on");
}

// Flattens the tree, since the replay program lists only the top level of a folder: "a/b.xml"
// becomes "a-b.xml". Two paths that flatten to one name do not stop the copy; the later one
// replaces the earlier.
void CopyFiles(const fs::path& from, std::string_view extension, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    if (entry.path().extension() != extension) continue;
    const std::string name = fs::relative(entry.path(), from).string();
    fs::copy_file(entry.path(), to / ReplaceAll(name, "/", "-"), fs::copy_options::overwrite_existing);
  }
}

void WriteHostFiles(const fs::path& seeds) {
  {
    // The braces matter: QSettings writes its pending values when it is destroyed, so the file is
    // complete at the end of the block.
    QSettings preferences(QString::fromStdString((seeds / "preferences" / "Preferences.ini").string()),
                          QSettings::IniFormat);
    preferences.setValue("difficulty", 1);
    preferences.setValue("music", 0);
    preferences.setValue("uuid", "家业-7");
  }

  // Leaves one order open, one added and closed again, and one used code.
  Ledger ledger((seeds / "ledger" / "Ledger.json").string());
  ledger.AddOrder("108");
  ledger.CloseOrder(ledger.AddOrder("109").id);
  ledger.UseCode("JIAYE2026");

  WriteText(seeds / "payment" / "paid", R"({"order_id":"1767000000-1","cp_product_id":"108"})");
  // Differs from the plain answer in two ways: the order id is a number, and the secret code holds
  // an escaped character.
  WriteText(seeds / "payment" / "coded", R"({"order_id":7,"cp_product_id":"108","secret_code":"s\u5143"})");
  WriteText(seeds / "gift" / "listed", R"({"gift_cfg":[{"gift_id":"106","gift_num":"2"}]})");
  // Here gift_cfg is a string that itself holds the JSON array, and the id and number inside it
  // are not quoted.
  WriteText(seeds / "gift" / "wrapped", R"({"gift_cfg":"[{\"gift_id\":201,\"gift_num\":1}]"})");
  WriteText(seeds / "gift" / "ordered",
            R"({"gift_cfg":[{"gift_id":"106","gift_num":"1"}],"order_id":"gift-3c5bc5d6fcfe5ad0"})");
  WriteText(seeds / "age_answer" / "shown", R"({"b":"true","i":"12"})");
  WriteText(seeds / "age_answer" / "hidden", R"({"b":"false","i":"16"})");
}

}  // namespace
}  // namespace jiaye

int main(int argc, char** argv) {
  using namespace jiaye;
  if (argc != 4) {
    std::cerr << "usage: jiaye-fuzz-seeds SEEDS SHARE TABLES\n";
    return 2;
  }
  const fs::path seeds = argv[1];
  // Everything under SEEDS is deleted, inputs added by hand too. The copies that do not overwrite
  // rely on this, as copy_file throws when its target exists.
  fs::remove_all(seeds);
  for (const char* target : {"game_save", "game_load", "settings_save", "delivery_save", "time_back", "bundle", "table",
                             "preferences", "ledger", "payment", "gift", "age_answer"}) {
    // The folders have to exist before the writers run: PutFile opens a file but creates no
    // folder, and ends the program when it cannot write.
    fs::create_directories(seeds / target);
  }
  WriteSaves(seeds);
  // WriteGames loads the tables, so the asset folder is set before it; WriteSaves does without
  // them.
  GlobalData::SetAssetFolder(argv[2]);
  WriteGames(seeds);
  CopyFiles(argv[2], ".ab", seeds / "bundle");
  CopyFiles(argv[3], ".xml", seeds / "table");
  WriteHostFiles(seeds);
  return 0;
}
