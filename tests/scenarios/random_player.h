#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "scenarios/scenario.h"

namespace jiaye {

// The seeds of a run: those of JIAYE_SEEDS, as in "1-200", or else just the first.
std::vector<int> SeedsToPlay();

// Operates the game at random. The same seed does the same things, so every failure can be replayed.
class RandomPlayer : public Scenario {
 protected:
  // Seeds the player, and the game from its next launch on.
  void Seed(int seed);
  // Like all that follow, it throws when the game reports a fault.
  void Act(int times);
  // Throws also when no click leads to a main page, or the clock stands still there.
  void FindWayHome();
  // Clicks each kind of control on each main page and on a company's page, and acts a few times on what it opens.
  void Tour(int actsPerControl);

  // Runs a piece of play, and turns what it throws into a failure that tells the last things done.
  void Attempt(const std::string& what, const std::function<void()>& play);

  // How often each screen, a time-back and each ending has been met.
  std::map<std::string, int> seen;

 private:
  using Nodes = std::vector<Driver::Node>;

  void ActOnce();
  void Operate(const Driver::Node& control);
  void GoBackInTime();
  void LeaveWindow();
  void CallBack();
  void Observe(const Nodes& controls);
  Nodes Follow(const std::vector<std::string>& route);
  bool TapMask();
  void StepHomewards(const Nodes& controls);
  const Driver::Node& LeastTried(const Nodes& controls);

  int Below(size_t count) { return static_cast<int>(chance_() % count); }
  bool OneIn(int count) { return Below(count) == 0; }
  const auto& AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }
  Vec2 AnyPoint();
  void Note(std::string deed);

  std::mt19937 chance_;
  std::map<std::string, int> tries_;
  std::deque<std::string> trail_;
  std::optional<Date> lastDate_;
};

}  // namespace jiaye
