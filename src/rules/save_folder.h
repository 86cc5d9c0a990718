#pragma once

#include <string_view>

#include "core/owner.h"
#include "data/time_back_file.h"
#include "rules/rewards/delivery_book.h"

namespace jiaye {

// The one owner of the files in the save folder: the game's file and its backup, the book of deliveries and its
// previous file, the time-back list and the settings. It alone knows in which order a step writes them, which of them
// counts, and how a start reads a mixture of them (docs/architecture.md has the table). The game's file is the commit
// point: a start trusts of the other files only what agrees with the step that wrote it.
class SaveFolder {
 public:
  // Reads the book, which outlives the games.
  SaveFolder();

  // A start, from the game's file or from its backup: reads the time-back list that the text's step wrote, and gives
  // the text's note. A text that the book does not know (one from before the book, or whose note was lost with a
  // damaged book) holds every delivery so far: it is noted so, with these counters, and null is given.
  const StateData::DeliveredSave* OpenGame(std::string_view saveText, const ItemCounts& counters);
  // A new game goes back to none of the days of the last one.
  void StartNewGame();

  // One save: whatever must survive together, changed in memory first.
  struct Step {
    std::string_view text;
    ItemCounts counters;       // The settings' counters and the owed treasure, as the text holds them.
    bool startsList = false;   // A journey's: the time-back list becomes this day alone.
    bool keepsBackup = false;  // The first after a restore, whose game's file is damaged and its backup the good one.
    Action writeSettings;
  };
  enum class Outcome {
    Failed,     // Nothing counts: the book or the game's file could not be written.
    Committed,  // The game's file counts, but a file after it failed; a start mends that from the book.
    Whole,
  };
  // Writes the book, the game's file, the list and the settings, in this order, and stops at the first that fails.
  // Memory holds all of it still, so the next save tries the whole step again.
  Outcome Save(const Step& step);
  // For a game that is over and never saved again: what it was given outlives it all the same.
  void SaveOutsideGame(const Action& writeSettings);

  const TimeBackFile& list() const { return list_; }

  DeliveryBook book;

 private:
  TimeBackFile list_;
};

}  // namespace jiaye
