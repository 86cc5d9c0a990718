#pragma once

#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "fuzz/fuzz.h"
#include "support/temp_folder.h"

namespace jiaye::Fuzz {

// How the game replaces a save file: the main save keeps its predecessor as a backup, the others do not.
enum class Replacing { WithBackup, Whole };

// Reads the bytes as the save file `baseName` in the ways that the game does: whole, and up to the first line break
// as the backup is read. A record that reads is saved again, and has to read back as the same record.
template <class Record>
void ReadSaveFile(std::string_view bytes, std::string_view baseName, Replacing replacing) {
  static const TempFolder folder;
  GlobalData::SetDataFolder(folder.Path().string());
  std::filesystem::create_directories(GlobalData::SavePath());
  const std::string path = GlobalData::SaveFilePath(baseName);
  PutFile(path, bytes);

  const std::optional<std::string> firstLine = RWLocalFile::ReadFirstLine(path);
  Require(firstLine.has_value(), "a file that is there reads");
  Accepts([&] { BsonHelper::FromJson<Record>(*firstLine); });

  Record record;
  if (!Accepts([&] { record = BsonHelper::FromJson<Record>(*RWLocalFile::ReadFileToString(path)); })) return;

  const std::string text = BsonHelper::ToJson(record);
  if (replacing == Replacing::WithBackup) {
    RWLocalFile::SaveString(text, GlobalData::SavePath(), baseName);
  } else {
    RWLocalFile::WriteFile(GlobalData::SavePath(), fmt::format("{}.sav", baseName), text);
  }
  const std::string again = BsonHelper::ToJson(BsonHelper::FromJson<Record>(*RWLocalFile::ReadFileToString(path)));
  Require(again == text, "a record that reads is saved and read back as the same record");
}

}  // namespace jiaye::Fuzz
