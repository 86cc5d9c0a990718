// The part of PlayerInfo that delivers what was bought or given, and that carries cards from one game to the next.

#include <algorithm>

#include "core/log.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/unit.h"
#include "data/xml_data.h"
#include "rules/day_cycle.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/bridge.h"
#include "rules/rewards/payloads.h"
#include "rules/rewards/products.h"

namespace jiaye {
namespace {

// What "gifts" holds for a product that is a single kind of card.
constexpr std::string_view kNoList = "-1";

constexpr std::pair<PayType, std::string_view> kCardProducts[] = {
    {PayType::niushicard, Unit::NiushiCard},
    {PayType::xiongshicard, Unit::XiongshiCard},
    {PayType::treasurecard, Unit::Treasurecard},
    {PayType::angelmoney, Unit::angelmoney},
    {PayType::hpbox, Unit::hpbox},
    {PayType::timeback, Unit::timeback},
    {PayType::indinvitation, Unit::indinvitation},
};

// The cards that the settings count, so that they outlive any save.
bool IsCounted(std::string_view itemId) {
  return std::ranges::find(kCardProducts, itemId, &std::pair<PayType, std::string_view>::second) !=
         std::end(kCardProducts);
}

// Each item goes into the collection, and each card that the settings count raises its counter too.
Parcel Goods(ItemCounts items) {
  Parcel parcel;
  for (const StateData::ItemCount& item : items) {
    if (IsCounted(item.Itemid)) parcel.counters.push_back(item);
  }
  parcel.items = std::move(items);
  return parcel;
}

// The whole list is read first, so that a bad entry cannot leave a package half delivered.
Parcel BuyGiftsBag(const Row& bag) {
  const XmlData items(ConfigName::Auction);
  ItemCounts gifts;
  for (const std::string& entry : bag.List(ConfigField::Giftbag::gifts)) {
    const std::vector<std::string> parts = Split(entry, '|');
    if (parts.size() != 2 || !items.Find(parts[0])) {
      Fail("table Giftbag, row {}, column gifts: \"{}\" is no item with a count", bag.Key(), entry);
    }
    gifts.push_back({.Itemid = parts[0], .Num = MyConvert::StringToInt(parts[1])});
  }
  return Goods(std::move(gifts));
}

// Nothing for a product that the shop does not sell.
std::optional<Parcel> ProductParcel(std::string_view id, int num) {
  const auto product = static_cast<PayType>(MyConvert::StringToInt(id));
  for (const auto& [type, itemId] : kCardProducts) {
    if (type == product) return Goods({{.Itemid = itemId, .Num = num}});
  }
  if (product != PayType::moneygiftbag && product != PayType::hpgiftbag) return std::nullopt;

  // A bag is delivered once, however many were paid for; the count only limits what may still be bought.
  Parcel parcel = BuyGiftsBag(XmlData(ConfigName::Giftbag)[std::to_string(static_cast<int>(product))]);
  parcel.counters.push_back({.Itemid = id, .Num = num});
  return parcel;
}

}  // namespace

bool PlayerInfo::TakeOrder(std::string_view id, const Payment& payment) {
  return TakeOrder(payment, ProductParcel(id, 1));
}

bool PlayerInfo::TakeOrder(const Payment& payment, const std::optional<Parcel>& parcel) {
  // A finished game is never saved again, so the order stays open for the next one.
  if (IsOver() || !parcel) return false;
  // An order that the book holds was delivered in this run or an earlier one, and only its confirmation went astray.
  const bool isDeliveredBefore = achieves.folder.book.HasOrder(payment.orderId);
  if (!isDeliveredBefore) Receive(payment.orderId, *parcel);
  orders_.Enter(payment, isDeliveredBefore);
  SaveData();
  return true;
}

bool PlayerInfo::ChargeResult(std::string_view id, int num, std::string_view orderId) {
  return DeliverGift(num < 1 ? std::nullopt : ProductParcel(id, num), orderId);
}

bool PlayerInfo::GetExchangeGifts(std::string_view exchangecode, std::string_view num, std::string_view orderId) {
  const XmlData bags(ConfigName::Giftbag);
  const Row* bag = bags.Find(exchangecode);
  const int count = MyConvert::StringToInt(num);
  if (!bag || count < 1) return false;
  if ((*bag)[ConfigField::Giftbag::gifts] == kNoList) return ChargeResult(exchangecode, count, orderId);
  return DeliverGift(BuyGiftsBag(*bag), orderId);
}

bool PlayerInfo::DeliverGift(const std::optional<Parcel>& parcel, std::string_view orderId) {
  // Under an order id, the code stays good until the gift is saved, as a paid order stays open.
  if (!orderId.empty()) return TakeOrder({.orderId = std::string(orderId)}, parcel);
  if (!parcel) return false;
  // Without one, the code is used up already, so the gift cannot wait for the end of the day to be saved.
  Deliver({}, *parcel);
  return true;
}

void PlayerInfo::Deliver(std::string_view orderId, const Parcel& parcel) {
  Receive(orderId, parcel);
  if (!IsOver()) return SaveData();
  // A finished game is not saved, but the cards that the settings count go on to the next one.
  achieves.folder.SaveOutsideGame([this] { achieves.Save(); });
}

void PlayerInfo::Receive(std::string_view orderId, const Parcel& parcel) {
  achieves.folder.book.Enter(orderId, parcel);
  Unpack(parcel);
}

void PlayerInfo::Unpack(const Parcel& parcel) {
  for (const auto& [id, num] : parcel.counters) achieves.RaiseCounter(id, num);
  for (const auto& [itemId, num] : parcel.items) AddCollect(itemId, num);
}

bool PlayerInfo::CatchUpDeliveries(const StateData::DeliveredSave* note) {
  if (!note) return false;
  const DeliveryBook::Since since = achieves.folder.book.After(*note);
  achieves.SetCounters(since.counters);
  for (const StateData::Delivery* delivery : since.deliveries) Unpack({delivery->Items, delivery->Counters});
  return true;
}

void PlayerInfo::CatchUpCounters() {
  std::optional<std::string> text;
  try {
    text = RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SaveFile));
  } catch (const std::exception& error) {
    // The settings then count what they counted.
    Log::Error(fmt::format("the last game cannot be read: {}", error.what()));
  }
  const StateData::DeliveredSave* note = text ? achieves.folder.book.NoteOf(*text) : nullptr;
  if (!note) return;
  const DeliveryBook::Since since = achieves.folder.book.After(*note);
  achieves.SetCounters(since.counters);
  for (const StateData::Delivery* delivery : since.deliveries) Unpack({.counters = delivery->Counters});
}

