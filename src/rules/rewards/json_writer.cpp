/*
 * Turns each value into its JSON form first, then joins it behind its quoted name to the members
 * gathered so far.
 */
#include "rules/rewards/json_writer.h"

#include <fmt/core.h>

#include "core/text.h"

namespace jiaye {
namespace {

std::string Quote(std::string_view text) {
  constexpr std::u16string_view kEscaped = u"\"\\\b\t\n\f\r";
  // Matches kEscaped place by place: a line feed is at index 4 there, and index 4 here is n.
  constexpr std::string_view kLetters = "\"\\btnfr";
  std::string quoted = "\"";
  for (const char16_t unit : ToUtf16(text)) {
    if (const size_t escape = kEscaped.find(unit); escape != kEscaped.npos) {
      quoted += {'\\', kLetters[escape]};
    } else if (unit >= u' ' && unit <= u'~') {
      quoted += static_cast<char>(unit);
    } else {
      // Four digits suffice for one UTF-16 unit, so a character beyond U+FFFF goes out as two
      // escapes, its surrogate pair.
      quoted += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
    }
  }
  return quoted + '"';
}

}  // namespace

JsonWriter& JsonWriter::Add(std::string_view name, std::string_view text) { return AddMember(name, Quote(text)); }

JsonWriter& JsonWriter::Add(std::string_view name, int number) { return AddMember(name, std::to_string(number)); }

JsonWriter& JsonWriter::AddNull(std::string_view name) { return AddMember(name, "null"); }

JsonWriter& JsonWriter::AddMember(std::string_view name, std::string_view value) {
  members_ += fmt::format("{}{}:{}", members_.empty() ? "" : ",", Quote(name), value);
  return *this;
}

}  // namespace jiaye
