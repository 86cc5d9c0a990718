#include "rules/rewards/delivery_book.h"

#include <algorithm>

#include "core/log.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/scramble.h"
#include "data/unit.h"

namespace jiaye {
namespace {

// The main save and its backup, and the backup that a restore keeps, are among the latest texts.
constexpr size_t kLatestKept = 4;
// A note from before the days were noted cannot tell whether the list still holds its text. Once a month of saves
// has followed it, it does not.
constexpr size_t kUndatedKept = Unit::MaxBankDay + 1 + kLatestKept;

std::string FilePath() { return GlobalData::SaveFilePath(FileName::DeliveryFile); }

StateData::DeliveryData ReadFile(const std::string& path) {
  const std::optional<std::string> bytes = RWLocalFile::ReadFile(path);
  return bytes ? BsonHelper::FromJson<StateData::DeliveryData>(OtherTool::Decrypt(std::string_view(*bytes)))
               : StateData::DeliveryData();
}

// The records of one kind that stand whole in a damaged text. Its text is scrambled character by character, so the
// part before the damage reads, and no text within a record can imitate the opening of one: its quotes are escaped.
template <class Record>
std::vector<Record> WholeRecords(std::string_view text, std::string_view opening) {
  std::vector<Record> records;
  for (size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
    try {
      records.push_back(BsonHelper::FromJson<Record>(text.substr(at)));
    } catch (const std::runtime_error&) {
      // Cut short, or damaged itself.
    }
  }
  return records;
}

// The order ids that a damaged text still shows, also of deliveries that are not whole.
std::vector<std::string> ReadableOrders(std::string_view text) {
  constexpr std::string_view kMember = R"("Orderid" : ")";
  std::vector<std::string> orders;
  for (size_t at = text.find(kMember); at != std::string_view::npos; at = text.find(kMember, at)) {
    at += kMember.size();
    const size_t end = text.find_first_of("\\\"", at);
    if (end != std::string_view::npos && text[end] == '"' && end > at) orders.emplace_back(text.substr(at, end - at));
  }
  return orders;
}

}  // namespace

void DeliveryBook::Load() {
  data_ = {};
  fileState_ = FileState::Whole;
  std::optional<std::string> bytes;
  try {
    bytes = RWLocalFile::ReadFile(FilePath());
    if (bytes) data_ = BsonHelper::FromJson<StateData::DeliveryData>(OtherTool::Decrypt(std::string_view(*bytes)));
    return;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("the delivery file is damaged, and is kept aside at the next save: {}", error.what()));
  }
  fileState_ = FileState::Damaged;
  try {
    data_ = ReadFile(GlobalData::BackupFilePath(FileName::DeliveryFile));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("the previous delivery file is damaged too: {}", error.what()));
    data_ = {};
  }
  if (bytes) Salvage(OtherTool::Decrypt(std::string_view(*bytes)));
}

void DeliveryBook::Salvage(std::string_view text) {
  for (StateData::Delivery& delivery : WholeRecords<StateData::Delivery>(text, R"({ "Number" : )")) {
    if (data_.Deliveries.empty() || delivery.Number > data_.Deliveries.back().Number) {
      data_.Deliveries.push_back(std::move(delivery));
    }
  }
  // What the orders of the deliveries that are not whole brought is in the saves. Only that they were delivered must
  // not be forgotten.
  for (const std::string& order : ReadableOrders(text)) {
    if (!HasOrder(order)) Enter(order, {});
  }
  for (StateData::DeliveredSave& note : WholeRecords<StateData::DeliveredSave>(text, R"({ "Save" : )")) {
    if (std::ranges::find(data_.Saves, note.Save, &StateData::DeliveredSave::Save) == data_.Saves.end()) {
      data_.Saves.push_back(std::move(note));
    }
  }
}

void DeliveryBook::Write() {
  if (fileState_ == FileState::Damaged) {
    RWLocalFile::SetAside(FilePath());
    fileState_ = FileState::KeptAside;
  }
  const auto backup = fileState_ == FileState::Whole ? RWLocalFile::Backup::Rotate : RWLocalFile::Backup::Keep;
  RWLocalFile::SaveString(BsonHelper::ToJson(data_), GlobalData::SavePath(), FileName::DeliveryFile, backup);
  fileState_ = FileState::Whole;
}

bool DeliveryBook::HasOrder(std::string_view orderId) const {
  return !orderId.empty() && std::ranges::any_of(data_.Deliveries, [&](const StateData::Delivery& delivery) {
    return delivery.Orderid == orderId;
  });
}

void DeliveryBook::Enter(std::string_view orderId, const Parcel& parcel) {
  const int number = data_.Deliveries.empty() ? 1 : data_.Deliveries.back().Number + 1;
  data_.Deliveries.push_back(
      {.Number = number, .Orderid = orderId, .Items = parcel.items, .Counters = parcel.counters});
}

void DeliveryBook::NoteSave(std::string_view saveText, ItemCounts counters, std::vector<std::string> days,
                            const std::vector<std::string>& keptDays) {
  const int through = data_.Deliveries.empty() ? 0 : data_.Deliveries.back().Number;
  const std::string digest = BsonHelper::Digest(saveText);
  std::erase_if(data_.Saves, [&](const StateData::DeliveredSave& save) { return save.Save == digest; });
  size_t newer = data_.Saves.size();
  std::erase_if(data_.Saves, [&](const StateData::DeliveredSave& save) {
    // 1 for the newest that stays, beside the one about to be noted.
    const size_t age = newer--;
    if (age <= kLatestKept) return false;
    if (save.Days.empty()) return age > kUndatedKept;
    return std::ranges::find(keptDays, save.Days.back()) == keptDays.end();
  });
  // Only a main save or its backup is ever read with its list. The others are days of a list, known by their own.
  for (size_t older = kLatestKept; older < data_.Saves.size(); ++older) {
    std::vector<std::string>& days = data_.Saves[data_.Saves.size() - 1 - older].Days;
    if (days.size() > 1) days.erase(days.begin(), days.end() - 1);
  }
  data_.Saves.push_back({.Save = digest, .Through = through, .Counters = std::move(counters), .Days = std::move(days)});
}

const StateData::DeliveredSave* DeliveryBook::NoteOf(std::string_view saveText) const {
  const auto note = std::ranges::find(data_.Saves, BsonHelper::Digest(saveText), &StateData::DeliveredSave::Save);
  return note == data_.Saves.end() ? nullptr : &*note;
}

DeliveryBook::Since DeliveryBook::After(const StateData::DeliveredSave& note) const {
  Since since{.counters = note.Counters};
  for (const StateData::Delivery& delivery : data_.Deliveries) {
    if (delivery.Number > note.Through) since.deliveries.push_back(&delivery);
  }
  return since;
}

}  // namespace jiaye
