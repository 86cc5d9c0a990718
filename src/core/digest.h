#pragma once

#include <cstdint>
#include <string_view>

namespace jiaye {

// The 64-bit FNV-1a digest of a text. It is quick and the same in every build, which is all that a name for a text
// needs; it hides nothing from anyone who wants to find the text.
constexpr uint64_t Fnv1a64(std::string_view text) {
  uint64_t hash = 14695981039346656037u;
  for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
  return hash;
}

}  // namespace jiaye
