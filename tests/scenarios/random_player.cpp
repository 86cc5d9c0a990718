/*
 * Plays the game by chance through its own controls, and throws when it meets a fault or a dead
 * end. Act() repeats single random deeds, mostly on controls of a kind seldom tried, and looks at
 * the screen before each; FindWayHome() clicks exits until a main page shows with its clock
 * running. All chance comes from one generator, so a draw added, dropped or moved changes
 * everything that follows for a seed. Seed() has to come before a run, as it clears the counts,
 * the trail and the last date, while seen gathers over all seeds.
 */
#include "scenarios/random_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "core/text.h"
#include "rules/player_info.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

constexpr size_t kTrailLength = 20;
constexpr int kStepsHome = 200;
constexpr int kSettlingMilliseconds = 350;
// Each entry is equally likely, so two deeds in ten follow the last one with no pause, and five in
// ten wait 350.
constexpr int kPauses[] = {0, 0, 50, 150, 350, 350, 350, 350, 350, 1200};
constexpr int kLongWaits[] = {1000, 3500, 7000, 14000};

// The ways out of a page or popup, the most harmless first.
constexpr std::string_view kExits[] = {"取消", "×", "返回", "确定"};

// These try the edges of number parsing, as 2147483648 is one more than a 32-bit int holds, and
// text that formatting, quoting or markup could trip over.
constexpr std::string_view kTypings[] = {
    "开业大吉", "时光倒流", "阿福", "7", "0", "-1", "999999", "2147483648", " ", "{0}%s\"\\", "<color=#f00>😀",
};

constexpr std::string_view kCallbacks[] = {
    "PayResult",   "CallBackAdAwardSuccess", "CallBackAdAwardFailed", "ExchangeGift", "ShareResult",
    "AgeCallBack", "CallBackOnclick",        "LoginCallBack",         "NoSuchMethod",
};
// CallBack() draws the method and the payload apart, so any of the 9 * 10 = 90 pairs can come up,
// also a method with text shaped for another.
constexpr std::string_view kPayloads[] = {
    "",
    "[[{\"\xFF",
    "null",
    R"({"b":"true","i":"99"})",
    R"({"order_id":"1","cp_product_id":"108"})",
    R"({"order_id":"","cp_product_id":"99999999999"})",
    R"({"order_id":2,"cp_product_id":{}})",
    R"({"gift_cfg":[{"gift_id":"106","gift_num":"2147483647"}]})",
    R"({"gift_cfg":"[{\"gift_id\":201,\"gift_num\":1}]"})",
    R"({"gift_cfg":[7]})",
};

// The copies of a row count as one control, and so do the buttons of a dialog that say the same.
std::string KindOf(const Driver::Node& control) {
  std::string kind = control.path.starts_with("HintPanel") ? control.text.value_or("") : control.path;
  // Without digits, "ComItem[0]/Button" and "ComItem[12]/Button" both become "ComItem[]/Button".
  std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
  return kind;
}

// The result points into the given list, so the list has to outlive it. On a temporary list, use
// it only as a yes or no.
const Driver::Node* Find(const std::vector<Driver::Node>& controls, std::string_view path) {
  const auto found = std::ranges::find(controls, path, &Driver::Node::path);
  return found == controls.end() ? nullptr : &*found;
}

bool IsAtHome(const std::vector<Driver::Node>& controls) { return Find(controls, "HomeFrame/Buttons/btnCompany"); }

}  // namespace

std::vector<int> SeedsToPlay() {
  int first = 1;
  int last = 1;
  const char* range = std::getenv("JIAYE_SEEDS");
  // Without the variable both ends stay 1 and one seed is played. A lone "7" fills only one of the
  // two numbers and is refused.
  if (range && std::sscanf(range, "%d-%d", &first, &last) != 2) Fail("JIAYE_SEEDS is no range such as 1-200");
  std::vector<int> seeds;
  for (int seed = first; seed <= last; ++seed) seeds.push_back(seed);
  return seeds;
}

void RandomPlayer::Seed(int seed) {
  options.seed = seed;
  // Small windows are quick to draw. Every other one is taller than the canvas.
  options.width = 360;
  options.height = seed % 2 == 1 ? 640 : 800;
  chance_.seed(seed);
  tries_.clear();
  trail_.clear();
  // Otherwise the first date of the next game, if earlier, would count as a time-back.
  lastDate_.reset();
}

void RandomPlayer::Attempt(const std::string& what, const std::function<void()>& play) {
  try {
    play();
  } catch (const std::exception& error) {
    std::string story;
    for (const std::string& deed : trail_) story += "\n  " + deed;
    // This records the failure without leaving the test, so the remaining seeds are still played.
    ADD_FAILURE() << what << ": " << error.what() << ", after" << story;
    TakeFaults();
  }
}

void RandomPlayer::Act(int times) {
  for (int time = 0; time < times; ++time) {
    ActOnce();
    if (game->HasQuit()) {
      // The game that comes back may be at an earlier date than the last one seen, which is no
      // time-back.
      lastDate_.reset();
      Continue();
    }
  }
}

