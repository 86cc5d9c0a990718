#include "data/time_back_file.h"

#include <algorithm>

#include "core/log.h"
#include "data/paths.h"
#include "data/records.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/save_tokens.h"
#include "data/scramble.h"

namespace jiaye {
namespace {

using OtherTool::Decrypt;
using OtherTool::Encrypt;
using Snapshots = std::vector<std::string>;

// What stands around and between the snapshots in the file.
struct Frame {
  Frame() {
    const std::string emptyList = BsonHelper::ToJson(SaveData::BankData());
    const size_t listEnd = emptyList.rfind(']');
    head = Encrypt(emptyList.substr(0, listEnd));
    tail = Encrypt(emptyList.substr(listEnd));
  }

  std::string head;
  std::string separator = Encrypt(", ");
  std::string tail;
};

std::string FilePath() { return GlobalData::SaveFilePath(FileName::BankFile); }

std::string Encode(std::string_view text) {
  std::string token;
  WriteToken(token, text);
  std::string bytes = Encrypt(std::string_view(token));
  bytes.shrink_to_fit();
  return bytes;
}

// The length of the snapshot that the bytes begin with, or 0 unless it is as the game writes one: a save text has
// nothing left to escape but its quotes and backslashes.
size_t MeasureSnapshot(std::string_view bytes) {
  const std::string quote = Encrypt("\"");
  const std::string backslash = Encrypt("\\");
  if (!bytes.starts_with(quote)) return 0;
  // Scrambled characters mostly differ in their last byte, so that is the one to look for.
  const auto mayEndEither = [a = quote.back(), b = backslash.back()](char byte) { return byte == a || byte == b; };
  for (auto at = bytes.begin() + quote.size(); (at = std::find_if(at, bytes.end(), mayEndEither)) != bytes.end();) {
    const std::string_view passed(bytes.begin(), ++at);
    if (passed.ends_with(quote)) return passed.size();
    if (!passed.ends_with(backslash)) continue;
    const std::string_view rest(at, bytes.end());
    if (!rest.starts_with(quote) && !rest.starts_with(backslash)) return 0;
    at += rest.starts_with(quote) ? quote.size() : backslash.size();
  }
  return 0;
}

// Cuts a file that the game wrote into its snapshots without decoding them. Nothing for any other file.
std::optional<Snapshots> Cut(std::string_view bytes) {
  const auto skip = [&](std::string_view expected) {
    if (!bytes.starts_with(expected)) return false;
    bytes.remove_prefix(expected.size());
    return true;
  };
  const Frame frame;
  if (!skip(frame.head)) return std::nullopt;
  Snapshots snapshots;
  do {
    const size_t length = MeasureSnapshot(bytes);
    if (length == 0) return std::nullopt;
    snapshots.emplace_back(bytes.substr(0, length));
    bytes.remove_prefix(length);
  } while (skip(frame.separator));
  if (!skip(frame.tail)) return std::nullopt;
  return snapshots;
}

Snapshots Read() {
  const std::optional<std::string> bytes = RWLocalFile::ReadFile(FilePath());
  if (!bytes) return {};
  if (std::optional<Snapshots> snapshots = Cut(*bytes)) return std::move(*snapshots);

  Snapshots snapshots = BsonHelper::FromJson<SaveData::BankData>(Decrypt(*bytes)).Data;
  for (std::string& snapshot : snapshots) snapshot = Encode(snapshot);
  return snapshots;
}

void Write(const Snapshots& snapshots) {
  const Frame frame;
  std::vector<std::string_view> pieces = {frame.head};
  for (const std::string& snapshot : snapshots) {
    if (pieces.size() > 1) pieces.push_back(frame.separator);
    pieces.push_back(snapshot);
  }
  pieces.push_back(frame.tail);
  RWLocalFile::WriteScrambled(GlobalData::SavePath(), fmt::format("{}.sav", FileName::BankFile), std::move(pieces));
}

}  // namespace

void TimeBackFile::LoadBank() {
  Clear();
  try {
    snapshots_ = Read();
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("the time-back list starts afresh: {}", error.what()));
  }
}

void TimeBackFile::SaveBank(std::string_view text) {
  if (Count() > Unit::MaxBankDay) snapshots_.erase(snapshots_.begin());
  snapshots_.push_back(Encode(text));
  Write(snapshots_);
}

void TimeBackFile::DeleteBank() {
  try {
    if (!RWLocalFile::DelectFile(FilePath())) Log::Info("NoBank");
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("NoBank: {}", error.what()));
  }
}

std::string TimeBackFile::TextAt(int index) const {
  if (index < 0 || index >= Count()) Fail("the time-back list has {} days, and none at {}", Count(), index);
  const std::string token = Decrypt(snapshots_[index]);
  std::string text;
  TokenReader(token).Read(text);
  return text;
}

}  // namespace jiaye
