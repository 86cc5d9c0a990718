/*
 * Keeps the cooperation deals that are on offer and those that are signed. The constructor reads
 * the terms, checks the saved deals against them, gathers the unsigned partners into a pool and
 * draws offers from it, in that order. Signing moves a deal from the offers to the signed list and
 * takes its partner out of the pool; ending the deal puts the partner back. Accounts charges the
 * upkeep and draws again when a draw is due.
 */
#include "rules/development/cooperation.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/text.h"
#include "rules/development/offers.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/economy/player_packet.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

using StateData::CoomperatorItem;

// The one value of the column "type" that has an effect.
constexpr std::string_view kCheaperMaterial = "1";

DealTerms ReadTerms(const Row& row, const XmlData& items) {
  namespace Column = ConfigField::Stocktech;
  const std::string& itemName = items[row[Column::itemid]][ConfigField::item::name];
  return {.name = row[Column::comName],
          .icon = row[Column::icon],
          .desc = FillIn(row[Column::desc], {itemName, row[Column::value]}),
          .com = row[Column::com],
          .itemId = row[Column::itemid],
          .discount = row[Column::type] == kCheaperMaterial ? row.Int(Column::value) : 0,
          .price = row.Int(Column::price),
          .needCharm = row.Int(Column::needCharm),
          .maintenance = row.Int(Column::maintenance)};
}

// A template, so that a const list gives a const iterator and a mutable one an iterator to write
// through. Of two offers with the same id it finds the first.
auto FindDeal(auto& deals, std::string_view id) {
  return std::ranges::find_if(deals, [id](const CoomperatorItem& deal) { return deal.Id == id; });
}

}  // namespace

CoomperatorManager::CoomperatorManager(PlayerInfo& play) : CoomperatorManager(play, {}) {}

CoomperatorManager::CoomperatorManager(PlayerInfo& play, StateData::CoomperatorData data)
    : play_(play), feeFactor_(DefaultValue(ConfigField::DefaultValue::coop_range).IntRange()), data_(std::move(data)) {
  const XmlData items(ConfigName::Item);
  for (const Row& row : XmlData(ConfigName::Stocktech)) terms_.Set(row.Key(), ReadTerms(row, items));
  // Called only for its check: GetTerms fails on an id that the table lacks, so the later lookups
  // for signed deals can rely on their terms.
  for (const CoomperatorItem& deal : data_.Coomperators) GetTerms(deal.Id);
  InitNeedRandomIds();
  // Needs the pool from the step before. It replaces the offers, the fee factor and the date that
  // a save brought along.
  RandomUnCoomperation();
}

void CoomperatorManager::InitNeedRandomIds() {
  needRandomIds_.clear();
  for (const auto& [id, terms] : terms_) {
    if (!ISCoomperation(id)) needRandomIds_.push_back(id);
  }
}

void CoomperatorManager::RemoveNeedRandomId(std::string_view id) {
  if (const auto found = std::ranges::find(needRandomIds_, id); found != needRandomIds_.end()) {
    needRandomIds_.erase(found);
  }
}

void CoomperatorManager::AddNeedRandomId(std::string_view id) {
  // Each id stands in the pool once, or its partner would be drawn more often than the others.
  if (std::ranges::find(needRandomIds_, id) == needRandomIds_.end()) needRandomIds_.emplace_back(id);
}

void CoomperatorManager::CheckCompanies() const {
  for (const CoomperatorItem& deal : data_.Coomperators) {
    if (!play_.myPLine->GetComById(deal.comTypeId)) Fail("no company has signed deal {}", deal.Id.c_str());
  }
}

std::vector<CoomperatorItem> CoomperatorManager::GetCoomperationByComTypeId(std::string_view typeId) const {
  std::vector<CoomperatorItem> deals = data_.Coomperators;
  std::erase_if(deals, [&](const CoomperatorItem& deal) { return deal.comTypeId != typeId; });
  return deals;
}

const DealTerms& CoomperatorManager::GetTerms(std::string_view id) const {
  if (const DealTerms* terms = terms_.Find(id)) return *terms;
  Fail("there is no deal \"{}\"", id);
}

bool CoomperatorManager::ISCoomperation(std::string_view id) const {
  return FindDeal(data_.Coomperators, id) != data_.Coomperators.end();
}

float CoomperatorManager::GetSignFee(std::string_view id) const {
  // NowRange is a percentage of the price: 50000 at 80 costs 40000. The product is taken in 64
  // bits, since price times percentage may not fit an int.
  return static_cast<float>(int64_t{GetTerms(id).price} * data_.NowRange) * 0.01f;
}

int CoomperatorManager::GetShownSignFee(std::string_view id) const {
  // Rounded for display, while the charged fee keeps its fraction: a price of 333 at 110 percent
  // is charged as about 366.3 and shown as 366.
  return Trunc(std::nearbyint(static_cast<float>(GetTerms(id).price) * 0.01f * static_cast<float>(data_.NowRange)));
}

