#pragma once

#include <algorithm>
#include <functional>

namespace jiaye {

// Whether a list holds the value, or an element whose member is the value: Contains(rivals, id, &RivalRow::id).
template <class List, class Value, class Member = std::identity>
bool Contains(const List& list, const Value& value, Member member = {}) {
  return std::ranges::find(list, value, member) != std::ranges::end(list);
}

}  // namespace jiaye
