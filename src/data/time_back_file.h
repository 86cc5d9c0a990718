#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"

namespace jiaye {

// The last save text of each of the latest days, oldest first, and "BankFile.sav" in the save folder, which holds them
// as a BankData. The file is rewritten at every save, so each text is kept as the bytes that it has there and is
// decoded only on demand: a day is known by a digest of its bytes, and its date is read from the head of its text.
class TimeBackFile {
 public:
  // Reads the file. A missing or damaged one gives an empty list; a damaged one is kept aside at the next Write. With
  // `days`, the list keeps only the days of the file that it names, by the names that Days gives.
  void LoadBank(const std::vector<std::string>* days = nullptr);

  // Puts the text in its day's place: it replaces an earlier text of that day, and the days after it are forgotten.
  // The oldest day goes once more than Unit::MaxBankDay would stay.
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

  // The name of each day, oldest first, made of a digest and the length of its bytes in the file: of the list, and of
  // the file as it was last read or written.
  std::vector<std::string> Days() const;
  const std::vector<std::string>& WrittenDays() const { return written_; }

  // The day of a save text; none for a text that is no save.
  static std::optional<Date> DateOf(std::string_view saveText);

 private:
  struct Day {
    std::string bytes;
    std::optional<Date> date;  // None for a text that is no save.
    std::string name;
  };

  // With the day's name if it is known already.
  static Day Decoded(std::string bytes, std::string name);
  // Forgets the days after this one, which a game that has gone back to it has not lived.
  void DropAfter(Date day);
  // The file holds the days of the list now.
  void NoteWritten();

  std::vector<Day> days_;
  std::vector<std::string> written_;  // The names of the file's days.
  bool isFileDamaged_ = false;
};

}  // namespace jiaye
