#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace jiaye {

using ItemCounts = std::vector<StateData::ItemCount>;

// What one delivery brings: items for the collection, and what it adds to the settings' counters.
struct Parcel {
  ItemCounts items;
  ItemCounts counters;
};

// The record of every delivery, in "DeliveryFile.sav" beside the saves. A save says nothing of what it holds, so the
// book notes each save text that is written, by a digest: with it, a load, a restore or a time-back can give back
// what was bought or given after the text it reads, and an order that the platform brings again is known.
class DeliveryBook {
 public:
  // Reads the file. A missing one gives an empty book. A damaged one is logged, and the orders that can still be read
  // in it are kept, so that none of them is delivered again; the next Write sets the file aside.
  void Load();
  // Throws when the file cannot be written.
  void Write();

  bool HasOrder(std::string_view orderId) const;
  // Enters a delivery with the next number. The file follows with the next Write.
  void Enter(std::string_view orderId, const Parcel& parcel);

  // Notes that this save text holds every delivery so far, with the settings' counters as they are. The notes of the
  // latest few texts are kept, which the main save and its backup hold, and those of the texts named by their digests:
  // the other files that a load, a restore or a journey may read.
  void NoteSave(std::string_view saveText, ItemCounts counters, const std::vector<std::string>& keptDigests);

  struct Since {
    ItemCounts counters;                                 // As they were when the text was written.
    std::vector<const StateData::Delivery*> deliveries;  // Those after it, oldest first.
  };
  // What came after a save text. Nothing for a text that the book does not know, which holds all there is: a save
  // from before the book, or one it has long forgotten.
  std::optional<Since> After(std::string_view saveText) const;

 private:
  StateData::DeliveryData data_;
  bool isFileDamaged_ = false;
};

}  // namespace jiaye
