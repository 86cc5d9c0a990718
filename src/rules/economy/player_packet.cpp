/*
 * Keeps quantities of items by id and, for a warehouse, moves the owning company's CurCapacity
 * along with them. Entries are checked and created in Enter; later changes go through Move, or
 * through its counterpart in Slot, which holds on to the entry and its company. A collection has
 * no company and raises JudgeCharm when something is added. CheckCompanies must wait until the
 * companies are loaded.
 */
#include "rules/economy/player_packet.h"

#include <cmath>

#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"

namespace jiaye {

PlayerPacket::PlayerPacket(PlayerInfo& play, Kind kind, const std::vector<StateData::Warehouse>& data)
    : play_(play), kind_(kind) {
  for (const StateData::Warehouse& entry : data) Enter(entry);
}

StateData::Warehouse& PlayerPacket::Enter(const StateData::Warehouse& entry) {
  const bool isWarehouse = kind_ == Kind::Warehouse;
  // Either lookup throws for an unknown item, which must never get as far as a save.
  if (isWarehouse) {
    play_.catalog->Item(entry.Itemid);
  } else {
    play_.catalog->Charm(entry.Itemid);
  }
  // A warehouse entry must name a company and a collection entry must not, which the one
  // comparison tests for both. A second entry for the same item is refused too.
  if (!std::isfinite(entry.Num) || entry.comTypeId.empty() == isWarehouse || packet_.Find(entry.Itemid)) {
    Fail("the entry of item {} makes no sense", entry.Itemid.c_str());
  }
  return packet_.Set(entry.Itemid, entry);
}

void PlayerPacket::CheckCompanies() const {
  for (const auto& [id, entry] : packet_) CompanyOf(entry);
}

Company& PlayerPacket::CompanyOf(const StateData::Warehouse& entry) const {
  if (Company* company = play_.myPLine->GetComById(entry.comTypeId)) return *company;
  Fail("item {} is stored in a company that does not exist", entry.Itemid.c_str());
}

float PlayerPacket::getNum(std::string_view id) const {
  const StateData::Warehouse* entry = packet_.Find(id);
  return entry ? entry->Num : 0;
}

void PlayerPacket::AddItem(std::string_view id, float addNum, std::string_view comTypeId) {
  StateData::Warehouse* entry = packet_.Find(id);
  if (!entry) entry = &Enter({.Packetid = id, .Itemid = id, .comTypeId = comTypeId.empty() ? Text() : Text(comTypeId)});
  // A new entry gets its quantity here, not in Enter, so that it is counted in the company's
  // capacity.
  Move(*entry, addNum);
  if (kind_ == Kind::Collection) play_.JudgeCharm.Raise();
}

bool PlayerPacket::UseItem(std::string_view id, float useNum) {
  StateData::Warehouse* entry = packet_.Find(id);
  // A negative amount would add stock. Taking 0 of an item without an entry fails as well.
  if (useNum < 0 || !entry || entry->Num < useNum) return false;
  Move(*entry, -useNum);
  return true;
}

void PlayerPacket::Move(StateData::Warehouse& entry, float amount) {
  // CompanyOf fails on an unknown company before either number has changed.
  if (kind_ == Kind::Warehouse) CompanyOf(entry).companyData.CurCapacity += amount;
  entry.Num += amount;
}

float PlayerPacket::GetALLCharm() const {
  float charm = 0;
  for (const auto& [id, entry] : packet_) charm += entry.Num * static_cast<float>(play_.catalog->Charm(id));
  return charm;
}

std::vector<StateData::Warehouse> PlayerPacket::SaveData() const { return packet_.Values(); }

StateData::Warehouse* PlayerPacket::Slot::Entry() const {
  // Entries are only ever added, so an unchanged size means that another search would miss again.
  if (!entry_ && storeSize_ != store_->packet_.size()) {
    storeSize_ = store_->packet_.size();
    entry_ = store_->packet_.Find(id_);
  }
  return entry_;
}

float PlayerPacket::Slot::Num() const {
  const StateData::Warehouse* entry = Entry();
  return entry ? entry->Num : 0;
}

void PlayerPacket::Slot::Add(float addNum, std::string_view comTypeId) {
  // AddItem has to create a missing entry, and it raises JudgeCharm for a collection, which Move
  // does not.
  if (!Entry() || store_->kind_ == Kind::Collection) return store_->AddItem(id_, addNum, comTypeId);
  Move(addNum);
}

bool PlayerPacket::Slot::Use(float useNum) {
  const StateData::Warehouse* entry = Entry();
  if (useNum < 0 || !entry || entry->Num < useNum) return false;
  Move(-useNum);
  return true;
}

// As the store's own Move, with the company kept.
void PlayerPacket::Slot::Move(float amount) {
  if (store_->kind_ == Kind::Warehouse) {
    if (!owner_) owner_ = &store_->CompanyOf(*entry_);
    owner_->companyData.CurCapacity += amount;
  }
  entry_->Num += amount;
}

}  // namespace jiaye
