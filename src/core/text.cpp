/*
 * Splits, trims, substitutes and converts UTF-8 text. Most functions work on bytes, which suits
 * ASCII separators and markers because those bytes never occur inside a longer UTF-8 character.
 * The functions that return a string_view point into the caller's text, which must outlive the
 * result.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>

#include "core/code_units.h"

namespace jiaye {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator is a piece even when empty: "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  // Without this return, substr would throw for a text that is all space.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search resumes after each match, so inserted text is not searched again: replacing "aa"
  // with "a" in "aaa" gives "aa". An empty search text would match forever, hence the test.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string FillIn(std::string_view pattern, const std::vector<std::string>& values) {
  std::string result;
  const char* const end = pattern.data() + pattern.size();
  for (const char* at = pattern.data(); at != end; ++at) {
    if (*at == '{') {
      size_t index = 0;
      const auto [close, error] = std::from_chars(at + 1, end, index);
      // An index without a value leaves its braces in place, so {1} with a single value stays as
      // written. Inserted values are not scanned for braces.
      if (error == std::errc() && close != end && *close == '}' && index < values.size()) {
        result += values[index];
        at = close;
        continue;
      }
    }
    result += *at;
  }
  return result;
}

std::string Unescape(std::string_view text) {
  // The two strings are parallel: a letter's position in the first selects its meaning in the
  // second, so they must be extended together.
  constexpr std::string_view kLetters = "ntr\"\\";
  constexpr std::string_view kMeanings = "\n\t\r\"\\";
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t escape = text[i] == '\\' && i + 1 < text.size() ? kLetters.find(text[i + 1]) : text.npos;
    if (escape == text.npos) {
      result += text[i];
    } else {
      result += kMeanings[escape];
      // Skips the letter too, so two backslashes followed by n give one backslash and an n, not a
      // line break.
      ++i;
    }
  }
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end;) {
    // Decode has to move the position forward, as the loop has no step of its own.
    const char32_t character = CodeUnits::Decode(at, end);
    if (character < CodeUnits::kFirstPaired) {
      units += static_cast<char16_t>(character);
    } else {
      const auto [high, low] = CodeUnits::SplitPair(character);
      units += {static_cast<char16_t>(high), static_cast<char16_t>(low)};
    }
  }
  return units;
}

size_t CountCharacters(std::string_view text) { return std::count_if(text.begin(), text.end(), StartsCharacter); }

std::string_view FirstCharacters(std::string_view text, size_t count) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Cuts where the character after the last wanted one starts, so no character is split. For
    // "añb" and 2, the cut falls at b, after three bytes.
    if (StartsCharacter(text[i]) && count-- == 0) return text.substr(0, i);
  }
  return text;
}

}  // namespace jiaye
