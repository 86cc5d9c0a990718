#pragma once

#include <array>
#include <cstddef>

namespace jiaye {

// Why the game clock stands still.
enum class ClockHold {
  Window,    // The window has lost the focus.
  Tip,       // A first-use tip is shown.
  Tutorial,  // The tutorial's mask is up.
  Advert,    // An advert is showing, until the platform says how it ended.
  Pause,     // A popup that pauses the game, such as the player's name.
  Ending,    // The father has died or the game is won: only the next game lets go of this.
};

// The reasons that hold the game clock. It runs only while none is left, so that the end of one reason never sets it
// going under another: coming back to the window lets go only of what leaving it took. Tips stand on one another and
// each holds the clock until it is closed; any other reason holds it once, however often it is taken.
class ClockHolds {
 public:
  void Take(ClockHold why);
  // Letting go of a reason that does not hold the clock changes nothing.
  void Release(ClockHold why);
  void Clear() { counts_ = {}; }

  bool IsHeld() const;
  bool IsHeld(ClockHold why) const { return counts_[Index(why)] > 0; }

 private:
  // Ending is the last of the reasons.
  static constexpr size_t kReasons = static_cast<size_t>(ClockHold::Ending) + 1;
  static constexpr size_t Index(ClockHold why) { return static_cast<size_t>(why); }

  std::array<int, kReasons> counts_{};
};

}  // namespace jiaye
