#include "check/forms.h"

#include <algorithm>
#include <charconv>

#include "core/contains.h"
#include "core/faults.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/xml_data.h"

namespace jiaye {
namespace {

template <class Number>
Form Between(Number least, Number most, std::string_view kind) {
  return [=](const std::string& text) {
    Number number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number != number) Fail("\"{}\" is not a {}", text, kind);
    if (number < least) Fail("{} is below {}", text, least);
    if (number > most) Fail("{} is above {}", text, most);
  };
}

void CheckColorTags(std::string_view text) {
  bool open = false;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (!text.substr(at).starts_with(open ? "</color>" : "<color=#")) Fail("has a stray tag");
    open = !open;
  }
  if (open) Fail("leaves a colour tag open");
}

}  // namespace

Form Forms::Text(int placeholders) {
  return [=](const std::string& text) {
    if (Trim(text).empty()) Fail("is empty");
    std::string rest = text;
    for (int index = 0; index < placeholders; ++index) {
      const std::string placeholder = fmt::format("{{{}}}", index);
      if (rest.find(placeholder) == std::string::npos) Fail("lacks the placeholder {}", placeholder);
      rest = ReplaceAll(rest, placeholder, "");
    }
    if (rest.find_first_of("{}") != std::string::npos) Fail("has a placeholder that nothing fills");
    CheckColorTags(text);
  };
}

Form Forms::Whole(int least, int most) { return Between(least, most, "whole number"); }

Form Forms::Real(double least, double most) { return Between(least, most, "number"); }

Form Forms::OneOf(std::vector<std::string_view> choices) {
  return [choices = std::move(choices)](const std::string& text) {
    if (!Contains(choices, text)) Fail("\"{}\" is not a value that the game knows", text);
  };
}

Form Forms::RowOf(std::string_view table) {
  return [=](const std::string& text) {
    if (!XmlData(table).Find(text)) Fail("{} has no row \"{}\"", table, text);
  };
}

Form Forms::RangeOf(Form number) {
  return [pair = ListOf(std::move(number), 2, 2)](const std::string& text) {
    pair(text);
    const std::vector<std::string> ends = Split(text, ';');
    if (std::stod(ends[0]) > std::stod(ends[1])) Fail("the range {} runs backwards", text);
  };
}

Form Forms::ListOf(Form entry, int least, int most) {
  return [entry = std::move(entry), least, most](const std::string& text) {
    const std::vector<std::string> entries = Split(text, ';');
    if (std::ssize(entries) < least) Fail("needs {} entries", least);
    if (std::ssize(entries) > most) Fail("has more than {} entries", most);
    std::ranges::for_each(entries, entry);
  };
}

Form Forms::Tuple(std::vector<Form> pieces) {
  return [pieces = std::move(pieces)](const std::string& text) {
    const std::vector<std::string> texts = Split(text, '|');
    if (texts.size() != pieces.size()) Fail("\"{}\" should be {} pieces joined by |", text, pieces.size());
    for (size_t i = 0; i < texts.size(); ++i) pieces[i](texts[i]);
  };
}

Form Forms::Either(std::string_view word, Form form) {
  return [word, form = std::move(form)](const std::string& text) {
    if (text != word) form(text);
  };
}

std::vector<Amount> ReadAmounts(std::string_view text) {
  std::vector<Amount> amounts;
  if (text == kNone) return amounts;
  for (const std::string& entry : Split(text, ';')) {
    const std::vector<std::string> pieces = Split(entry, '|');
    amounts.push_back({pieces[0], MyConvert::StringToInt(pieces[1])});
  }
  return amounts;
}

}  // namespace jiaye
