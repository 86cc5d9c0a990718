/*
 * Lets a bot play two games, one short and one long, and keeps their records for tests, and also
 * writes a save text into a data folder. Each record is a static inside its function, so the first
 * call plays the game and later calls return the same object.
 */
#include "scenarios/bot_saves.h"

#include "bot/game.h"
#include "bot/steady.h"
#include "core/faults.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/xml_data.h"
#include "rules/player_info.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/robot_race.h"
#include "scenarios/scenario.h"

namespace jiaye {
namespace {

constexpr int kEarlyDay = 6;
constexpr int kBusyDays = 30;
constexpr double kWindfall = 1e11;
constexpr int kCardsOfEachKind = 3;
constexpr int kLastDayToRace = 400;

// Changes the game it is given, so it comes after the bot's last day.
StateData::PlayerData SaveWithCards(PlayerInfo& play) {
  for (const Row& item : XmlData(ConfigName::Auction)) {
    if (play.auction->GetItem(item.Key()).usable) play.AddCollect(item.Key(), kCardsOfEachKind);
  }
  return play.MakeRecord();
}

}  // namespace

const StateData::PlayerData& EarlySave() {
  static const StateData::PlayerData save = [] {
    GlobalData::KeepNoSaves();
    Bot::Game game(DifficultyMode::Easy, 1);
    Bot::Steady strategy;
    game.PlayUntil(strategy, kEarlyDay);
    return SaveWithCards(game.play());
  }();
  return save;
}

const StateData::PlayerData& LateSave() {
  static const StateData::PlayerData save = [] {
    GlobalData::KeepNoSaves();
    Bot::Game game(DifficultyMode::Easy, 1);
    Bot::Steady strategy;
    game.play().GetMoney(kWindfall);
    // With the last unlock on day 100, the bot would play until day 130.
    int day = LastUnlockDay(game.play()) + kBusyDays;
    game.PlayUntil(strategy, day);
    while (game.play().robotManage->RaceData().playerRonotData.empty()) {
      // The bot decides when to race, so this limit ends a wait that might otherwise last forever.
      if (day == kLastDayToRace) Fail("the bot has not raced by day {}", day);
      game.PlayUntil(strategy, ++day);
    }
    return SaveWithCards(game.play());
  }();
  return save;
}

void InstallSave(const std::filesystem::path& folder, const std::string& text) {
  std::filesystem::remove_all(folder);
  // The folder must be set before SavePath is asked for.
  GlobalData::SetDataFolder(folder);
  RWLocalFile::SaveString(text, GlobalData::SavePath(), FileName::SaveFile);
}

}  // namespace jiaye
