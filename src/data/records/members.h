#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/faults.h"

namespace jiaye {

// A saved text, which the files tell apart from an empty one while it is null. A null text reads as empty.
class Text : public std::string {
 public:
  Text() = default;
  Text(std::nullptr_t) {}
  Text(const char* text) : std::string(text), isSet_(true) {}
  Text(std::string text) : std::string(std::move(text)), isSet_(true) {}
  Text(std::string_view text) : std::string(text), isSet_(true) {}

  bool IsNull() const { return !isSet_ && empty(); }

 private:
  bool isSet_ = false;
};

// A member record that may be absent. A save can lack any of them, so reaching into an absent one throws.
template <class Record>
class Nullable {
 public:
  Nullable() = default;
  Nullable(std::nullopt_t) {}
  Nullable(Record record) : record_(std::move(record)) {}

  bool has_value() const { return record_.has_value(); }
  explicit operator bool() const { return has_value(); }
  Record value_or(Record fallback) const { return record_.value_or(std::move(fallback)); }

  Record& emplace() { return record_.emplace(); }
  void reset() { record_.reset(); }

  const Record& operator*() const {
    if (!record_) Fail("a {} record is missing", Record::kName);
    return *record_;
  }
  Record& operator*() { return const_cast<Record&>(*std::as_const(*this)); }
  const Record* operator->() const { return &**this; }
  Record* operator->() { return &**this; }

  bool operator==(const Nullable&) const = default;

 private:
  std::optional<Record> record_;
};

}  // namespace jiaye

// Closes a record with the list of its members, which serves both writing and reading. The names and their order are
// the file format. A member that is left out of the list stops the build (see data/record_layout.h).
#define JIAYE_RECORD(Record, ...)                                \
  static constexpr std::string_view kName = #Record;             \
  static constexpr std::string_view kMemberNames = #__VA_ARGS__; \
  auto WithMembers(auto use) { return use(__VA_ARGS__); }        \
  auto WithMembers(auto use) const { return use(__VA_ARGS__); }  \
  bool operator==(const Record&) const = default
