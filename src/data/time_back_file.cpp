#include "data/time_back_file.h"

#include <algorithm>
#include <charconv>

#include "core/log.h"
#include "data/paths.h"
#include "data/records.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/save_tokens.h"
#include "data/scramble.h"
#include "data/unit.h"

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

std::string Decode(std::string_view bytes) {
  const std::string token = Decrypt(bytes);
  std::string text;
  TokenReader(token).Read(text);
  return text;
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

}  // namespace

// The top record names its date early, and no text of a string can imitate it: quotes within one are escaped.
std::optional<Date> TimeBackFile::DateOf(std::string_view text) {
  constexpr std::string_view kMember = R"("NowTime" : {)";
  const size_t at = text.find(kMember);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(at + kMember.size());
  int parts[3] = {};
  for (int& part : parts) {
    const size_t colon = rest.find(" : ");
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 3);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), part);
    if (error != std::errc()) return std::nullopt;
    rest.remove_prefix(end - rest.data());
  }
  return MakeDate(parts[0], parts[1], parts[2]);
}

TimeBackFile::Day TimeBackFile::Decoded(std::string bytes) {
  const std::string text = Decode(bytes);
  return {.bytes = std::move(bytes), .date = DateOf(text), .digest = BsonHelper::Digest(text)};
}

void TimeBackFile::LoadBank() {
  Clear();
  try {
    for (std::string& bytes : Read()) days_.push_back(Decoded(std::move(bytes)));
  } catch (const std::runtime_error& error) {
    Clear();
    Log::Error(fmt::format("the time-back list starts afresh: {}", error.what()));
  }
  // A list from the time when every save added a text may hold several of a day, of which the last counts.
  std::vector<Day> lastOfEach;
  for (Day& day : days_) {
    if (day.date && !lastOfEach.empty() && lastOfEach.back().date == day.date) lastOfEach.pop_back();
    lastOfEach.push_back(std::move(day));
  }
  days_ = std::move(lastOfEach);
  NoteWritten();
}

void TimeBackFile::Add(std::string_view text) {
  const std::optional<Date> date = DateOf(text);
  if (date) DropAfter(*date);
  if (date && !days_.empty() && days_.back().date == date) days_.pop_back();
  if (Count() > Unit::MaxBankDay) days_.erase(days_.begin());
  days_.push_back({.bytes = Encode(text), .date = date, .digest = BsonHelper::Digest(text)});
}

void TimeBackFile::Write() {
  const Frame frame;
  std::vector<std::string_view> pieces = {frame.head};
  for (const Day& day : days_) {
    if (pieces.size() > 1) pieces.push_back(frame.separator);
    pieces.push_back(day.bytes);
  }
  pieces.push_back(frame.tail);
  RWLocalFile::WriteScrambled(GlobalData::SavePath(), fmt::format("{}.sav", FileName::BankFile), std::move(pieces));
  NoteWritten();
}

void TimeBackFile::NoteWritten() {
  written_.clear();
  for (const Day& day : days_) written_.push_back(day.digest);
}

void TimeBackFile::SaveBank(std::string_view text) {
  Add(text);
  Write();
}

void TimeBackFile::DropAfter(Date day) {
  std::erase_if(days_, [day](const Day& kept) { return kept.date && *kept.date > day; });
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
  return Decode(days_[index].bytes);
}

int TimeBackFile::DaysBefore(Date today) const {
  if (days_.empty()) return -1;
  // A list of texts that are no saves can only be counted.
  if (!days_.front().date) return Count() - 1;
  return std::clamp(DaysBetween(*days_.front().date, today), 0, Unit::MaxBankDay);
}

std::string TimeBackFile::TextOfDaysBefore(Date today, int days) const {
  const Date wanted = AddDays(today, -days);
  for (int index = Count() - 1; index >= 0; --index) {
    if (days_[index].date && *days_[index].date <= wanted) return TextAt(index);
  }
  return TextAt(Count() - 1 - days);
}

std::vector<std::string> TimeBackFile::Digests() const {
  std::vector<std::string> digests = written_;
  for (const Day& day : days_) digests.push_back(day.digest);
  return digests;
}

}  // namespace jiaye
