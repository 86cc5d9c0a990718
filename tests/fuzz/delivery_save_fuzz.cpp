// "DeliveryFile.sav", every purchase and gift and what the latest saves hold of them.
#include "data/records.h"
#include "fuzz/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  Fuzz::ReadSaveFile<SaveData::DeliveryData>(Fuzz::Bytes(data, size), FileName::DeliveryFile, Fuzz::Replacing::Whole);
  return 0;
}
