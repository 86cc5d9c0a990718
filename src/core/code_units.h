#pragma once

#include <utility>

// The save files and the bridge count in UTF-16 code units while the game's text is UTF-8. These go between the two.
// They run once for every character of a save, which is why they are inline.
namespace jiaye::CodeUnits {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr int kLongestCharacter = 4;

constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
constexpr bool IsPair(char32_t high, char32_t low) { return high >> 10 == 0xD800 >> 10 && low >> 10 == 0xDC00 >> 10; }

constexpr char32_t JoinPair(char32_t high, char32_t low) {
  return kFirstPaired + ((high & 0x3FF) << 10 | (low & 0x3FF));
}

constexpr std::pair<char32_t, char32_t> SplitPair(char32_t character) {
  return {0xD800 + ((character - kFirstPaired) >> 10), 0xDC00 + (character & 0x3FF)};
}

// Decodes the character at `at` and steps over it. A byte that starts no valid character reads as the replacement.
inline char32_t Decode(const char*& at, const char* end) {
  const auto lead = static_cast<unsigned char>(*at++);
  if (lead < 0x80) return lead;
  const auto continues = [&](int index) { return end - at > index && (at[index] & 0xC0) == 0x80; };
  const auto bits = [&](int index) { return static_cast<char32_t>(at[index] & 0x3F); };
  if (lead < 0xC2 || lead > 0xF4 || !continues(0)) return kReplacement;

  char32_t character = 0;
  if (lead < 0xE0) {
    character = (lead & 0x1F) << 6 | bits(0);
    at += 1;
  } else if (lead < 0xF0 && continues(1)) {
    character = (lead & 0x0F) << 12 | bits(0) << 6 | bits(1);
    if (character < 0x800 || IsSurrogate(character)) return kReplacement;
    at += 2;
  } else if (continues(1) && continues(2)) {
    character = (lead & 0x07) << 18 | bits(0) << 12 | bits(1) << 6 | bits(2);
    if (character < kFirstPaired || character > 0x10FFFF) return kReplacement;
    at += 3;
  } else {
    return kReplacement;
  }
  return character;
}

// Writes a character as UTF-8 and returns its end. A lone surrogate is written as the replacement.
inline char* Encode(char32_t character, char* out) {
  const auto put = [&](char32_t byte) { *out++ = static_cast<char>(byte); };
  if (character < 0x80) {
    put(character);
    return out;
  }
  if (character < 0x800) {
    put(0xC0 | character >> 6);
  } else if (character < kFirstPaired) {
    if (IsSurrogate(character)) character = kReplacement;
    put(0xE0 | character >> 12);
    put(0x80 | (character >> 6 & 0x3F));
  } else {
    put(0xF0 | character >> 18);
    put(0x80 | (character >> 12 & 0x3F));
    put(0x80 | (character >> 6 & 0x3F));
  }
  put(0x80 | (character & 0x3F));
  return out;
}

}  // namespace jiaye::CodeUnits
