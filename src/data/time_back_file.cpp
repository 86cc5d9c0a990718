#include "data/time_back_file.h"

#include <algorithm>
#include <charconv>

#include "core/digest.h"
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

// Bytes enough for the head of a save text, in which its date stands after a few numbers and the player's name.
constexpr size_t kHeadBytes = 1024;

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

// What tells one day of the list from another: a digest of its bytes, and how many there are.
std::string NameOf(std::string_view bytes) { return fmt::format("{:016x}:{}", WordDigest(bytes), bytes.size()); }

size_t LengthIn(std::string_view name) {
  size_t length = 0;
  const size_t colon = name.find(':');
  if (colon != std::string_view::npos) std::from_chars(name.data() + colon + 1, name.data() + name.size(), length);
  return length;
}

// The first characters of a snapshot's text, or less. The list's file holds only snapshots that escape nothing but
// quotes and backslashes (see MeasureSnapshot).
std::string HeadOf(std::string_view bytes) {
  size_t end = std::min(bytes.size(), kHeadBytes);
  // Not within a character.
  while (end > 0 && end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
  const std::string token = Decrypt(bytes.substr(0, end));
  std::string text;
  for (size_t at = 1; at < token.size(); ++at) {
    if (token[at] == '\\') ++at;
    if (at < token.size()) text += token[at];
  }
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

// The same for a file that holds just these days, as a list of them wrote it: cut by their lengths, which is quicker
// than measuring, and checked by their digests.
std::optional<Snapshots> CutAs(std::string_view bytes, const std::vector<std::string>& names) {
  const Frame frame;
  Snapshots snapshots;
  for (const std::string& name : names) {
    const std::string_view before = snapshots.empty() ? frame.head : frame.separator;
    const size_t length = LengthIn(name);
    if (!bytes.starts_with(before) || bytes.size() - before.size() < length) return std::nullopt;
    bytes.remove_prefix(before.size());
    if (NameOf(bytes.substr(0, length)) != name) return std::nullopt;
    snapshots.emplace_back(bytes.substr(0, length));
    bytes.remove_prefix(length);
  }
  if (snapshots.empty() || !bytes.starts_with(frame.tail)) return std::nullopt;
  return snapshots;
}

// The snapshots of the file, and whether they are the days named.
std::pair<Snapshots, bool> Read(const std::vector<std::string>* names) {
  const std::optional<std::string> bytes = RWLocalFile::ReadFile(FilePath());
  if (!bytes) return {};
  if (names) {
    if (std::optional<Snapshots> snapshots = CutAs(*bytes, *names)) return {std::move(*snapshots), true};
  }
  if (std::optional<Snapshots> snapshots = Cut(*bytes)) return {std::move(*snapshots), false};

  Snapshots snapshots = BsonHelper::FromJson<SaveData::BankData>(Decrypt(*bytes)).Data;
  for (std::string& snapshot : snapshots) snapshot = Encode(snapshot);
  return {std::move(snapshots), false};
}

// The top record names its date early, and no text of a string can imitate it: quotes within one are escaped. In a head
// of a text, a date whose last number reaches the end may have been cut short, and is none.
std::optional<Date> FindDate(std::string_view text, bool isHead) {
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
  if (isHead && rest.empty()) return std::nullopt;
  return MakeDate(parts[0], parts[1], parts[2]);
}

// A long text is decoded whole only when its head does not show the date.
std::optional<Date> DateOfBytes(std::string_view bytes) {
  if (bytes.size() > kHeadBytes) {
    if (const std::optional<Date> date = FindDate(HeadOf(bytes), true)) return date;
  }
  return FindDate(Decode(bytes), false);
}

}  // namespace

std::optional<Date> TimeBackFile::DateOf(std::string_view text) { return FindDate(text, false); }

TimeBackFile::Day TimeBackFile::Decoded(std::string bytes, std::string name) {
  Day day{.date = DateOfBytes(bytes), .name = name.empty() ? NameOf(bytes) : std::move(name)};
  day.bytes = std::move(bytes);
  return day;
}

void TimeBackFile::LoadBank(const std::vector<std::string>* days) {
  Clear();
  isFileDamaged_ = false;
  try {
    auto [snapshots, areNamed] = Read(days);
    for (size_t index = 0; index < snapshots.size(); ++index) {
      days_.push_back(Decoded(std::move(snapshots[index]), areNamed ? (*days)[index] : std::string()));
    }
  } catch (const std::exception& error) {
    Clear();
    isFileDamaged_ = true;
    Log::Error(fmt::format("the time-back list starts afresh, and its file is kept aside: {}", error.what()));
  }
  // A list from the time when every save added a text may hold several of a day, of which the last counts.
  std::vector<Day> lastOfEach;
  for (Day& day : days_) {
    if (day.date && !lastOfEach.empty() && lastOfEach.back().date == day.date) lastOfEach.pop_back();
    lastOfEach.push_back(std::move(day));
  }
  days_ = std::move(lastOfEach);
  NoteWritten();
  if (days) std::erase_if(days_, [&](const Day& day) { return std::ranges::find(*days, day.name) == days->end(); });
}

void TimeBackFile::Add(std::string_view text) {
  const std::optional<Date> date = DateOf(text);
  if (date) DropAfter(*date);
  if (date && !days_.empty() && days_.back().date == date) days_.pop_back();
  if (Count() > Unit::MaxBankDay) days_.erase(days_.begin());
  std::string bytes = Encode(text);
  std::string name = NameOf(bytes);
  days_.push_back({.bytes = std::move(bytes), .date = date, .name = std::move(name)});
}

void TimeBackFile::Write() {
  if (isFileDamaged_) RWLocalFile::SetAside(FilePath());
  isFileDamaged_ = false;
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
  for (const Day& day : days_) written_.push_back(day.name);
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

std::vector<std::string> TimeBackFile::Days() const {
  std::vector<std::string> names;
  for (const Day& day : days_) names.push_back(day.name);
  return names;
}

}  // namespace jiaye
