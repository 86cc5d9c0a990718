#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jiaye {

// The save texts of the last days, oldest first, and "BankFile.sav" in the save folder, which holds them as a BankData.
// The file is rewritten every day, so each text is kept as the bytes that it has there and is decoded only on demand.
class TimeBackFile {
 public:
  // Reads the file. A missing or damaged one gives an empty list.
  void LoadBank();

  // Drops the oldest text if there are more than Unit::MaxBankDay, adds this one and writes the file.
  // A failure to write throws, but the text stays in the list.
  void SaveBank(std::string_view text);

  // Empties the list and leaves the file.
  void Clear() { snapshots_.clear(); }

  // Deletes the file and leaves the list. A failure is only logged.
  static void DeleteBank();

  int Count() const { return static_cast<int>(snapshots_.size()); }
  std::string TextAt(int index) const;

 private:
  std::vector<std::string> snapshots_;
};

}  // namespace jiaye
