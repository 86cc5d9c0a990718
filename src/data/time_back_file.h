#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"

namespace jiaye {

// The last save text of each of the latest days, oldest first, and "BankFile.sav" in the save folder, which holds them
// as a BankData. The file is rewritten at every save, so each text is kept as the bytes that it has there and is
// decoded only on demand.
class TimeBackFile {
 public:
  // Reads the file. A missing or damaged one gives an empty list.
  void LoadBank();

  // Puts the text in its day's place: it replaces an earlier text of that day, and the days after it are forgotten.
  // The oldest day goes once more than Unit::MaxBankDay would stay. A list that reaches past the day of the game,
  // which a death between the game's file and the list of a journey leaves, is thus cut back at the next save; until
  // then a journey counts its days from the game's day.
  void Add(std::string_view text);
  // A failure throws.
  void Write();
  // Both of those. A failure to write throws, but the text stays in the list.
  void SaveBank(std::string_view text);

  // Empties the list and leaves the file.
  void Clear() { days_.clear(); }

  // Deletes the file and leaves the list. A failure is only logged.
  static void DeleteBank();

  int Count() const { return static_cast<int>(days_.size()); }
  std::string TextAt(int index) const;
  // How many days before `today` the oldest text lies, at most Unit::MaxBankDay; -1 for an empty list.
  int DaysBefore(Date today) const;
  // The text of the day so many days before `today`, or of the nearest earlier day that the list holds.
  std::string TextOfDaysBefore(Date today, int days) const;
  // The digest of each text, as BsonHelper::Digest gives it, that the list holds or that the file held when it was
  // last read or written.
  std::vector<std::string> Digests() const;

  // The day of a save text; none for a text that is no save.
  static std::optional<Date> DateOf(std::string_view saveText);

 private:
  struct Day {
    std::string bytes;
    std::optional<Date> date;  // None for a text that is no save.
    std::string digest;
  };

  static Day Decoded(std::string bytes);
  // Forgets the days after this one, which a game that has gone back to it has not lived.
  void DropAfter(Date day);
  // The file holds the days of the list now.
  void NoteWritten();

  std::vector<Day> days_;
  std::vector<std::string> written_;  // The digests of the file's texts.
};

}  // namespace jiaye
