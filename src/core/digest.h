#pragma once

#include <bit>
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

// The same for long texts, eight bytes at a step: a start digests a month of saves with it in a few instructions a
// word. Equally stable, and equally unfit for secrets.
constexpr uint64_t WordDigest(std::string_view bytes) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  const auto mix = [](uint64_t hash, uint64_t word) { return std::rotl(hash ^ word, 29) * kMultiplier; };
  // Little-endian on every machine; the compiler makes one load of it.
  const auto wordAt = [&](size_t at, size_t length) {
    uint64_t word = 0;
    for (size_t byte = 0; byte < length; ++byte) {
      word |= uint64_t{static_cast<unsigned char>(bytes[at + byte])} << (8 * byte);
    }
    return word;
  };
  uint64_t hash = mix(kMultiplier, bytes.size());
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) hash = mix(hash, wordAt(at, 8));
  hash = mix(hash, wordAt(at, bytes.size() - at));
  return hash ^ (hash >> 31);
}

}  // namespace jiaye
