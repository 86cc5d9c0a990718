#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "data/unit.h"
#include "rules/shell.h"

namespace jiaye {

class AchievesManage;
class PlayerInfo;

namespace Bot {

class Strategy;

enum class Outcome { Running, Won, Lost };

// One game on the shipped tables, at normal speed and with no window. It is saved wherever GlobalData says.
class Game : private Shell {
 public:
  static constexpr int kNoLastDay = std::numeric_limits<int>::max();

  // A new game, with the tutorial and the tips behind it.
  Game(DifficultyMode difficulty, uint64_t seed);
  // The game in the data folder. Throws when there is none that can be loaded.
  explicit Game(uint64_t seed);
  ~Game() override;

  // Both stop at the end of the game. The second stops also when `day` begins.
  void PlaySecond(Strategy& strategy);
  void PlayUntil(Strategy& strategy, int day = kNoLastDay);

  PlayerInfo& play() const { return *play_; }
  Outcome GetOutcome() const;
  int Day() const;
  int CountCompanies() const;

 private:
  void ShowHint(ShowContect dialog) override { dialogs_.push_back(std::move(dialog)); }

  void Prepare(DifficultyMode difficulty, uint64_t seed);
  void ConfirmDialogs();

  std::unique_ptr<AchievesManage> achieves_;
  std::unique_ptr<PlayerInfo> play_;
  std::vector<ShowContect> dialogs_;
  int untilLogicStep_ = 0;  // In milliseconds.
};

}  // namespace Bot
}  // namespace jiaye
