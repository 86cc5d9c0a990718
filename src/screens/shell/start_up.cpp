/*
 * Runs the launch: Load opens the first scene and makes the controller, Init starts the tables
 * loading behind a progress bar, and GameStart, run when the bar is full, finishes them and moves
 * on to the home scene. The bar shows elapsed time, not the state of the tables. If the tables
 * fail, the launch stops at a notice whose answer quits.
 */
#include "screens/shell/start_up.h"

#include "core/log.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "framework/hint_panel.h"
#include "framework/music.h"
#include "framework/table_loader.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

constexpr float kStartUpSeconds = 3;
constexpr float kCrashFixRetrySeconds = 1;

}  // namespace

void InitScene::Load() {
  Stage::LoadScene(SceneName::Init, [](SceneObject& scene) {
    // Placed under the stage's root and not in this scene, as GameStart still needs the controller
    // once the home scene has loaded.
    Attach<GameCenter>(Stage::Root().Instantiate("screens/GameCenter"));
    LoadResourceByPath<InitScene>(ResourcePath::UIPath, scene).ShowView();
  });
}

void InitScene::Init() {
  Platform::SetStatusBar(Platform::StatusBar::Visible, true);
  FixAndroidOCrash();

  auto& tables = GetSceneObject().AddComponent<AssetsLoadScript>();
  tables.StartLoadConfig();
  // With no difficulty stored, only the common tables start loading here.
  if (const std::optional<DifficultyMode> stored = StoredDifficulty()) {
    Unit::nowDifficulty = *stored;
    tables.StartLoadDiffeicultyData(*stored);
  }
  EachFrame(*this, Stage::PreloadTemplate);

  const auto showProgress = [this](float share) { Image(Child("init/progress")).SetFillAmount(share); };
  Animate(*this, kStartUpSeconds, showProgress, Ease::Linear).OnComplete([this, &tables] { GameStart(tables); });
}

void InitScene::FixAndroidOCrash() {
  if (Platform::FixAndroidOCrash::TryFix()) return Log::Info("FixAndroidOCrash Suceecss");
  // A failed try is repeated a second later, for as long as it keeps failing.
  Delay(*this, kCrashFixRetrySeconds, [this] { FixAndroidOCrash(); });
}

void InitScene::GameStart(AssetsLoadScript& tables) {
  // Must come before the tables are checked, because a failure there is told through this panel.
  HintPanel::Provide(Center().GetSceneObject());
  if (!FinishLoadingOrExplain(tables, Platform::Quit)) return;

  ButtonExtend::gnaeralAc = AudioClip::Load(Unit::BtnMusic);
  MusicManage::Single().SetBGM(AudioClip::Load(Unit::bgMusic));
  MusicManage::Single().PlayBGM();
  Stage::LoadScene(SceneName::Home, [](SceneObject& scene) {
    scene.AddComponent<PopupUIManage>(Center().GetSceneObject());
    Center().ShowStart();
  });
}

std::optional<DifficultyMode> StoredDifficulty() {
  const std::optional<int> stored = Preferences::GetInt(Unit::difficultKey);
  // A number outside 0 to Hard counts as nothing stored, since the cast below would turn it into a
  // difficulty that does not exist.
  if (!stored || *stored < 0 || *stored > static_cast<int>(DifficultyMode::Hard)) return std::nullopt;
  return static_cast<DifficultyMode>(*stored);
}

bool FinishLoadingOrExplain(AssetsLoadScript& tables, Action onFailure) {
  try {
    tables.Finish();
    return true;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    // The action waits for the player's answer, while false is returned at once, so the caller
    // must stop by itself.
    Hint().Notice("系统提示", "游戏数据文件缺失或损坏，请重新安装游戏。\n存档不受影响。", std::move(onFailure));
    return false;
  }
}

}  // namespace jiaye
