#pragma once

#include <functional>

namespace jiaye {

// A process that dies while it writes its files. Every file is replaced by a rename, so a death between two of them
// leaves the disk as the renames before it made it. While a death is staged, the renames after the allowed ones fail
// and change nothing, and the game that goes on in memory is to be thrown away by the test.
class SuddenDeath {
 public:
  // Runs `step`, which dies after so many renames, or lives if it makes no more.
  static void After(int renames, const std::function<void()>& step);

  // How many renames the last staged step made, or tried to make past its death.
  static int Tried();
};

}  // namespace jiaye
