#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace jiaye {

// The 64-bit FNV-1a digest: quick, and stable from one run and one machine to the next. It tells texts apart; it
// keeps no secret.
constexpr uint64_t Fnv1a64(std::string_view bytes) {
  uint64_t hash = 14695981039346656037u;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
  return hash;
}

// The same for long texts, eight bytes at a step: a start digests a month of saves with it in about one instruction a
// byte. Equally stable, and equally unfit for secrets.
inline uint64_t WordDigest(std::string_view bytes) {
  // The words are read as a little-endian machine reads them, on every machine.
  const auto Little = [](uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
  };
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  const auto mix = [](uint64_t hash, uint64_t word) { return std::rotl(hash ^ word, 29) * kMultiplier; };
  uint64_t hash = mix(kMultiplier, bytes.size());
  size_t at = 0;
  for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = mix(hash, Little(word));
  }
  uint64_t last = 0;
  std::memcpy(&last, bytes.data() + at, bytes.size() - at);
  hash = mix(hash, Little(last));
  return hash ^ (hash >> 31);
}

}  // namespace jiaye
