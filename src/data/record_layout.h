#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// What the compiler works out from a record's JIAYE_RECORD list.
namespace jiaye {

template <class T>
concept SavedRecord = requires {
  T::kMemberNames;
};

// True when the members, in this order, fill the record and leave room for no other.
template <class Record, class... Members>
concept FilledBy = requires(Members... members) {
  Record{members...};
}
&&!requires(Members... members) { Record{members..., {}}; };

// The name under which the files hold a member.
constexpr std::string_view ElementName(std::string_view member) {
  if (member == "Id") return "_id";
  if (member == "typeid_") return "typeid";
  return member;
}

template <SavedRecord Record>
constexpr auto kElementNames = [] {
  std::array<std::string_view, std::ranges::count(Record::kMemberNames, ',') + 1> names;
  std::string_view rest = Record::kMemberNames;
  for (std::string_view& name : names) {
    rest.remove_prefix(rest.find_first_not_of(", "));
    const std::string_view member = rest.substr(0, rest.find(','));
    rest.remove_prefix(member.size());
    name = ElementName(member);
  }
  return names;
}();

}  // namespace jiaye
