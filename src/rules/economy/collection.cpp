#include <algorithm>

#include "core/numbers.h"
#include "rules/development/licences.h"
#include "rules/economy/company_list.h"
#include "rules/economy/money.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/stock/stock_list.h"
#include "rules/ventures/hospital.h"

namespace jiaye {
namespace {

constexpr size_t kHistoryLength = 3;
constexpr float kWarehouseCardSpace = 200;

bool Take(PlayerInfo& play, std::string_view id, int num) { return play.collect->UseItem(id, static_cast<float>(num)); }

bool UsePill(PlayerInfo& play, std::string_view id, int num) {
  const bool isUsed = id == Unit::hpMed ? play.hospital->UseLifeUp(num) : play.hospital->UselittleLifeUp(num);
  if (isUsed) play.shell.OnHealthChanged();
  return isUsed;
}

bool UseLicence(PlayerInfo& play, const BranchLicence& licence, int num) {
  Company* company = play.myPLine->GetComById(licence.company);
  if (!company || !Take(play, licence.item, num)) return play.shell.Refuse("目标公司暂未创办无法使用");
  company->AddMaxBuildNum();
  return true;
}

void OfferWarehouseCard(PlayerInfo& play, int num) {
  play.shell.ChooseCompany(play.Bind([&play, num](const std::string& typeId) {
    Company* company = play.myPLine->GetComById(typeId);
    if (!company || !Take(play, Unit::WarehouseCard, num)) return;
    company->companyData.MaxCapacity += kWarehouseCardSpace;
    play.shell.OnCollectionUsed();
  }));
}

// The settings file counts these cards too, so the game is saved at once to keep the two in step.
bool UseCountedCard(PlayerInfo& play, std::string_view id, int num, const Action& effect = {}) {
  if (!Take(play, id, num)) return false;
  play.achieves.SpendCard(id, id == Unit::Treasurecard ? num : 1);
  if (effect) effect();
  play.SaveData();
  return true;
}

// The card is taken from the day that the journey returns to, which holds it or has had it delivered again, so that the
// journey and its card are saved as one.
void SpendTimeCard(PlayerInfo& play) {
  Take(play, Unit::timeback, 1);
  play.achieves.RaiseCounter(Unit::timeback, -1);
}

// A card pays for a day to go back to, and one pays for one journey.
void OfferTimeBack(PlayerInfo& play) {
  if (play.GetCollectNum(Unit::timeback) < 1) return;
  if (play.GetBankDays() < 1) return void(play.shell.Refuse("还没有更早的日子可以回去，时光卡先留着吧"));
  play.shell.ShowSetBackTime(play.Bind([&play] { SpendTimeCard(play); }));
}

bool UseTaxCard(PlayerInfo& play, int num) {
  if (!Take(play, Unit::Revenue, num)) return false;
  play.setting.Userevenue = true;
  return true;
}

bool IsStockCard(std::string_view id) {
  return id == Unit::stockcattleCard || id == Unit::stockbearCard || id == Unit::NiushiCard || id == Unit::XiongshiCard;
}

}  // namespace

void PlayerInfo::AddCollect(std::string_view id, int num) {
  // An unknown item throws here, before the history hears of it.
  collect->AddItem(id, static_cast<float>(num));
  AddHistoryCollects(id);
  shell.OnCollected();
}

void PlayerInfo::AddHistoryCollects(std::string_view id) {
  while (historyCollects.size() >= kHistoryLength) historyCollects.erase(historyCollects.begin());
  historyCollects.push_back({id, ToolExent::toSaveTime(time)});
}

float PlayerInfo::GetCollectNum(std::string_view id) const { return collect->getNum(id); }

int PlayerInfo::GetCharm() const { return Trunc(collect->GetALLCharm()); }

bool PlayerInfo::UseCollect(std::string_view id, int num) {
  if (num < 1) return false;
  if (id == Unit::hpMed || id == Unit::littleHpMep) return UsePill(*this, id, num);
  if (id == Unit::Revenue) return UseTaxCard(*this, num);
  if (id == Unit::angelmoney) return UseCountedCard(*this, id, num, [&] { GetMoney(AngelMoney(time)); });
  if (id == Unit::hpbox) return UseCountedCard(*this, id, num, [&] { hospital->GetAdAwardHp(); });
  if (id == Unit::indinvitation) return UseCountedCard(*this, id, num, [&] { AddCollect(Unit::invitation, 1); });
  if (id == Unit::Treasurecard) return UseCountedCard(*this, id, num, [&] { achieves.SetIsBuyTreasurecard(true); });
  const auto licence = std::ranges::find(kBranchLicences, id, &BranchLicence::item);
  if (licence != kBranchLicences.end()) return UseLicence(*this, *licence, num);

  // These wait for a choice, and are only taken once it has been made.
  if (id == Unit::WarehouseCard) OfferWarehouseCard(*this, num);
  if (id == Unit::timeback) OfferTimeBack(*this);
  if (IsStockCard(id)) stock->UseStockCard(id, num);
  return false;
}

}  // namespace jiaye
