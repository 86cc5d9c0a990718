/*
 * Writes and reads the booleans, numbers and strings of a save text. The WriteToken overloads
 * append to a string, and TokenReader takes values off the front of rest_, so a change of spelling
 * on one side needs its match on the other. Accept skips space before a token, but the inside of a
 * string is taken byte by byte, which keeps its spaces. Errors end in Reject, which does not
 * return, so the code after a check can rely on it.
 */
#include "data/save_tokens.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <utf8proc.h>

#include "core/code_units.h"
#include "core/faults.h"

namespace jiaye {
namespace {

// The characters that have a short escape, and the letters that stand for them.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
// Runs in step with kEscaped, and both directions look up by index: a newline is at 4 there, and
// so is its letter n here.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

// Enough for every double to be read back exactly; 0.1 is written as 0.10000000000000001.
constexpr int kSignificantDigits = 17;
constexpr size_t kUnitDigits = 4;

using NumberBuffer = std::array<char, 32>;

// The result points into the buffer, which has to outlive it.
template <class Number, class... Format>
std::string_view Digits(NumberBuffer& buffer, Number value, Format... format) {
  return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, format...).ptr};
}

// Bytes of 0x80 and above fail here whether char is signed or not, so they go on to be decoded.
bool IsPlainAscii(char byte) { return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\'; }

bool NeedsUnitEscape(char32_t unit) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(unit))) {
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
      return true;
    default:
      return false;
  }
}

void AppendCharacter(std::string& out, char32_t character) {
  std::array<char, CodeUnits::kLongestCharacter> bytes;
  out.append(bytes.data(), CodeUnits::Encode(character, bytes.data()) - bytes.data());
}

void WriteCharacter(std::string& out, char32_t character) {
  // Without the bound, the cast would cut U+0122 down to 0x22 and take it for a quote.
  const size_t escape = character < 0x80 ? kEscaped.find(static_cast<char>(character)) : kEscaped.npos;
  if (escape != kEscaped.npos) {
    out += '\\';
    out += kEscapeLetters[escape];
  } else if (character >= CodeUnits::kFirstPaired) {
    const auto [high, low] = CodeUnits::SplitPair(character);
    WriteCharacter(out, high);
    WriteCharacter(out, low);
  } else if (NeedsUnitEscape(character)) {
    out += fmt::format("\\u{:04x}", static_cast<uint32_t>(character));
  } else {
    AppendCharacter(out, character);
  }
}

}  // namespace

void WriteToken(std::string& out, bool value) { out += value ? "true" : "false"; }

void WriteToken(std::string& out, int value) {
  NumberBuffer buffer;
  out += Digits(buffer, value);
}

void WriteToken(std::string& out, int64_t value) {
  NumberBuffer buffer;
  // A value beyond 32 bits is quoted: 5 gives NumberLong(5), and 3000000000 gives
  // NumberLong("3000000000").
  const std::string_view quote = std::in_range<int32_t>(value) ? "" : "\"";
  out.append("NumberLong(").append(quote).append(Digits(buffer, value)).append(quote).append(")");
}

void WriteToken(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    return;
  }
  NumberBuffer buffer;
  const std::string_view digits = Digits(buffer, value, std::chars_format::general, kSignificantDigits);
  const size_t exponent = digits.find('e');
  // The digits are a view of the buffer, so this changes them too: 1e+20 is written as 1E+20.
  if (exponent != digits.npos) buffer[exponent] = 'E';
  out += digits;
  // Marks a whole number as real, so 5 is written as 5.0.
  if (exponent == digits.npos && digits.find('.') == digits.npos) out += ".0";
}

void WriteToken(std::string& out, std::string_view value) {
  out += '"';
  const char* const end = value.data() + value.size();
  for (const char* at = value.data(); at != end;) {
    const char* const plain = at;
    while (at != end && IsPlainAscii(*at)) ++at;
    // Plain characters are copied a run at a time. Decode then moves past the one character that
    // ended the run.
    out.append(plain, at - plain);
    if (at != end) WriteCharacter(out, CodeUnits::Decode(at, end));
  }
  out += '"';
}

