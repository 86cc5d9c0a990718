#pragma once

#include <cstdint>
#include <string_view>

namespace jiaye {

// The 64-bit FNV-1a digest: quick, and stable from one run and one machine to the next. It tells texts apart; it
// keeps no secret.
constexpr uint64_t Fnv1a64(std::string_view bytes) {
  uint64_t hash = 14695981039346656037u;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
  return hash;
}

}  // namespace jiaye
