#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "data/records/economy.h"

namespace jiaye {

class Company;
class PlayerInfo;

// A store of items by id: the warehouse, or the collection. A warehouse entry takes up room in the company that first
// put the item there, whoever handles it later. An entry that is used up stays, with a quantity of 0.
class PlayerPacket {
 public:
  enum class Kind { Warehouse, Collection };

  // One entry, for a caller that handles it in every logic step: it is found by its id once instead of each time.
  // Entries never move and are never removed, so a slot is good for as long as its store. While the item is missing,
  // the slot looks for it again only once the store has gained entries.
  class Slot {
   public:
    Slot(PlayerPacket& store, std::string_view id) : store_(&store), id_(id) {}

    // The same as getNum, AddItem and UseItem of the store.
    float Num() const;
    void Add(float addNum, std::string_view comTypeId);
    bool Use(float useNum);

   private:
    StateData::Warehouse* Entry() const;
    void Move(float amount);

    PlayerPacket* store_;
    std::string id_;
    mutable StateData::Warehouse* entry_ = nullptr;
    mutable size_t storeSize_ = 0;  // Of the store when the entry was last looked for.
    Company* owner_ = nullptr;      // Found when it is first needed, since the companies are loaded after the store.
  };

  PlayerPacket(PlayerInfo& play, Kind kind, const std::vector<StateData::Warehouse>& data = {});

  // The rest of the check of a loaded warehouse, once the companies have been loaded too.
  void CheckCompanies() const;

  float getNum(std::string_view id) const;

  // Nothing is refused here: callers test the free space themselves.
  void AddItem(std::string_view id, float addNum, std::string_view comTypeId = {});

  // Takes the whole quantity, or nothing.
  bool UseItem(std::string_view id, float useNum);

  float GetALLCharm() const;

  // The entries in the order in which they first arrived.
  const OrderedMap<StateData::Warehouse>& entries() const { return packet_; }
  std::vector<StateData::Warehouse> SaveData() const;

 private:
  StateData::Warehouse& Enter(const StateData::Warehouse& entry);
  void Move(StateData::Warehouse& entry, float amount);
  Company& CompanyOf(const StateData::Warehouse& entry) const;

  PlayerInfo& play_;
  const Kind kind_;
  OrderedMap<StateData::Warehouse> packet_;
};

}  // namespace jiaye
