#include "rules/ventures/storeroom.h"

#include "core/numbers.h"
#include "core/text.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/auction.h"
#include "rules/ventures/hospital.h"

namespace jiaye {
namespace {

bool IsInForce(const PlayerInfo& play, std::string_view id) {
  return (id == Unit::Treasurecard && play.achieves.isBuyTreasurecard()) ||
         (id == Unit::Revenue && play.setting.Userevenue);
}

std::string Describe(const PlayerInfo& play, const Collectible& item) {
  if (item.id != Unit::hpbox) return item.Caption(item.desc);
  // The first-aid box buys a day during the grace period and heals at other times. It has a text for each.
  const std::vector<std::string> texts = Split(item.desc, ';');
  return item.Caption(play.hospital->State() == IllnessState::Grace ? texts.front() : texts.back());
}

}  // namespace

std::vector<Storeroom::Entry> Storeroom::List(const PlayerInfo& play) {
  std::vector<Entry> entries;
  for (const auto& [id, held] : play.collect->entries()) {
    if (held.Num <= 0) continue;
    const Collectible& item = play.auction->GetItem(id);
    entries.push_back(
        {id, item.name, item.icon, Describe(play, item), Trunc(held.Num), item.usable, IsInForce(play, id)});
  }
  return entries;
}

int Storeroom::CountPieces(const std::vector<Entry>& entries) {
  int64_t pieces = 0;
  for (const Entry& entry : entries) pieces += entry.count;
  return Saturate(pieces);
}

bool Storeroom::Use(PlayerInfo& play, std::string_view id) {
  // A copy, because using an item may rebuild the rows that name it.
  const Collectible item = play.auction->GetItem(id);
  if (!item.usable || play.GetCollectNum(item.id) < 1 || IsInForce(play, item.id)) return false;
  if (!play.UseCollect(item.id, 1)) return false;
  play.shell.Notice("提示", "使用" + item.name + "成功");
  return true;
}

}  // namespace jiaye
