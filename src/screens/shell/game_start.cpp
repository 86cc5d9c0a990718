// How the controller starts, continues, restores and ends a game.

#include <algorithm>

#include "core/log.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "engine/stage.h"
#include "framework/hint_panel.h"
#include "framework/table_loader.h"
#include "rules/day_cycle.h"
#include "rules/journal/unlocks.h"
#include "rules/new_game.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/server_requests.h"
#include "screens/economy/company_list_page.h"
#include "screens/shell/game_center.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/start_up.h"
#include "screens/shell/title_screen.h"
#include "screens/shell/tutorial.h"

namespace jiaye {
namespace {

constexpr int kClockRefreshMilliseconds = 10;

}  // namespace

void GameCenter::ShowStart() {
  HintPanel::Provide(GetSceneObject());
  achieves_ = std::make_unique<AchievesManage>(*this);
  LoadResourceByPath<StartScene>(ResourcePath::UIPath, GetSceneObject()).ShowView();
}

void GameCenter::LoadDifficultConfig() { tables_.StartLoadDiffeicultyData(Unit::nowDifficulty); }

bool GameCenter::FinishLoadingTables() {
  return FinishLoadingOrExplain(tables_, [this] { OverGame(); });
}

void GameCenter::StartNewGame() {
  if (!FinishLoadingTables()) return;
  player_ = InitPlayerInfo(*this, *achieves_);
  StartGame(false);
}

void GameCenter::ContinueGame() {
  if (loadSave(SaveSource::MainFile)) return;
  const auto giveUp = [this] { OverGame(); };
  const auto restore = [this, giveUp] {
    if (!loadSave(SaveSource::Backup)) Notice("系统提示", "还原失败", giveUp);
  };
  Ask("系统提示", "上次保存数据异常尝试还原", restore, giveUp);
}

// False when the save is to blame. Tables that cannot be loaded are not its fault, and get their own message.
bool GameCenter::loadSave(SaveSource source) {
  const DifficultyMode before = Unit::nowDifficulty;
  try {
    const std::optional<std::string> text =
        source == SaveSource::MainFile ? RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SaveFile))
                                       : RWLocalFile::ReadFirstLine(GlobalData::BackupFilePath(FileName::SaveFile));
    if (!text) Fail("cant find bank save");

    // A game never goes on at a harder level than it was saved on, or than the player last chose.
    const DifficultyMode saved = PlayerInfo::SavedDifficulty(*text);
    Unit::nowDifficulty = std::min(saved, StoredDifficulty().value_or(saved));
    LoadDifficultConfig();
    if (!FinishLoadingTables()) return true;

    player_ = std::make_unique<PlayerInfo>(*this, *achieves_, *text);
    if (source == SaveSource::Backup) player_->KeepBackupAtNextSave();
    StartGame(true);
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("cannot continue the saved game: {}", error.what()));
    AbandonStart();
    Unit::nowDifficulty = before;
    return false;
  }
}

void GameCenter::StartGame(bool haveSave) {
  clockHolds_.Clear();
  gameTick_ = std::make_unique<Tick>(1, kClockRefreshMilliseconds);
  homeFrame->ShowGame(*player_);
  GoTo(Page::Companies);
  player_->RefreshFixedMoney();

  // The goal comes at once, and confirming it raises the mask at once, so that a dialog's mask lies over the pages
  // from the click that ends the newspapers until the tutorial's mask stands. A quick second click meant for the
  // notice would otherwise open whatever of the company list lies under it.
  if (!haveSave) {
    const auto startTutorial = [this] { guide->ShowGuide(commpanyList->GetFirstItmeButton()); };
    player_->unLockManage->SetShowFirstTips(ConfigId::firstID::startGame, startTutorial);
  }
  if (!Guide::IsTutorialRunning()) HttpManage::SendLogin();
  RefeshCharmShow();
  achieves_->setPlayInfo(*player_);

  DayCycle& day = *player_->day;
  gameTick_->InvokeLoop(
      clockSteps_, [&day] { day.OnDayAccout(); }, DayCycle::kDayStepInterval, DayCycle::kDayStepInterval);
  gameTick_->InvokeLoop(
      clockSteps_, [&day] { day.OnLogicAction(); }, 0, DayCycle::kLogicInterval);
}

// Leaves nothing of a start that failed part-way, so that the restore begins like a first attempt.
void GameCenter::AbandonStart() {
  clockSteps_.Renew();
  gameTick_.reset();
  homeFrame.Unload();
  commpanyList.Unload();
  player_.reset();
}

void GameCenter::OverGame() {
  clockSteps_.Renew();
  GetSceneObject().Destroy();
  InitScene::Load();
}

}  // namespace jiaye
