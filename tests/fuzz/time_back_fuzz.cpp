// "BankFile.sav", the save texts of the last days. The game cuts a file that it wrote itself into its texts, and
// decodes any other file whole; the two ways have to agree.
#include <filesystem>

#include "data/paths.h"
#include "data/records.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/time_back_file.h"
#include "data/unit.h"
#include "fuzz/fuzz.h"
#include "support/temp_folder.h"

namespace jiaye {
namespace {

std::vector<std::string> Texts(const TimeBackFile& file) {
  std::vector<std::string> texts;
  texts.reserve(file.Count());
  for (int i = 0; i < file.Count(); ++i) texts.push_back(file.TextAt(i));
  return texts;
}

}  // namespace
}  // namespace jiaye

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  static const TempFolder folder;
  GlobalData::SetDataFolder(folder.Path().string());
  std::filesystem::create_directories(GlobalData::SavePath());
  const std::string path = GlobalData::SaveFilePath(FileName::BankFile);
  Fuzz::PutFile(path, Fuzz::Bytes(data, size));

  SaveData::BankData whole;
  const std::optional<std::string> text = RWLocalFile::ReadFileToString(path);
  if (!Fuzz::Accepts([&] { whole = BsonHelper::FromJson<SaveData::BankData>(*text); })) whole.Data.clear();

  // Of several texts of one day, the list keeps the last.
  std::vector<std::string> lastOfEachDay;
  for (std::string& text : whole.Data) {
    const std::optional<Date> day = TimeBackFile::DateOf(text);
    if (day && !lastOfEachDay.empty() && TimeBackFile::DateOf(lastOfEachDay.back()) == day) lastOfEachDay.pop_back();
    lastOfEachDay.push_back(std::move(text));
  }

  TimeBackFile file;
  file.LoadBank();
  std::vector<std::string> texts = Texts(file);
  Fuzz::Require(texts == lastOfEachDay,
                "the texts of the file are the last of each day of its whole reading, or none if that fails");
  const std::vector<std::string> days = file.Days();
  TimeBackFile named;
  named.LoadBank(&days);
  Fuzz::Require(Texts(named) == texts, "the days that the list names are the days that it read");

  file.SaveBank("{}");
  if (static_cast<int>(texts.size()) > Unit::MaxBankDay) texts.erase(texts.begin());
  texts.emplace_back("{}");
  file.LoadBank();
  Fuzz::Require(Texts(file) == texts, "the list reads back as it was written");
  return 0;
}
