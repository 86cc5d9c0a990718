#include "rules/save_folder.h"

#include <fmt/core.h>

#include "core/log.h"
#include "data/paths.h"
#include "data/save_files.h"

namespace jiaye {
namespace {

bool TryToWrite(std::string_view what, const Action& write) {
  try {
    write();
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("cannot save {}: {}", what, error.what()));
    return false;
  }
}

void WriteGame(std::string_view text, bool keepsBackup) {
  const std::string path = GlobalData::SaveFilePath(FileName::SaveFile);
  // A restored game's file was damaged. It is kept for the help desk, and the backup, which is whole, stays.
  if (keepsBackup) RWLocalFile::SetAside(path);
  RWLocalFile::SaveString(text, GlobalData::SavePath(), FileName::SaveFile,
                          keepsBackup ? RWLocalFile::Backup::Keep : RWLocalFile::Backup::Rotate);
}

}  // namespace

SaveFolder::SaveFolder() { book.Load(); }

const StateData::DeliveredSave* SaveFolder::OpenGame(std::string_view saveText, const ItemCounts& counters) {
  const StateData::DeliveredSave* note = book.NoteOf(saveText);
  if (!note || note->Days.empty()) {
    // Such a text goes with the list as it stands.
    list_.LoadBank();
    // A delivery from now on is one that the text lacks, even if the game dies before its next save.
    if (!note) book.NoteSave(saveText, counters, list_.Days(), list_.WrittenDays());
    return note;
  }
  // The list's file may be older than the text, when a death or a failure came between the two, or belong to a day
  // that a journey has left.
  list_.LoadBank(&note->Days);
  const std::vector<std::string> days = list_.Days();
  if (days.empty() || days.back() != note->Days.back()) list_.Add(saveText);
  return note;
}

void SaveFolder::StartNewGame() {
  list_.Clear();
  TimeBackFile::DeleteBank();
}

SaveFolder::Outcome SaveFolder::Save(const Step& step) {
  if (step.startsList) list_.Clear();
  list_.Add(step.text);
  // The book keeps the notes of the days that the list's file holds now, since a death may leave it so, and of those
  // that it is about to hold.
  std::vector<std::string> days = list_.Days();
  std::vector<std::string> kept = days;
  kept.insert(kept.end(), list_.WrittenDays().begin(), list_.WrittenDays().end());
  book.NoteSave(step.text, step.counters, std::move(days), kept);

  // The book comes first: a text that it does not know is taken to hold every delivery, so a text written before the
  // book that names it could not be told from one that holds the delivery.
  if (!TryToWrite("the book of deliveries", [&] { book.Write(); })) return Outcome::Failed;
  if (!TryToWrite("the game", [&] { WriteGame(step.text, step.keepsBackup); })) return Outcome::Failed;
  const bool isWhole =
      TryToWrite("the time-back list", [&] { list_.Write(); }) && TryToWrite("the settings", step.writeSettings);
  return isWhole ? Outcome::Whole : Outcome::Committed;
}

void SaveFolder::SaveOutsideGame(const Action& writeSettings) {
  if (TryToWrite("the book of deliveries", [&] { book.Write(); })) TryToWrite("the settings", writeSettings);
}

}  // namespace jiaye
