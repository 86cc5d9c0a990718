#include "rules/rewards/delivery_book.h"

#include <algorithm>

#include "core/log.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/scramble.h"

namespace jiaye {
namespace {

// The main save and its backup, and the backup that a restore keeps, are among the latest texts.
constexpr size_t kLatestKept = 4;

std::string FilePath() { return GlobalData::SaveFilePath(FileName::DeliveryFile); }

// The order ids that a damaged book still shows. Its text is scrambled character by character, so a part of it reads.
std::vector<std::string> ReadableOrders(std::string_view bytes) {
  constexpr std::string_view kMember = R"("Orderid" : ")";
  const std::string text = OtherTool::Decrypt(bytes);
  std::vector<std::string> orders;
  for (size_t at = text.find(kMember); at != std::string::npos; at = text.find(kMember, at)) {
    at += kMember.size();
    const size_t end = text.find_first_of("\\\"", at);
    if (end != std::string::npos && text[end] == '"' && end > at) orders.push_back(text.substr(at, end - at));
  }
  return orders;
}

}  // namespace

void DeliveryBook::Load() {
  data_ = {};
  isFileDamaged_ = false;
  const std::optional<std::string> bytes = RWLocalFile::ReadFile(FilePath());
  if (!bytes) return;
  try {
    data_ = BsonHelper::FromJson<StateData::DeliveryData>(OtherTool::Decrypt(*bytes));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("the delivery file is damaged, and is set aside at the next save: {}", error.what()));
    isFileDamaged_ = true;
    data_ = {};
    // What the orders brought is in the saves. Only that they were delivered must not be forgotten.
    for (const std::string& order : ReadableOrders(*bytes)) Enter(order, {});
  }
}

void DeliveryBook::Write() {
  if (isFileDamaged_) RWLocalFile::SetAside(FilePath());
  isFileDamaged_ = false;
  RWLocalFile::WriteFile(GlobalData::SavePath(), fmt::format("{}.sav", FileName::DeliveryFile),
                         BsonHelper::ToJson(data_));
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

void DeliveryBook::NoteSave(std::string_view saveText, ItemCounts counters,
                            const std::vector<std::string>& keptDigests) {
  const int through = data_.Deliveries.empty() ? 0 : data_.Deliveries.back().Number;
  const std::string digest = BsonHelper::Digest(saveText);
  std::erase_if(data_.Saves, [&](const auto& save) { return save.Save == digest; });
  const size_t latest = data_.Saves.size() < kLatestKept ? 0 : data_.Saves.size() - kLatestKept;
  size_t index = 0;
  std::erase_if(data_.Saves, [&](const StateData::DeliveredSave& save) {
    return index++ < latest && std::ranges::find(keptDigests, save.Save) == keptDigests.end();
  });
  data_.Saves.push_back({.Save = digest, .Through = through, .Counters = std::move(counters)});
}

std::optional<DeliveryBook::Since> DeliveryBook::After(std::string_view saveText) const {
  const auto save = std::ranges::find_if(
      data_.Saves,
      [digest = BsonHelper::Digest(saveText)](const StateData::DeliveredSave& save) { return save.Save == digest; });
  if (save == data_.Saves.end()) return std::nullopt;
  Since since{.counters = save->Counters};
  for (const StateData::Delivery& delivery : data_.Deliveries) {
    if (delivery.Number > save->Through) since.deliveries.push_back(&delivery);
  }
  return since;
}

}  // namespace jiaye