float CoomperatorManager::GetAddtion(std::string_view itemId) const {
  float discount = 0;
  for (const CoomperatorItem& deal : data_.Coomperators) {
    // Discounts on the same item add up, whichever companies signed: deals of 5 and 8 percent give
    // 13.
    if (deal.Itemid == itemId) discount += static_cast<float>(GetTerms(deal.Id).discount);
  }
  return discount;
}

double CoomperatorManager::GetAllMaintenance() const {
  double fees = 0;
  for (const CoomperatorItem& deal : data_.Coomperators) fees += GetMaintenanceById(deal.Id);
  return fees;
}

int CoomperatorManager::GetMaintenanceById(std::string_view id) const { return GetTerms(id).maintenance; }

bool CoomperatorManager::HasRoomForDeal(std::string_view com) const {
  return std::ssize(GetCoomperationByComTypeId(com)) < kDealsPerCompany;
}

bool CoomperatorManager::CheckRoomForDeal(std::string_view com) const {
  return HasRoomForDeal(com) || play_.shell.Refuse("签署合同已达上限");
}

bool CoomperatorManager::CheckInvitation() const {
  if (play_.GetCollectNum(Unit::invitation) >= 1) return true;
  const Action showAdverts = play_.Bind([&shell = play_.shell] { shell.ShowBarPanel(); });
  play_.shell.ShowHint({"系统提示", "邀请函不足,可从拍卖行购得", {{"确定"}, {"免费获取", showAdverts}}});
  return false;
}

// All checks come before the first change, so a refusal leaves the deals and the money as they
// were. A company that owns exactly the fee may sign. An unknown deal id fails in GetSignFee
// instead of being refused.
bool CoomperatorManager::StartCoomperation(std::string_view com, const std::string& id) {
  Company* company = play_.myPLine->GetComById(com);
  if (!company) return false;
  const float fee = GetSignFee(id);
  if (!HasRoomForDeal(com)) return play_.shell.Refuse("商务合同的数量已达上限", "系统提示");
  if (play_.GetCharm() < GetTerms(id).needCharm) return play_.shell.Refuse(Offers::kCharmTooLow, "系统提示");
  if (company->GetAllMoney() < fee) return play_.shell.Refuse("公司资产不足无法达成合关系", "系统提示");
  // A partner may stand twice among the offers, but signs only once.
  if (ISCoomperation(id)) return false;
  const auto offer = FindDeal(data_.UnCoomperators, id);
  if (offer == data_.UnCoomperators.end()) return play_.shell.Refuse("该公司已不再寻求合作", "系统提示");

  // The company is entered first, so that the copy in the signed list carries it, and the copy is
  // made before the erase, which invalidates the iterator. Only this one offer goes: a second one
  // of the same partner stays listed, and the check above turns it down while the deal stands.
  offer->comTypeId = com;
  RemoveNeedRandomId(id);
  data_.Coomperators.push_back(*offer);
  data_.UnCoomperators.erase(offer);
  company->UseMoney(fee);
  return true;
}

void CoomperatorManager::RemoveCoomperation(std::string_view id) {
  // Without this check, an unsigned id would enter the pool and the erase below would be given the
  // end iterator.
  if (!ISCoomperation(id)) return;
  AddNeedRandomId(id);
  data_.Coomperators.erase(FindDeal(data_.Coomperators, id));
}

void CoomperatorManager::RandomUnCoomperation() {
  // Accounts measures from this date whether the next draw is due.
  data_.Time = ToolExent::toSaveTime(play_.GameTime());
  data_.NowRange = feeFactor_.Draw();
  data_.UnCoomperators.clear();

  // With every partner signed there is nothing to draw from. The offers stay empty, though the
  // date and the fee factor are new.
  if (needRandomIds_.empty()) return;
  for (int place = 0; place < Offers::kPerDraw; ++place) {
    // The id stays in the pool after it is drawn, so one partner may fill several places.
    const std::string& id = needRandomIds_[Offers::DrawIndex(needRandomIds_)];
    const DealTerms& terms = GetTerms(id);
    data_.UnCoomperators.push_back({.Com = terms.com, .Itemid = terms.itemId, .Id = id});
  }
}

bool CoomperatorManager::RefeshComCooomperation() {
  if (!CheckInvitation()) return false;
  play_.collect->UseItem(Unit::invitation, 1);
  RandomUnCoomperation();
  play_.shell.Notice("系统提示", "刷新成功");
  return true;
}

void CoomperatorManager::Accounts() {
  // On a day when the cash is short the partners go unpaid, and the deals stand.
  play_.UseMoney(GetAllMaintenance());
  // The upkeep is charged at each call; only the rest waits for the draw. A draw paid for with an
  // invitation resets the date too, and so puts off the next free one.
  if (!Offers::IsDrawDue(data_.Time, play_.GameTime())) return;
  RandomUnCoomperation();
  play_.message->addMessage("有新的公司前来寻求商务合作", MessageType::Cooperation,
                            ConfigId::Message::com_coomperation);
}

}  // namespace jiaye
