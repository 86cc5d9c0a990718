// "SaveFile.sav", and the first line of its backup.
#include "data/records.h"
#include "fuzz/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  Fuzz::ReadSaveFile<SaveData::PlayerData>(Fuzz::Bytes(data, size), FileName::SaveFile, Fuzz::Replacing::WithBackup);
  return 0;
}
