#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace jiaye {

// What the text of a cell has to look like. It fails, saying why, for a text that does not.
using Form = std::function<void(const std::string& text)>;

// What the tables write for "none".
constexpr std::string_view kNone = "-1";

namespace Forms {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// Words for the player, holding exactly the placeholders {0} to {placeholders - 1}, with every colour tag closed.
Form Text(int placeholders = 0);

// Both bounds are included. Unlike the game, these accept nothing but the plain number.
Form Whole(int least, int most = kNoLimit);
Form Real(double least, double most = kNoLimit);

Form OneOf(std::vector<std::string_view> choices);
Form RowOf(std::string_view table);

// Two numbers joined by ";", the lower one first.
Form RangeOf(Form number);

// Entries joined by ";".
Form ListOf(Form entry, int least = 1, int most = kNoLimit);

// One piece for each form, joined by "|".
Form Tuple(std::vector<Form> pieces);

// The given word stands for "nothing"; any other text must have the form.
Form Either(std::string_view word, Form form);

}  // namespace Forms

// One entry of a list such as "101|2;102|1".
struct Amount {
  std::string id;
  int count = 0;
};

// Reads such a list, whose form has been checked. "-1" is the empty one.
std::vector<Amount> ReadAmounts(std::string_view text);

}  // namespace jiaye
