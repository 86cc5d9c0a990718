#pragma once

#include <string_view>

namespace jiaye {

class Company;
class PlayerInfo;

namespace Bot {

// The parts of the game that a player makes use of. Leaving one out shows what it is worth.
struct Habits {
  bool research = true;
  bool managers = true;
  bool branches = true;
  bool deals = true;
  bool auctions = true;
  bool charm = true;  // Collecting more of it than the doctors ask for, and racing.
  int slowness = 1;   // Everything takes so many times as long.
};

// Where the player sits for one errand: it moves the money for it, and counts the seconds that it takes.
class Desk {
 public:
  // Going to a page and doing one thing there, and doing one more thing on the same page.
  static constexpr int kErrandSeconds = 3;
  static constexpr int kExtraSeconds = 2;

  Desk(PlayerInfo& player, const Habits& playerHabits);

  bool IsOpen(std::string_view feature) const;

  // Transfers until so much can be spent, without touching the hospital's money or any company's working capital.
  // False, with nothing moved, when there is not enough.
  bool RaiseCash(double amount);
  bool RaiseFunds(Company& company, double amount);

  // The personal cash beyond what the hospital and the partners will soon take. It is negative when they lack some.
  double FreeCash() const;

  // Takes the bills out of the companies' working capital if there is no other way.
  bool CoverBills();

  void Spend(int seconds) { seconds_ += seconds; }
  int seconds() const { return seconds_; }

  PlayerInfo& play;
  const Habits& habits;
  const double income;  // Of all companies, a day.

 private:
  bool Withdraw(double amount, const Company* spared, double capitalKept);

  int seconds_ = 0;
};

}  // namespace Bot
}  // namespace jiaye
