// "SettingFile.sav", the achievements and cards that outlive a game.
#include "data/records.h"
#include "fuzz/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  Fuzz::ReadSaveFile<SaveData::Achieves>(Fuzz::Bytes(data, size), FileName::SettingFile, Fuzz::Replacing::Whole);
  return 0;
}
