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

// The record of every delivery, in "DeliveryFile.sav" beside the saves, with its previous file as "DeliveryFile.bank".
// A save says nothing of what it holds, so the book notes each save text that is written, by a digest: with it, a load,
// a restore or a time-back can give back what was bought or given after the text it reads, and an order that the
// platform brings again is known. `SaveFolder` decides when it is written.
class DeliveryBook {
 public:
  // Reads the file. A missing one gives an empty book. A damaged or unreadable one is logged, and the previous file
  // is read instead, with whatever can still be read in the damaged one: every whole delivery and note, and every
  // order id, so that none of them is delivered again.
  void Load();
  // Throws when the file cannot be written. The file that it replaces becomes the previous one, unless it was damaged:
  // that one is kept aside, and the previous file, which is whole, stays.
  void Write();

  bool HasOrder(std::string_view orderId) const;
  // Enters a delivery with the next number. The file follows with the next Write.
  void Enter(std::string_view orderId, const Parcel& parcel);

  // Notes that this save text holds every delivery so far, with the settings' counters as they are, and that the
  // time-back list holds these days beside it. The notes of the latest few texts are kept, which the main save and
  // its backup hold, and those of the days in `keptDays`: the lists that a load, a restore or a journey may read.
  void NoteSave(std::string_view saveText, ItemCounts counters, std::vector<std::string> days,
                const std::vector<std::string>& keptDays);

  // The note of a save text, or null for a text that the book does not know: a save from before the book, or one
  // that it has long forgotten, which holds all there is.
  const StateData::DeliveredSave* NoteOf(std::string_view saveText) const;

  struct Since {
    ItemCounts counters;                                 // As they were when the text was written.
    std::vector<const StateData::Delivery*> deliveries;  // Those after it, oldest first.
  };
  // What came after a noted save text.
  Since After(const StateData::DeliveredSave& note) const;

 private:
  // Adds what a damaged file still shows to what the previous file holds.
  void Salvage(std::string_view bytes);

  // A damaged file is kept aside once, and stays in place until a whole one replaces it.
  enum class FileState { Whole, Damaged, KeptAside };

  StateData::DeliveryData data_;
  FileState fileState_ = FileState::Whole;
};

}  // namespace jiaye