void RandomPlayer::ActOnce() {
  const Nodes controls = game->Controls();
  Observe(controls);
  const int roll = Below(100);
  // With no controls on screen, a roll below 74 falls through to the next branch, so the time card
  // then takes 77 rolls in 100.
  if (roll < 74 && !controls.empty()) {
    // A new game would throw away the state that the run is about.
    const Driver::Node* resume = OneIn(3) ? nullptr : Find(controls, "StartScene/btnContinue");
    Operate(resume ? *resume : LeastTried(controls));
  } else if (roll < 77) {
    GoBackInTime();
  } else if (roll < 81) {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {} {}", point.x, point.y));
    game->Tap(point);
  } else if (roll < 84) {
    Note("drag");
    // The start is drawn in its own statement, because C++ does not fix the order in which
    // arguments are evaluated, and the same seed has to give the same drag.
    const Vec2 from = AnyPoint();
    game->Drag(from, AnyPoint());
  } else if (roll < 87) {
    CallBack();
  } else if (roll < 89) {
    LeaveWindow();
  } else if (roll < 90) {
    Note("back");
    game->Back();
  } else {
    Note("wait");
    game->Wait(AnyOf(kLongWaits));
  }
  if (const int pause = AnyOf(kPauses)) game->Wait(pause);
}

void RandomPlayer::Operate(const Driver::Node& control) {
  const std::string name = control.path + ' ' + control.text.value_or("");
  // A control that cannot be clicked is a text field if it has text, and a slider if not.
  if (!control.isClickable && control.text) {
    Note("type into " + name);
    game->Click(control.path);
    // The click may have closed or covered the field, so it is looked up again before typing.
    if (game->IsShown(control.path) && Find(game->Controls(), control.path)) game->Type(AnyOf(kTypings));
  } else if (!control.isClickable) {
    Note("slide " + name);
    game->Drag(control.rect.Centre(), {AnyPoint().x, control.rect.Centre().y});
  } else if (OneIn(15)) {
    Note("hold " + name);
    game->Press(control.path);
    game->Wait(AnyOf(kLongWaits));
    // Focus is lost here while the press is still held, in one hold out of five.
    if (OneIn(5)) LeaveWindow();
    game->Release();
  } else {
    Note("click " + name);
    game->Click(control.path);
    // The repeats tap the place and not the path, so they hit whatever the click has opened there.
    for (; OneIn(8); Note("again")) game->Tap(control.rect.Centre());
  }
}

// The card is played over whatever is open, since every screen has to outlive the state that it shows.
void RandomPlayer::GoBackInTime() {
  PlayerInfo* play = PlayerInfo::Instance();
  if (!play || game->IsShown("HintPanel") || game->IsShown("StartAnimationPanel") || game->IsShown("Guide")) return;
  Note("play a time card");
  play->UseCollect(Unit::timeback, 1);
  game->Wait(kSettlingMilliseconds);
  for (const std::string_view path : {"ChangeValuePanel/Scrollbar", "ChangeValuePanel/OK"}) {
    // Operating the scrollbar can change the panel, so the controls are read anew for OK. A
    // missing one is passed over.
    const Nodes controls = game->Controls();
    if (const Driver::Node* control = Find(controls, path)) Operate(*control);
  }
}

void RandomPlayer::LeaveWindow() {
  Note("focus off and on");
  game->Focus(false);
  if (OneIn(3)) CallBack();
  game->Wait(AnyOf(kPauses));
  game->Focus(true);
}

void RandomPlayer::CallBack() {
  const std::string_view method = AnyOf(kCallbacks);
  const std::string_view text = AnyOf(kPayloads);
  Note(fmt::format("host {} {}", method, text));
  game->Host(method, text);
}

// Curiosity leads into the deep corners, which even chances would hardly ever reach.
const Driver::Node& RandomPlayer::LeastTried(const Nodes& controls) {
  const Driver::Node* best = &AnyOf(controls);
  // One time in four the first draw stands. Otherwise as many draws follow as there are controls,
  // with repeats, so the least tried is likely but not certain: one of ten controls is missed in
  // all 11 draws with 0.9^11, about 31%.
  for (size_t draws = OneIn(4) ? 0 : controls.size(); draws > 0; --draws) {
    const Driver::Node& other = AnyOf(controls);
    if (tries_[KindOf(other)] < tries_[KindOf(*best)]) best = &other;
  }
  // The count is kept by kind, so trying one row makes all its copies less likely.
  ++tries_[KindOf(*best)];
  return *best;
}

