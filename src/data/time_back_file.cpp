#include "data/time_back_file.h"

#include "core/log.h"
#include "data/paths.h"
#include "data/records.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/save_tokens.h"
#include "data/scramble.h"

namespace jiaye {
namespace {

std::string FilePath() { return GlobalData::SaveFilePath(FileName::BankFile); }

std::string Encode(std::string_view text) {
  std::string token;
  WriteToken(token, text);
  std::string bytes = OtherTool::ScrambleText(token);
  bytes.shrink_to_fit();
  return bytes;
}

void Write(const std::vector<std::string>& snapshots) {
  const std::string emptyList = BsonHelper::ToJson(SaveData::BankData());
  const size_t listEnd = emptyList.rfind(']');
  const std::string head = OtherTool::ScrambleText(emptyList.substr(0, listEnd));
  const std::string separator = OtherTool::ScrambleText(", ");
  const std::string tail = OtherTool::ScrambleText(emptyList.substr(listEnd));

  std::vector<std::string_view> pieces = {head};
  for (const std::string& snapshot : snapshots) {
    if (pieces.size() > 1) pieces.push_back(separator);
    pieces.push_back(snapshot);
  }
  pieces.push_back(tail);
  RWLocalFile::WriteScrambled(FilePath(), std::move(pieces));
}

}  // namespace

void TimeBackFile::Load() {
  Clear();
  try {
    const std::optional<std::string> text = RWLocalFile::ReadFileToString(FilePath());
    if (!text) return;
    for (const std::string& day : BsonHelper::FromJson<SaveData::BankData>(*text).Data) {
      snapshots_.push_back(Encode(day));
    }
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("the time-back list starts afresh: {}", error.what()));
  }
}

void TimeBackFile::Append(std::string_view text) {
  if (Count() > Unit::MaxBankDay) snapshots_.erase(snapshots_.begin());
  snapshots_.push_back(Encode(text));
  Write(snapshots_);
}

void TimeBackFile::Delete() {
  try {
    if (!RWLocalFile::DelectFile(FilePath())) Log::Info("NoBank");
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("NoBank: {}", error.what()));
  }
}

std::string TimeBackFile::TextAt(int index) const {
  if (index < 0 || index >= Count()) Fail("the time-back list has {} days, and none at {}", Count(), index);
  const std::string token = OtherTool::ScrambleText(snapshots_[index]);
  std::string text;
  TokenReader(token).Read(text);
  return text;
}

}  // namespace jiaye
