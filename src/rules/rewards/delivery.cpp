// The part of PlayerInfo that delivers what was bought or given, and that carries cards from one game to the next.

#include <algorithm>

#include "core/number_text.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/save_text.h"
#include "data/unit.h"
#include "data/xml_data.h"
#include "rules/day_cycle.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/bridge.h"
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

using Goods = std::vector<std::pair<std::string, int>>;

// The whole list is read first, so that a bad entry cannot leave a package half delivered.
void BuyGiftsBag(PlayerInfo& play, const Row& bag) {
  const XmlData items(ConfigName::Auction);
  Goods gifts;
  for (const std::string& entry : bag.List(ConfigField::Giftbag::gifts)) {
    const std::vector<std::string> parts = Split(entry, '|');
    if (parts.size() != 2 || !items.Find(parts[0])) {
      Fail("table Giftbag, row {}, column gifts: \"{}\" is no item with a count", bag.Key(), entry);
    }
    gifts.emplace_back(parts[0], MyConvert::StringToInt(parts[1]));
  }
  play.DeliverGoods(gifts);
}

bool DeliverProduct(PlayerInfo& play, std::string_view id, int num) {
  const auto product = static_cast<PayType>(MyConvert::StringToInt(id));
  for (const auto& [type, itemId] : kCardProducts) {
    if (type != product) continue;
    play.DeliverGoods({{std::string(itemId), num}});
    return true;
  }
  if (product != PayType::moneygiftbag && product != PayType::hpgiftbag) return false;

  BuyGiftsBag(play, XmlData(ConfigName::Giftbag)[std::to_string(static_cast<int>(product))]);
  AchievesManage& achieves = play.achieves;
  if (product == PayType::moneygiftbag) {
    achieves.SetBuymoneygiftbagnum(Saturate(int64_t{achieves.Buymoneygiftbagnum()} + num));
  } else {
    achieves.SetBuyhpgiftbagnum(Saturate(int64_t{achieves.Buyhpgiftbagnum()} + num));
  }
  return true;
}

// A day that cannot be read stays as it is: the time machine refuses it anyway.
void AddToCollection(std::string& saveText, const Goods& goods) {
  StateData::PlayerData day;
  try {
    day = BsonHelper::FromJson<StateData::PlayerData>(saveText);
  } catch (const std::runtime_error&) {
    return;
  }
  for (const auto& [itemId, num] : goods) {
    const Text id(itemId);
    auto entry = std::ranges::find(day.CollectData, id, &StateData::Warehouse::Itemid);
    if (entry == day.CollectData.end()) entry = day.CollectData.insert(entry, {.Packetid = id, .Itemid = id});
    entry->Num += static_cast<float>(num);
  }
  saveText = BsonHelper::ToJson(day);
}

}  // namespace

bool PlayerInfo::ChargeResult(std::string_view id, int num) {
  if (num < 1 || !DeliverProduct(*this, id, num)) return false;
  SaveData();
  return true;
}

bool PlayerInfo::TakeOrder(std::string_view id, const Payment& payment) {
  // A finished game is never saved again, so the order stays open for the next one.
  if (IsOver()) return false;
  if (!orders_.WasDelivered(payment) && !DeliverProduct(*this, id, 1)) return false;
  orders_.Enter(payment);
  SaveData();
  return true;
}

bool PlayerInfo::GetExchangeGifts(std::string_view exchangecode, std::string_view num) {
  const XmlData bags(ConfigName::Giftbag);
  const Row* bag = bags.Find(exchangecode);
  const int count = MyConvert::StringToInt(num);
  if (!bag || count < 1) return false;
  if ((*bag)[ConfigField::Giftbag::gifts] == kNoList) return ChargeResult(exchangecode, count);
  BuyGiftsBag(*this, *bag);
  SaveData();  // The code is used up, so the gift cannot wait for the end of the day.
  return true;
}

void PlayerInfo::DeliverGoods(const Goods& goods) {
  Goods uncounted;
  for (const auto& [itemId, num] : goods) {
    achieves.SetBuydata(itemId, num);
    AddCollect(itemId, num);
    if (!IsCounted(itemId)) uncounted.emplace_back(itemId, num);
  }
  // What the settings do not count goes into every day that the time machine can return to. Each delivery saves
  // at once, and the file with it.
  if (!uncounted.empty()) bankData_.Revise([&](std::string& text) { AddToCollection(text, uncounted); });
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

void PlayerInfo::NewGameAddCollect() {
  for (const std::string_view card : {Unit::NiushiCard, Unit::XiongshiCard, Unit::Treasurecard}) {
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