void RandomPlayer::Observe(const Nodes& controls) {
  for (const Driver::Node& control : controls) {
    // Each part of a path counts, cut at its index, so "ComItem[0]" is kept as "ComItem". A page
    // with five controls adds 5 to its name at each look.
    for (const std::string& name : Split(control.path, '/')) ++seen[name.substr(0, name.find('['))];
  }
  if (!PlayerInfo::Instance() && Dialog() == "上次保存数据异常尝试还原") Fail("the game cannot read its own save");

  const PlayerInfo* play = PlayerInfo::Instance();
  if (play && lastDate_ && play->GameTime() < *lastDate_) ++seen["time-back"];
  // The panel counts as an ending only while a play exists.
  if (play && Find(controls, "StartAnimationPanel/btnNext")) ++seen[play->robotManage->gameisOver() ? "won" : "lost"];
  // Without a play the date is dropped, so a game loaded later is not compared with the one
  // before.
  lastDate_ = play ? std::optional(play->GameTime()) : std::nullopt;
}

void RandomPlayer::FindWayHome() {
  Note("on the way home");
  for (int step = 0; step < kStepsHome; ++step) {
    game->Wait(kSettlingMilliseconds);
    const Nodes controls = game->Controls();
    Observe(controls);
    if (!IsAtHome(controls)) {
      if (!controls.empty()) {
        StepHomewards(controls);
      } else {
        TapMask();
      }
    } else if (IsClockRunning()) {
      return;
    } else if (IsAtHome(game->Controls())) {
      // The controls are read a second time, since a popup may have opened after the first
      // reading. Only a main page that is still open with a stopped clock is a failure.
      Fail("the clock stands still, and there is nothing to confirm");
    }
  }
  Fail("no click leads back to a main page");
}

// A sheet that has no button to leave by closes at its mask, which lies all around it.
bool RandomPlayer::TapMask() {
  const Nodes shown = game->Tree();
  // The search runs from the end of the tree and so takes the last mask. The tap goes 5 pixels
  // inside its corner, as the sheet covers the middle.
  const auto mask = std::ranges::find_if(shown.rbegin(), shown.rend(), [](const Driver::Node& node) {
    return node.path == "UI_Mask" || node.path.ends_with("/UI_Mask");
  });
  if (mask == shown.rend()) return false;
  Note("tap the mask");
  game->Tap({mask->rect.x + 5, mask->rect.y + 5});
  return true;
}

// It takes only the exits that a player sees. A stray click could open an advert, whose end restarts the clock.
void RandomPlayer::StepHomewards(const Nodes& controls) {
  const auto click = [this](const Driver::Node& control) {
    Note("click " + control.path + ' ' + control.text.value_or(""));
    game->Click(control.path);
  };
  if (Find(controls, "PlayNamePanel/Code")) {
    // This does not end the step: once the name is in, the search for an exit goes on below.
    game->Click("PlayNamePanel/Code");
    game->Retype("阿福");
  }
  if (const Driver::Node* start = Find(controls, "StartScene/Difficulty/btneasy")) return click(*start);
  // The caption decides before the position does, so with both 取消 and 确定 on screen, 取消 is clicked
  // wherever it stands.
  for (const std::string_view caption : kExits) {
    const auto exit = std::ranges::find_if(controls, [&](const Driver::Node& node) { return node.text == caption; });
    if (exit != controls.end()) return click(*exit);
  }
  if (OneIn(2) && TapMask()) return;
  // The coin tosses keep a step that leads nowhere from being repeated 200 times. With both
  // buttons there and no mask, continue gets 1/2, start 1/4 and any control 1/4.
  for (const std::string_view path : {"StartScene/btnContinue", "StartScene/btnStart"}) {
    if (const Driver::Node* start = OneIn(2) ? Find(controls, path) : nullptr) return click(*start);
  }
  // The list must not be empty, as the draw divides by its size. FindWayHome() sees to that.
  click(AnyOf(controls));
}

void RandomPlayer::Tour(int actsPerControl) {
  const std::string tab = "HomeFrame/Buttons/btn";
  const std::vector<std::string> routes[] = {
      {tab + "Company", "CommpanyList/Scroll View/Viewport/Content/ComItem[0]/Button"},
      {tab + "Company"},
      {tab + "Hospital"},
      {tab + "Invest"},
      {tab + "Storeroom"},
      {tab + "Bar"},
  };
  std::set<std::string> kinds;
  for (const std::vector<std::string>& route : routes) {
    for (const Driver::Node& control : Follow(route)) {
      if (control.path.starts_with(tab) || !kinds.insert(KindOf(control)).second) continue;
      // The acts before have moved the game elsewhere, so the route is walked again. If the
      // control is gone by then, its kind is still marked as done.
      if (!Find(Follow(route), control.path)) continue;
      Note("click " + control.path);
      Click(control.path);
      Act(actsPerControl);
    }
  }
}

// Goes from a main page as far as the route is open, and gives the controls there.
RandomPlayer::Nodes RandomPlayer::Follow(const std::vector<std::string>& route) {
  FindWayHome();
  for (const std::string& path : route) {
    if (Find(game->Controls(), path)) game->Click(path);
  }
  return game->Controls();
}

Vec2 RandomPlayer::AnyPoint() {
  // Braces evaluate from left to right, so x is always drawn before y.
  return {static_cast<float>(Below(options.width)), static_cast<float>(Below(options.height))};
}

void RandomPlayer::Note(std::string deed) {
  trail_.push_back(std::move(deed));
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

}  // namespace jiaye
