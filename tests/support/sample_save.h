/*
 * Builds records for tests by walking them recursively. SampleSave default-constructs a record and
 * hands it to a SampleFiller, which asks WithMembers for the members and picks a Fill overload by
 * each one's type. Nested records recurse, and the number, bool and string overloads draw on one
 * running counter.
 */
#pragma once

#include <type_traits>

#include "data/record_layout.h"
#include "data/records.h"

namespace jiaye {

// Gives every member of a record a value of its own, so that a member that is lost or swapped shows.
class SampleFiller {
 public:
  SampleFiller(size_t listLength, size_t historyLength) : listLength_(listLength), historyLength_(historyLength) {}

  template <SavedRecord Record>
  void Fill(Record& record) {
    record.WithMembers([this](auto&... members) { (this->Fill(members), ...); });
  }

 private:
  template <class Record>
  void Fill(Nullable<Record>& record) {
    Fill(record.emplace());
  }

  template <class Element>
  void Fill(std::vector<Element>& list) {
    // With the default lengths a list of floats gets 3 elements and a list of anything else 2.
    list.resize(std::is_same_v<Element, float> ? historyLength_ : listLength_);
    for (Element& element : list) Fill(element);
  }

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Fill(Enum& value) { value = static_cast<Enum>(1); }

  void Fill(bool& value) { value = ++count_ % 2 == 0; }
  void Fill(int& value) { value = ++count_; }
  // The low 32 bits stay zero, so a value cut to 32 bits comes out as 0.
  void Fill(int64_t& value) { value = int64_t{++count_} << 32; }
  void Fill(float& value) { value = static_cast<float>(++count_) / 7; }
  void Fill(double& value) { value = ++count_ / -3.0; }
  void Fill(std::string& value) { value = "考拉" + std::to_string(++count_); }

  size_t listLength_;
  size_t historyLength_;
  int count_ = 0;
};

template <class Record = SaveData::PlayerData>
Record SampleSave(size_t listLength = 2, size_t historyLength = 3) {
  Record record;
  SampleFiller(listLength, historyLength).Fill(record);
  return record;
}

}  // namespace jiaye
