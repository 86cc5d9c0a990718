/*
 * Converts the game's colour tags into the styled text that Qt reads. A first pass pairs opening
 * and closing tags by position, and a second pass copies the text, replacing paired tags and
 * escaping everything else. A tag without a partner or with a bad colour therefore shows up as
 * literal text.
 */
#include "engine/rich_text.h"

#include <map>
#include <vector>

#include <fmt/core.h>

namespace jiaye {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct Tag {
  size_t length;
  std::string styled;
};

// The opening tag that `text` starts with, if it is a sound one.
std::optional<Tag> ReadOpeningTag(std::string_view text) {
  const size_t end = text.find('>');
  if (!text.starts_with(kOpen) || end == text.npos) return std::nullopt;
  std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
  if (value == "red") value = "#BF3F3F";
  const bool isHex = value.starts_with('#') && value.find_first_not_of("0123456789abcdefABCDEF", 1) == value.npos;
  // Seven characters are a hash and RRGGBB, nine add AA at the end. #11223380 becomes #80112233,
  // and with seven the alpha part is simply empty.
  if (!isHex || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  // Qt wants the alpha first.
  return Tag{end + 1, fmt::format("<font color=\"#{}{}\">", value.substr(7), value.substr(1, 6))};
}

// The tags that have a partner, by their positions.
std::map<size_t, Tag> FindPairedTags(std::string_view text) {
  std::map<size_t, Tag> paired;
  std::vector<std::pair<size_t, Tag>> open;
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    if (std::optional<Tag> tag = ReadOpeningTag(text.substr(at))) {
      open.emplace_back(at, std::move(*tag));
    } else if (text.substr(at).starts_with(kClose) && !open.empty()) {
      // A closing tag belongs to the innermost opening still waiting, so nested colours pair
      // correctly.
      paired.insert(std::move(open.back()));
      paired.emplace(at, Tag{kClose.size(), "</font>"});
      open.pop_back();
    }
  }
  // Openings still waiting here are dropped, which leaves them to be escaped.
  return paired;
}

// Takes a reference because the default case returns a view of the character itself; a copy would
// be gone by then. Bytes of a multi-byte UTF-8 character pass through one by one.
std::string_view Escaped(const char& character) {
  switch (character) {
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '&':
      return "&amp;";
    case ' ':
      return "&nbsp;";
    case '\n':
      return "<br>";
    default:
      return {&character, 1};
  }
}

}  // namespace

// Two digits per channel keep the value at the length ReadOpeningTag accepts: 255, 0, 16 gives
// #FF0010.
std::string Colored(std::string_view text, Color color) {
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", color.r, color.g, color.b, text);
}

std::optional<std::string> ToStyledText(std::string_view text) {
  const std::map<size_t, Tag> tags = FindPairedTags(text);
  // Without a single pair the caller gets nothing, and the text has not been escaped.
  if (tags.empty()) return std::nullopt;
  std::string styled;
  for (size_t at = 0; at < text.size();) {
    const auto tag = tags.find(at);
    styled += tag == tags.end() ? Escaped(text[at]) : tag->second.styled;
    at += tag == tags.end() ? 1 : tag->second.length;
  }
  return styled;
}

}  // namespace jiaye
