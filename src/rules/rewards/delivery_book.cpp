#include "rules/rewards/delivery_book.h"

#include <algorithm>

#include "core/digest.h"
#include "core/log.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"

namespace jiaye {
namespace {

// The main save, its backup and every day of the time-back list are among the latest texts, with room to spare.
constexpr size_t kSavesKept = 64;

std::string FilePath() { return GlobalData::SaveFilePath(FileName::DeliveryFile); }

// A text read back from a file may end in a stray character after the closing brace.
std::string Digest(std::string_view saveText) {
  return fmt::format("{:016x}", Fnv1a64(saveText.substr(0, saveText.rfind('}') + 1)));
}

}  // namespace

void DeliveryBook::Load() {
  data_ = {};
  try {
    if (const auto text = RWLocalFile::ReadFileToString(FilePath())) {
      data_ = BsonHelper::FromJson<StateData::DeliveryData>(*text);
    }
  } catch (const std::exception& error) {
    Log::Error(fmt::format("the delivery file starts afresh: {}", error.what()));
    data_ = {};
  }
}

void DeliveryBook::Write() const {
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

void DeliveryBook::NoteSave(std::string_view saveText, ItemCounts counters) {
  const int through = data_.Deliveries.empty() ? 0 : data_.Deliveries.back().Number;
  std::erase_if(data_.Saves, [digest = Digest(saveText)](const auto& save) { return save.Save == digest; });
  if (data_.Saves.size() >= kSavesKept) data_.Saves.erase(data_.Saves.begin());
  data_.Saves.push_back({.Save = Digest(saveText), .Through = through, .Counters = std::move(counters)});
}

std::optional<DeliveryBook::Since> DeliveryBook::After(std::string_view saveText) const {
  const auto save = std::ranges::find_if(
      data_.Saves, [digest = Digest(saveText)](const StateData::DeliveredSave& save) { return save.Save == digest; });
  if (save == data_.Saves.end()) return std::nullopt;
  Since since{.counters = save->Counters};
  for (const StateData::Delivery& delivery : data_.Deliveries) {
    if (delivery.Number > save->Through) since.deliveries.push_back(&delivery);
  }
  return since;
}

}  // namespace jiaye