void PlayerInfo::TopUpCountedCards() {
  // The settings count every card bought or given and not used, also one that the returned day did not hold yet.
  for (const auto& [type, card] : kCardProducts) {
    const int held = Trunc(collect->getNum(card));
    const int counted = achieves.GetCardNum(card);
    if (held < counted) AddCollect(card, counted - held);
  }
}

void PlayerInfo::ShareGetTool() {
  const int held = Trunc(collect->getNum(Unit::Treasurecard));
  const int counted = achieves.GetCardNum(Unit::Treasurecard);
  if (held < counted) AddCollect(Unit::Treasurecard, counted - held);
}

// Every card that was bought or given and not used goes into the next game: it was paid for, whichever game used it.
void PlayerInfo::NewGameAddCollect() {
  for (const auto& [type, card] : kCardProducts) {
    if (const int num = achieves.GetCardNum(card); num > 0) collect->AddItem(card, static_cast<float>(num));
  }
}

bool PlayerInfo::IsFirstpackage() const {
  return DefaultValue(ConfigField::DefaultValue::firstpackage).String() == Unit::vision;
}

void PlayerInfo::ShowFirstpackageshare() {
  if (IsFirstpackage()) shell.ShowFirstpackageshare(achieves.PlayName().empty());
}

void PlayerInfo::ReportOutcome(bool hasComplete) const {
  AndroidSDK::GetSinagle().EventUpload(day->starGameTime, hasComplete, achieves.PlayName());
}

}  // namespace jiaye
