#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// What the fuzz targets share. Each target holds one reader to its promises: what it accepts comes back the same
// when the game writes it again, and what it refuses is refused with the readers' own error, a std::runtime_error.
// Any other exception, a crash or a broken promise is a finding, which stops the fuzzer with the input kept.
namespace jiaye::Fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

[[noreturn]] inline void Finding(std::string_view what) {
  std::fprintf(stderr, "finding: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

inline void Require(bool holds, std::string_view promise) {
  if (!holds) Finding(promise);
}

// True when the read succeeds, false when it is refused.
template <class Read>
bool Accepts(Read&& read) {
  try {
    read();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// Writes the bytes as they stand, as a player or a damaged disk might have left them.
inline void PutFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file.flush()) Finding("cannot write " + path);
}

}  // namespace jiaye::Fuzz
