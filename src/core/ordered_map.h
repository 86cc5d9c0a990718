#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jiaye {

// A map from ids to values that is walked in the order of insertion. Entries never move and are never removed.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  const Value* Find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }

  // A key that is already there keeps its place and takes the new value.
  Value& Set(std::string_view key, Value value) {
    if (Value* present = Find(key)) return *present = std::move(value);
    index_.emplace(key, entries_.size());
    return entries_.emplace_back(key, std::move(value)).second;
  }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(size());
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::deque<Entry> entries_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

}  // namespace jiaye