bool TokenReader::Accept(std::string_view token) {
  SkipSpace();
  // On a mismatch only the space has been skipped, so callers can try one token after another.
  if (!rest_.starts_with(token)) return false;
  rest_.remove_prefix(token.size());
  return true;
}

void TokenReader::Expect(std::string_view token) {
  if (!Accept(token)) Reject(fmt::format("expected {}", token));
}

void TokenReader::Read(bool& value) {
  value = Accept("true");
  if (!value && !Accept("false")) Reject("expected true or false");
}

void TokenReader::Read(int& value) { ReadNumber(value); }

void TokenReader::Read(int64_t& value) {
  // A bare number is accepted as well as the wrapped form.
  if (!Accept("NumberLong")) return ReadNumber(value);
  Expect("(");
  const bool isQuoted = Accept("\"");
  ReadNumber(value);
  if (isQuoted) Expect("\"");
  Expect(")");
}

void TokenReader::Read(float& value) {
  double wide = 0;
  ReadNumber(wide);
  // A finite number beyond the range of float must not reach the cast, where its result would be
  // undefined. Infinities and NaN pass.
  if (std::isfinite(wide) && std::abs(wide) > std::numeric_limits<float>::max()) Reject("the number is too large");
  value = static_cast<float>(wide);
}

void TokenReader::Read(double& value) { ReadNumber(value); }

void TokenReader::Read(std::string& value) {
  Expect("\"");
  value.clear();
  while (true) {
    const auto stop = std::find_if(rest_.begin(), rest_.end(), [](char byte) { return byte == '"' || byte == '\\'; });
    if (stop == rest_.end()) Reject("a text is not closed");
    const size_t length = stop - rest_.begin();
    value.append(rest_.data(), length);
    // Drops the run and the quote or backslash behind it. The iterator stop stays valid, since
    // only the view shrinks.
    rest_.remove_prefix(length + 1);
    if (*stop == '"') return;
    ReadEscape(value);
  }
}

void TokenReader::Reject(std::string_view problem) const {
  Fail("the save text is damaged at byte {}: {}", text_.size() - rest_.size(), problem);
}

void TokenReader::SkipSpace() {
  const auto isSpace = [](char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; };
  while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
}

void TokenReader::ReadEscape(std::string& value) {
  if (rest_.empty()) Reject("a text is not closed");
  const char letter = rest_.front();
  rest_.remove_prefix(1);
  if (letter != 'u') {
    const size_t escape = kEscapeLetters.find(letter);
    // An escaped slash is read although it is never written. It is not in kEscapeLetters, so it is
    // let through here and added as itself.
    if (escape == kEscapeLetters.npos && letter != '/') Reject("unknown escape");
    value += letter == '/' ? letter : kEscaped[escape];
    return;
  }

  const char32_t unit = ReadCodeUnit();
  if (const std::string_view afterUnit = rest_; rest_.starts_with("\\u")) {
    rest_.remove_prefix(2);
    const char32_t next = ReadCodeUnit();
    if (CodeUnits::IsPair(unit, next)) return AppendCharacter(value, CodeUnits::JoinPair(unit, next));
    rest_ = afterUnit;
  }
  AppendCharacter(value, unit);
}

char32_t TokenReader::ReadCodeUnit() {
  const std::string_view digits = rest_.substr(0, kUnitDigits);
  uint16_t unit = 0;
  const char* const end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
  // Catches both a bad digit and a text that ends early, as either stops the parse before four
  // digits.
  if (static_cast<size_t>(end - digits.data()) != kUnitDigits) Reject("expected four hexadecimal digits");
  rest_.remove_prefix(kUnitDigits);
  return unit;
}

// For real numbers, from_chars also reads NaN and the infinities as the writer spells them.
template <class Number>
void TokenReader::ReadNumber(Number& value) {
  // from_chars does not skip space itself.
  SkipSpace();
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
  // Also met when the number is out of range, such as 3000000000 for an int.
  if (error != std::errc()) Reject("expected a number that fits its member");
  rest_.remove_prefix(end - rest_.data());
}

}  // namespace jiaye
