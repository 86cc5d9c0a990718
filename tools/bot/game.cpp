/*
 * Plays one game without a window, a second at a time. Both constructors load the tables and seed
 * the random numbers before they build the player's state, which needs the achievements made in
 * Prepare. In each second the strategy acts first, then the waiting dialogs are confirmed, and
 * then the rules and timers advance. Dialogs raised by the rules therefore wait until the next
 * second.
 */
#include "bot/game.h"

#include <utility>

#include "bot/strategy.h"
#include "core/random.h"
#include "core/tick.h"
#include "data/bundles.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "rules/day_cycle.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/journal/unlocks.h"
#include "rules/new_game.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye::Bot {
namespace {

void SkipIntroductions(UnLockManage& unlocks) {
  while (unlocks.GetGuideStep() < UnLockManage::kGuideSteps) unlocks.StepGuide();
  for (const Row& tip : XmlData(ConfigName::FirstUse)) unlocks.SetShowFirstTips(tip.Key());
}

}  // namespace

Game::Game(DifficultyMode difficulty, uint64_t seed) {
  Prepare(difficulty, seed);
  play_ = InitPlayerInfo(*this, *achieves_);
  // The two objects refer to each other, so the link back can only be set once the player's state
  // exists.
  achieves_->setPlayInfo(*play_);
  SkipIntroductions(*play_->unLockManage);
  play_->SaveData();
}

Game::Game(uint64_t seed) {
  const std::optional<std::string> text = RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SaveFile));
  if (!text) Fail("there is no saved game in {}", GlobalData::SavePath());
  // The difficulty is read from the text first, because it decides which tables are loaded.
  Prepare(PlayerInfo::SavedDifficulty(*text), seed);
  play_ = std::make_unique<PlayerInfo>(static_cast<Shell&>(*this), *achieves_, *text);
  achieves_->setPlayInfo(*play_);
}

// Defined here, where the types behind the unique_ptr members are complete.
Game::~Game() = default;

void Game::Prepare(DifficultyMode difficulty, uint64_t seed) {
  LoadTables(CommonTables());
  LoadTables(DifficultyTables(difficulty));
  Unit::nowDifficulty = difficulty;
  RandomTool::Seed(seed);
  achieves_ = std::make_unique<AchievesManage>(static_cast<Shell&>(*this));
}

void Game::PlaySecond(Strategy& strategy) {
  if (GetOutcome() != Outcome::Running) return;
  strategy.Act(*play_);
  ConfirmDialogs();
  // The overshoot carries over. If a day step were 1000 and the interval 300, four steps would
  // reach 1200 and leave 200, so the next second would take three.
  for (; untilLogicStep_ < DayCycle::kDayStepInterval; untilLogicStep_ += DayCycle::kLogicInterval) {
    play_->day->OnLogicAction();
  }
  untilLogicStep_ -= DayCycle::kDayStepInterval;
  play_->day->OnDayAccout();
  TickManage::Pump();
}

void Game::PlayUntil(Strategy& strategy, int day) {
  while (GetOutcome() == Outcome::Running && Day() < day) PlaySecond(strategy);
}

// No offer of an advert is behind this caption. The dialogs of an ending come too late to be confirmed, which leaves
// the last day's save in place.
void Game::ConfirmDialogs() {
  // The list is emptied before the walk, since an action may show another dialog and so append to
  // it.
  for (const ShowContect& dialog : std::exchange(dialogs_, {})) {
    for (const DialogButton& button : dialog.buttons) {
      if (button.caption == "确定" && button.action) button.action();
    }
  }
}

Outcome Game::GetOutcome() const {
  // A loss is tested first, and so outranks a win when both hold.
  if (play_->hospital->IsDead()) return Outcome::Lost;
  return play_->robotManage->gameisOver() ? Outcome::Won : Outcome::Running;
}

int Game::Day() const { return Unit::GameDay(play_->GameTime()); }
int Game::CountCompanies() const { return static_cast<int>(play_->myPLine->productLine.size()); }

}  // namespace jiaye::Bot
