#pragma once

namespace jiaye {

class PlayerInfo;

namespace Bot {

// A way to play one game. It may do and know only what a player can.
class Strategy {
 public:
  virtual ~Strategy() = default;

  // Called once in every second of play.
  virtual void Act(PlayerInfo& play) = 0;
};

// A player who has walked away.
class Idle : public Strategy {
 public:
  void Act(PlayerInfo&) override {}
};

}  // namespace Bot
}  // namespace jiaye
