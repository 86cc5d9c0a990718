/*
 * Runs the title, from which a save is continued or a new game begun at a chosen difficulty, with
 * a warning first if a save exists. Either way the title destroys itself and hands over, to the
 * controller or to the opening newspapers. The age rating comes separately: Init asks the platform
 * for it, and the answer arrives as JSON in InitAge.
 */
#include "screens/shell/title_screen.h"

#include "core/log.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "engine/platform.h"
#include "framework/hint_panel.h"
#include "rules/rewards/bridge.h"
#include "rules/rewards/payloads.h"
#include "screens/rewards/share.h"
#include "screens/shell/game_center.h"
#include "screens/shell/newspapers.h"

namespace jiaye {
namespace {

// Looks for the file at each call, so a click goes by what is there at that moment and not by what
// was there when the title was built.
bool HasSave() { return RWLocalFile::IsHaveFile(GlobalData::SaveFilePath(FileName::SaveFile)); }

}  // namespace

void StartScene::Init() {
  SetText("vision", "当前版本:" + Unit::vision);
  GetSceneObject().Set("hasSave", HasSave());
  OnClick("btnStart", [this] { OnClickStart(); });
  OnClick("btnContinue", [this] { OnClickContinue(); });

  auto& choice = Attach<PopupUIbase>(Child("Difficulty"));
  choice.OnClickMaskCallback([&choice] { choice.HideView(); });
  choice.SetType(PopupUIbase::Type::none);
  OnClick("Difficulty/btneasy", [this] { StartAnim(DifficultyMode::Easy); });
  OnClick("Difficulty/btnnormal", [this] { StartAnim(DifficultyMode::Normal); });
  OnClick("Difficulty/btnhard", [this] { StartAnim(DifficultyMode::Hard); });

  AndroidSDK& sdk = AndroidSDK::GetSinagle();
  OnClick("btnhelp", [&sdk] { sdk.ShowFAQS(); });
  OnClick("btnshare", [this] { sharePanel_->InitShow(shareType::shareNews); });
  OnClick("Age", [&sdk] { sdk.OpenAgeUI(); });
  sdk.OnLogin.Set(*this, [](std::string_view) { Log::Info("Init"); });
  sdk.OnAgeCallBack.Set(*this, [this](std::string_view json) { InitAge(json); });
  // Asked only after the callback is set, so that an answer given at once is not lost.
  sdk.InitAge();
}

void StartScene::OnClickStart() {
  const auto choose = [this] { Child("Difficulty").As<PopupUIbase>().ShowView(); };
  if (!HasSave()) return choose();
  // Agreeing only opens the choice of difficulty. No file is touched here, and the player can
  // still back out by clicking the mask.
  Hint().Ask("提示", "当前已有存档，是否覆盖重新开始!!!\n(将丢失所有游戏进度)", Bind(choose));
}

void StartScene::OnClickContinue() {
  if (!HasSave()) return Hint().Notice("提示", "没有读取到存档");
  GetSceneObject().Destroy();
  Center().ContinueGame();
}

void StartScene::StartAnim(DifficultyMode difficulty) {
  Unit::nowDifficulty = difficulty;
  // StoredDifficulty reads this number at the next start-up, which can then begin loading that
  // difficulty's tables early.
  Preferences::SetInt(Unit::difficultKey, static_cast<int>(difficulty));
  StartAintomar();
}

// The title gives way to the opening newspapers, which start the game.
void StartScene::StartAintomar() {
  GetSceneObject().Destroy();
  Center().newPaperPanel->ShowStart();
}

void StartScene::InitAge(std::string_view json) {
  const std::optional<AgeAnswer> answer = ReadAgeAnswer(json);
  // An answer that cannot be read leaves the button and its badges as they were.
  if (!answer) return;
  ShowChild("Age", answer->showsButton);
  // The children are named after the ratings, so at most the matching badge shows; a name that
  // fits none hides them all.
  for (SceneObject* rating : Child("Age").Children()) rating->SetActive(rating->Name() == answer->badge);
}

}  // namespace jiaye
