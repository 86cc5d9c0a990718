/*
 * Drives the real game for the scenario tests: a helper acts through Driver and then waits in game
 * time until the result can be read. ContinueFrom first writes a save with the rules alone, and
 * Continue then launches a Driver that loads it. The helpers share `game`, so Launch has to run
 * before a helper that clicks, reads or waits.
 */
#include "scenarios/scenario.h"

#include <algorithm>

#include "core/random.h"
#include "data/bundles.h"
#include "data/paths.h"
#include "data/xml_data.h"
#include "rules/day_cycle.h"
#include "rules/journal/unlocks.h"
#include "rules/new_game.h"
#include "rules/rewards/achievements.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

constexpr int kStartUpMilliseconds = 3200;
constexpr int kPopupMilliseconds = 350;
constexpr int kLandingMilliseconds = 700;
constexpr int kTutorialSteps = 4;

}  // namespace

void Scenario::Launch() {
  // The old driver is destroyed first, as the assignment alone would build the second one while
  // the first still ran.
  game.reset();
  game = std::make_unique<Driver>(options);
  game->Wait(kStartUpMilliseconds);
}

void Scenario::ContinueFrom(const Preparation& prepare) {
  game.reset();
  RandomTool::Seed(1);
  GlobalData::SetDataFolder(folder.Path());
  Unit::nowDifficulty = DifficultyMode::Easy;
  LoadTables(CommonTables());
  LoadTables(DifficultyTables(Unit::nowDifficulty));
  {
    // The scope ends the player before the game launches. `play` is declared last and so goes
    // first, before the shell and the achievements that it was given.
    NoScreens shell;
    AchievesManage achieves(shell);
    const std::unique_ptr<PlayerInfo> play = InitPlayerInfo(shell, achieves);
    for (const Row& tip : XmlData(ConfigName::FirstUse)) play->unLockManage->SetShowFirstTips(tip.Key());
    for (int step = 0; step < kTutorialSteps; ++step) play->unLockManage->StepGuide();
    play->setting.AwardAttention = false;
    if (prepare) prepare(*play);
    play->SaveData();
  }
  Continue();
}

void Scenario::Continue() {
  Launch();
  Click("StartScene/btnContinue");
}

void Scenario::SignNotice(std::string_view difficulty) {
  Click(std::string("StartScene/Difficulty/").append(difficulty));
  ReadNewspapers();
  game->Click("StartAnimationPanel/btnNext");
  // The signature takes about a second, and a click before its end does not leave the notice.
  game->Wait(1100);
}

void Scenario::StartNewGame(std::string_view difficulty) {
  SignNotice(difficulty);
  Click("StartAnimationPanel/btnNext");
}

void Scenario::Click(std::string_view path) {
  game->Click(path);
  game->Wait(kPopupMilliseconds);
}

void Scenario::Choose(std::string_view caption) {
  game->Choose(caption);
  game->Wait(kPopupMilliseconds);
}

void Scenario::Key(std::string_view name) {
  game->Key(name);
  game->Wait(kPopupMilliseconds);
}

void Scenario::DragToEnd(std::string_view path) {
  const Rect slider = game->Tree(path).front().rect;
  game->Drag(slider.Centre(), {slider.x + slider.width, slider.Centre().y});
}

void Scenario::ReadNewspapers() {
  for (int page = 0; page < 4; ++page) {
    // A page takes no click until it has landed, so the wait comes before the click.
    game->Wait(kLandingMilliseconds);
    game->Click("StartAnimationPanel/btnNext");
  }
  game->Wait(kLandingMilliseconds);
}

void Scenario::PassDays(int days) {
  const Date end = AddDays(Player().GameTime(), days);
  // Twice the time that the days should take: if real_time were 30, two days would be given 2 * 2
  // * 30 = 120 seconds.
  const int secondsToSpare = 2 * days * DefaultValue(ConfigField::DefaultValue::real_time).Int();
  for (int second = 0; Player().GameTime() < end; ++second) {
    if (second > secondsToSpare) Fail("the clock stands still");
    game->Wait(1000);
  }
  game->Wait(kPopupMilliseconds);
}

bool Scenario::IsClockRunning() {
  const int before = Player().day->frameTick();
  game->Wait(100);
  return Player().day->frameTick() != before;
}

void Scenario::DismissDialogs() {
  // Closing one dialog can bring up the next, so the tree is read anew each round. Cancel is
  // preferred where it is offered, so that a question is backed out of and not agreed to.
  while (game->IsShown("HintPanel")) {
    const bool canCancel =
        std::ranges::any_of(game->Tree("HintPanel"), [](const Driver::Node& node) { return node.text == "取消"; });
    canCancel ? Choose("取消") : Click("HintPanel/BG/Buttons/Button");
  }
}

std::string Scenario::Dialog() const { return game->IsShown("HintPanel") ? game->Text("HintPanel/BG/contect") : ""; }

int LastUnlockDay(const PlayerInfo& play) {
  int lastDay = 1;
  for (const Row& feature : XmlData(ConfigName::Unlock)) {
    lastDay = std::max(lastDay, play.unLockManage->GetUnLockDay(feature.Key()));
  }
  return lastDay;
}

void UnlockEverything(PlayerInfo& play) {
  while (Unit::GameDay(play.GameTime()) < LastUnlockDay(play)) play.AccountOnDay();
}

}  // namespace jiaye
