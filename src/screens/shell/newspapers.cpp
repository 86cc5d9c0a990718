/*
 * Plays a story as four sheets that fly in one after another, each landing arming the click that
 * brings the next. Tell fills and hides the sheets, keeps the action for after the last one and
 * starts the chain, in which PlayNextPage and Land call each other through that click. The opening
 * then goes on to a notice that is signed before the game starts, while both endings hand over to
 * the controller.
 */
#include "screens/shell/newspapers.h"

#include "core/numbers.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/unit.h"
#include "rules/player_info.h"
#include "rules/ventures/hospital.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// Names of child objects in the order they land. Page i of a story goes on sheet i, so this array
// must stay as long as a Story.
constexpr std::array<std::string_view, 4> kPapers = {"KaoLaRiBao", "HuanQiuRiBao", "JinJiXunRiBao", "GuoMingRiBao"};

constexpr float kLandingSeconds = 0.6f;
constexpr float kSigningSeconds = 1;
constexpr Vec2 kThrownFrom = {1400, -500};
constexpr Vec2 kRestingPlace = {20, 0};

}  // namespace

void NewPaperPanel::InitShow(const NewPaperData& data, Date time) {
  // The sheet's own number "startShape" is its issue on the starting date, and each day since adds
  // one: with 100 there, ten days in reads 110.
  const int issue = DaysBetween(Unit::StartTime, time) + Trunc(GetSceneObject().GetNumber("startShape"));
  SetText("title", data.title);
  SetText("time", fmt::format("{}  第{}期", ToolExent::ToCnString(time), issue));
  SetText("article", data.article);
  SetSprite("picture", Resources::LoadSprite(data.picture));
}

void StartAnimationPanel::Init() {
  SetType(Type::normal);
  isHaveMask = false;
}

void StartAnimationPanel::ShowStart() {
  Tell(StartStory(), Unit::StartTime, [this] { Land(Child("TongZhiDan"), [this] { Sign(); }); });
  Center().LoadDifficultConfig();
}

void StartAnimationPanel::ShowEnd() {
  Tell(GameEndStory(), Player().GameTime(), [] { Center().OverGame(); });
  // The save and its backup go while the first page lands, not after the last, so quitting partway
  // through does not keep the finished game.
  RWLocalFile::DeleteIfPossible(GlobalData::SaveFilePath(FileName::SaveFile));
  RWLocalFile::DeleteIfPossible(GlobalData::BackupFilePath(FileName::SaveFile));
}

void StartAnimationPanel::ShowOver() {
  Tell(GameOverStory(Player().hospital->technologies().ChooseObituary()), Player().GameTime(),
       [] { Center().OverGame(); });
}

void StartAnimationPanel::Tell(const Story& story, Date time, Action afterLastPage) {
  InitPaper(story, time);
  afterLastPage_ = std::move(afterLastPage);
  papaerIndex_ = 0;
  ShowView();
  // The game-over dialog stays open, and comes up again when a later dialog closes. Its button leads back here.
  BringToFront();
  PlayNextPage();
}

void StartAnimationPanel::InitPaper(const Story& story, Date time) {
  for (size_t i = 0; i < story.size(); ++i) {
    auto& paper = Child(kPapers[i]).As<NewPaperPanel>();
    paper.HideView();
    paper.InitShow(story[i], time);
  }
}

void StartAnimationPanel::PlayNextPage() {
  // The index is raised before a sheet lands, so it counts the sheets already thrown: the click on
  // the fourth finds 4 and runs the closing action.
  if (papaerIndex_ == kPapers.size()) return afterLastPage_();
  Land(Child(kPapers[papaerIndex_++]), [this] { PlayNextPage(); });
}

void StartAnimationPanel::Land(SceneObject& sheet, Action onClick) {
  // Takes the previous click's action away for the flight, or an impatient second click would
  // throw the next sheet before this one lies still.
  AwaitClick({});
  sheet.SetActive(true);
  sheet.SetOffset(kThrownFrom);
  sheet.SetScale(2);
  MoveTo(sheet, kRestingPlace, kLandingSeconds);
  ScaleTo(sheet, 1, kLandingSeconds).OnComplete([this, onClick = std::move(onClick)] { AwaitClick(onClick); });
}

void StartAnimationPanel::Sign() {
  AwaitClick({});
  const auto write = [this](float share) { Image(Child("TongZhiDan/Name")).SetFillAmount(share); };
  Animate(*this, kSigningSeconds, write).OnComplete([this] {
    AwaitClick([this] {
      GetSceneObject().Destroy();
      Center().StartNewGame();
    });
  });
}

// With no action, clicks do nothing and the prompt is gone.
void StartAnimationPanel::AwaitClick(Action action) {
  ShowChild("prompt", action != nullptr);
  action ? OnClick("btnNext", std::move(action)) : ButtonAt("btnNext").onClick_RemoveAllListener();
}

void DonationPanel::Init() {
  OnClick("Button", [this] {
    // The action is optional; without one the button only closes the panel.
    if (const Action& ending = Player().donationAction) ending();
    HideView();
  });
}

}  // namespace jiaye
