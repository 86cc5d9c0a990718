// "DeliveryFile.sav", every purchase and gift and what the latest saves hold of them. The book reads whatever it
// finds, a damaged file too, and what it writes then reads whole.
#include "data/records.h"
#include "fuzz/save_file.h"
#include "rules/rewards/delivery_book.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  const std::string_view bytes = Fuzz::Bytes(data, size);
  Fuzz::ReadSaveFile<SaveData::DeliveryData>(bytes, FileName::DeliveryFile, Fuzz::Replacing::Whole);

  const std::string path = GlobalData::SaveFilePath(FileName::DeliveryFile);
  std::filesystem::remove(GlobalData::BackupFilePath(FileName::DeliveryFile));
  Fuzz::PutFile(path, bytes);
  DeliveryBook book;
  book.Load();
  book.Write();
  const std::optional<std::string> written = RWLocalFile::ReadFileToString(path);
  Fuzz::Require(Fuzz::Accepts([&] { BsonHelper::FromJson<SaveData::DeliveryData>(written.value()); }),
                "what the book writes after reading any file reads whole");
  return 0;
}
